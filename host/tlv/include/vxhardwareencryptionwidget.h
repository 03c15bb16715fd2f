#pragma once
// The USB-key encryption page: detects the keys plugged in through the USB-key service,
// lets the user select the detected key and validates the selection.

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;
class VxHardwareEncryptionInfoWidget;
class VxLinkLabel;

class VxHardwareEncryptionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VxHardwareEncryptionWidget(QWidget *parent = nullptr);
    ~VxHardwareEncryptionWidget() override;

    // Starts watching for keys being plugged in or pulled out.
    void init();
    // refresh(true, true) once the event loop is idle again.
    void delayRefresh();
    // Detects the keys again; `notify` emits statusChanged(), `keepSelection` keeps the check
    // of a key that is still plugged in.
    void refresh(bool notify, bool keepSelection);
    bool hasUsbKey() const;
    bool hasSelection() const;
    // A key is selected, still plugged in and not expired.
    bool validateSelection() const;
    void setSecurityFlag(bool secured);
    bool securityFlag() const { return m_secured; }
    void setDescriptionVisible(bool visible);
    void setDetectBtnVisible(bool visible);

    static int autoDetectionIntervalMs() { return 2000; }

signals:
    void statusChanged();
    void selectionChanged();

protected slots:
    void on_requestButtonClick();
    void onSelectionChanged(bool selected);
    void on_detectButtonClick();
    void onStatusChanged();
    void onAutoDetectionStart();
    void onPostponeSucceed();

protected:
    // buildUi false: the subclass builds the members below (the timer excepted) and makes the
    // connections itself.
    VxHardwareEncryptionWidget(QWidget *parent, bool buildUi);

    VxHardwareEncryptionInfoWidget *m_infoWidget = nullptr;
    QLabel *m_descriptionLabel = nullptr;
    QPushButton *m_requestButton = nullptr;
    VxLinkLabel *m_detectLink = nullptr;
    QTimer *m_autoDetectionTimer = nullptr;

private:
    QStringList pluggedSerials() const;
    void showState();

    bool m_secured = false;
    QStringList m_detected;
};
