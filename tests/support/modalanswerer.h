#pragma once
// Answers the modal dialogs a test opens: waits for the dialog on top, then presses one of its
// buttons, sends it a key, closes it or runs a step on it. Nobody has to sit in front of it.

#include <functional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>



class ModalAnswerer : public QObject
{
    Q_OBJECT

public:
    explicit ModalAnswerer(QObject *parent = nullptr);
    ~ModalAnswerer() override;

    // Up to this long (ms) for the dialog to come up; default 5000.
    void setTimeout(int ms) { m_timeout = ms; }
    // Only a dialog whose object name, class name or window title equals name counts.
    void setDialogName(const QString &name) { m_dialogName = name; }

    // The action for the next matching modal dialog; replaces a pending one.
    void pressText(const QString &text);
    void pressName(const QString &objectName);
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The window manager's close (a close event).
    void closeWindow();
    void run(std::function<void(QWidget *dialog)> step);

    // A dialog was found and the action ran.
    bool answered() const { return m_answered; }
    // Why the answer failed (no dialog, no such button); empty when it did not.
    QString error() const { return m_error; }
    // The dialog that was answered.
    QWidget *dialog() const { return m_dialog; }

    // The modal dialog on top, or null.
    static QWidget *activeModal();
    // Presses a visible, enabled button of the dialog on top; false when there is none.
    static bool pressNow(const QString &textOrName);

private:
    void arm(std::function<bool(QWidget *, QString *)> action);
    void poll();

    std::function<bool(QWidget *, QString *)> m_action;
    QTimer m_timer;
    qint64 m_deadline = 0;
    int m_timeout = 5000;
    QString m_dialogName;
    bool m_answered = false;
    QString m_error;
    QPointer<QWidget> m_dialog;
};
