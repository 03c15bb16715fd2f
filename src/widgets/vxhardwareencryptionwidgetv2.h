#pragma once
// The USB-key page of the second-generation permission dialog: the host page's widgets in
// a layout and look of its own; all behaviour stays with the host page.

#include "vxhardwareencryptionwidget.h"

class VxHardwareEncryptionWidgetV2 : public VxHardwareEncryptionWidget
{
    Q_OBJECT

public:
    explicit VxHardwareEncryptionWidgetV2(QWidget *parent = nullptr);
    ~VxHardwareEncryptionWidgetV2() override;

    QLabel *iconLabel() const { return m_iconLabel; }
    VxHardwareEncryptionInfoWidget *infoWidget() const { return m_infoWidget; }
    QLabel *descriptionLabel() const { return m_descriptionLabel; }
    QPushButton *requestButton() const { return m_requestButton; }
    VxLinkLabel *detectLink() const { return m_detectLink; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_iconLabel;
};
