#pragma once
// The info part of the USB-key page: a check box that selects the detected key and a text
// about it, with a renewal link when the key has expired.

#include <QWidget>

#include "vxhardwareencryptionservice.h"

class QCheckBox;
class QLabel;

class VxHardwareEncryptionInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VxHardwareEncryptionInfoWidget(QWidget *parent = nullptr);
    ~VxHardwareEncryptionInfoWidget() override;

    // Shows the key, unselected; clearKey() forgets it.
    void setKey(const VUsbKeyInfo &key);
    void clearKey();
    bool hasKey() const { return !m_key.serial.isEmpty(); }
    QString keySerial() const { return m_key.serial; }
    bool isSelected() const;
    void setSelected(bool selected);

signals:
    void selectionChanged(bool selected);

protected slots:
    void onSelectionChanged(int state);
    // The renewal of an expired key, through the USB-key service.
    void onOpenRenewalWindow();

protected:
    // buildUi false: the subclass builds the check box and the label itself.
    VxHardwareEncryptionInfoWidget(QWidget *parent, bool buildUi);
    void paintEvent(QPaintEvent *event) override;

    QCheckBox *m_checkBox = nullptr;
    QLabel *m_infoLabel = nullptr;

private:
    void showKeyText();

    VUsbKeyInfo m_key;
};
