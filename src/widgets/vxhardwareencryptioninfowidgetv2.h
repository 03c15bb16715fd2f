#pragma once
// The info part of the second-generation USB-key page: the host's check box and text in a
// layout of its own, drawn on the page's background.

#include "vxhardwareencryptioninfowidget.h"

class VxHardwareEncryptionInfoWidgetV2 : public VxHardwareEncryptionInfoWidget
{
    Q_OBJECT

public:
    explicit VxHardwareEncryptionInfoWidgetV2(QWidget *parent = nullptr);
    ~VxHardwareEncryptionInfoWidgetV2() override;

    QCheckBox *checkBox() const { return m_checkBox; }
    QLabel *infoLabel() const { return m_infoLabel; }

protected:
    void paintEvent(QPaintEvent *event) override;
};
