#pragma once
// The USB-key encryption page. The stand-in machine has no key reader, so detection
// finds no key.

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

class VxHardwareEncryptionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VxHardwareEncryptionWidget(QWidget *parent = nullptr);
    ~VxHardwareEncryptionWidget() override;

    void setSecurityFlag(bool secured);
    bool securityFlag() const { return m_secured; }
    bool hasUsbKey() const;
    bool hasSelection() const;
    bool validateSelection() const;
    // Detects the keys again; `notify` emits statusChanged().
    void refresh(bool notify, bool keepSelection);
    void setDescriptionVisible(bool visible);
    void setDetectBtnVisible(bool visible);

signals:
    void statusChanged();
    void selectionChanged();

protected:
    // buildUi false: the subclass builds its own widgets.
    VxHardwareEncryptionWidget(QWidget *parent, bool buildUi);

private:
    bool m_secured = false;
    int m_keyCount = 0;
    QLabel *m_description = nullptr;
    QListWidget *m_keys = nullptr;
    QPushButton *m_detect = nullptr;
};
