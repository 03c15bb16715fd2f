#pragma once
// The balloon below a ribbon widget that offers to make the active document a private,
// account-protected document.

#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <memory>

#include "widgets/docsecbubblewidget.h"

class QMdiSubWindow;
class Ui_AccountEncryptionBubble;

class AccountEncryptionBubble : public DocSecBubbleWidget
{
    Q_OBJECT

public:
    // Built hidden, with the main window as parent and the ribbon widget as anchor.
    AccountEncryptionBubble(QWidget *mainWindow, QWidget *anchor);
    ~AccountEncryptionBubble() override;

    void setFilePath(const QString &path) { m_filePath = path; }
    QString filePath() const { return m_filePath; }

public slots:
    // Records "never again" and hides.
    void accept() override;
    // Records the check box ("never again" when checked, else the time) and hides.
    void reject() override;
    void onExperienceBtnClicked();
    void onExperience();
    void onNeverRemindCheckClicked();
    void refresh();
    void onCurrentSubWindowChanged(QMdiSubWindow *window);
    void onCloseBtnClicked();

protected:
    bool event(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool isNeverRemindChecked() const;

    std::unique_ptr<Ui_AccountEncryptionBubble> ui;
    QPointer<QWidget> m_anchor;
    QTimer m_refreshTimer;
    QString m_filePath;
    QPoint m_lastPoint;
};

// The ribbon of the window is folded: its sub-tab bar reports a status of 0 or less. A window
// without header bar or sub-tab bar, or a bar without status, counts as not folded.
bool isRibbonFolded(QWidget *mainWindow);
