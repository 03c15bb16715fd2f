#pragma once
// Small translucent note (icon and short text) that fades in beside a host window, stays,
// fades out and hides; it follows the host and gives way when the user works with it.

#include <QIcon>
#include <QPoint>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>

class VxPermissionBubble : public QWidget
{
    Q_OBJECT

public:
    VxPermissionBubble();
    ~VxPermissionBubble() override;

    // Attaches the note to target and fades it in where it stands; the caller moves it first.
    static void popUp(VxPermissionBubble *bubble, QWidget *target, const QString &text, const QIcon &icon);

    QWidget *host() const { return m_host; }
    QString text() const { return m_text; }
    // The fade and the auto-hide timer, for callers that watch the note's timeline.
    QPropertyAnimation *fadeAnimation() { return &m_fadeAnimation; }
    QTimer *autoHideTimer() { return &m_autoHideTimer; }

public slots:
    void onFadingAnimationStateChanged(QAbstractAnimation::State newState, QAbstractAnimation::State oldState);
    // Starts the fade-out; false when the note is already transparent.
    bool onPopOff();
    void onActivateHostTarget();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool fadeIn();
    void startFade(float endValue);
    void followHost();

    // Guarded: the host may go away while the note still runs its timers.
    QPointer<QWidget> m_host;
    QPropertyAnimation m_fadeAnimation;
    QString m_text;
    QIcon m_icon;
    QPoint m_offset;
    QTimer m_autoHideTimer;
    int m_fadeDuration;
    int m_autoHideInterval;
};
