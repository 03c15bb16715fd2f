/*
 * Runs a note through fade-in, wait and fade-out. popUp ties it to a host and starts the first
 * fade; when that ends at full opacity, the state handler starts the auto-hide timer, whose
 * timeout calls onPopOff, and a fade ending at zero opacity hides the window. Entering, pressing
 * or leaving the note holds it open or restarts the wait, while events filtered from the host move
 * or dismiss it. Both fades share one animation, so the handler tells them apart by the window
 * opacity.
 */
#include "widgets/vxpermissionbubble.h"

#include <QApplication>
#include <QPainter>

#include "widgets/vxwidgetscale.h"

VxPermissionBubble::VxPermissionBubble()
    : QWidget(nullptr)
    , m_host(nullptr)
    , m_fadeDuration(800)
    , m_autoHideInterval(1800)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    resize(VZELStyle::dpiScaledSize(QSize(200, 60)));
    hide();
    QFont note = font();
    note.setPixelSize(vxscale::px(18));
    setFont(note);
    connect(&m_autoHideTimer, &QTimer::timeout, this, &VxPermissionBubble::onPopOff);
    connect(&m_fadeAnimation, &QAbstractAnimation::stateChanged, this,
            &VxPermissionBubble::onFadingAnimationStateChanged);
}

VxPermissionBubble::~VxPermissionBubble()
{
    // Stopping the animation below must not hide or restart anything.
    m_fadeDuration = 0;
    // With both values at zero onFadingAnimationStateChanged returns early. They have to be
    // cleared before stop(), because stopping a running animation reports the state change at
    // once.
    m_autoHideInterval = 0;
    m_fadeAnimation.stop();
    m_autoHideTimer.stop();
}

void VxPermissionBubble::popUp(VxPermissionBubble *bubble, QWidget *target, const QString &text, const QIcon &icon)
{
    if (!bubble || !target)
        return;
    if (bubble->m_host)
        bubble->m_host->removeEventFilter(bubble);
    bubble->m_host = target;
    target->installEventFilter(bubble);
    bubble->m_text = text;
    bubble->m_icon = icon;
    // The offset keeps the place the caller chose: a note at (500, 300) over a target whose origin
    // is at (400, 250) gets (100, 50), and followHost moves it to (520, 310) once the target is at
    // (420, 260).
    bubble->m_offset = bubble->pos() - target->mapToGlobal(QPoint(0, 0));
    bubble->show();
    // fadeIn refuses a note that is already at full opacity, so the note is made transparent
    // first.
    bubble->setWindowOpacity(0.0);
    bubble->fadeIn();
}

void VxPermissionBubble::startFade(float endValue)
{
    // The timer is a repeating one; stopping it here keeps it from firing again during the fade it
    // has just started.
    m_autoHideTimer.stop();
    m_fadeAnimation.stop();
    m_fadeAnimation.setDuration(m_fadeDuration);
    m_fadeAnimation.setTargetObject(this);
    m_fadeAnimation.setPropertyName("windowOpacity");
    m_fadeAnimation.setEasingCurve(QEasingCurve::Linear);
    // No start value is set, so the fade begins at the current opacity. A fade-out that interrupts
    // a fade-in at 0.4 goes from 0.4 to 0 without a jump, still over the full duration.
    m_fadeAnimation.setEndValue(endValue);
    m_fadeAnimation.start(QAbstractAnimation::KeepWhenStopped);
}

bool VxPermissionBubble::fadeIn()
{
    if (windowOpacity() >= 1.0)
        return false;
    startFade(1.0f);
    return true;
}

bool VxPermissionBubble::onPopOff()
{
    if (windowOpacity() <= 0.0)
        return false;
    startFade(0.0f);
    return true;
}

void VxPermissionBubble::onFadingAnimationStateChanged(QAbstractAnimation::State newState,
                                                       QAbstractAnimation::State oldState)
{
    if (m_fadeDuration == 0 && m_autoHideInterval == 0)
        return;
    // Only a fade that was running and has stopped counts. If it was cut short between the two
    // ends, the opacity is neither 0 nor 1 and no branch below acts.
    if (oldState != QAbstractAnimation::Running || newState != QAbstractAnimation::Stopped)
        return;
    if (windowOpacity() <= 0.0)
        hide();
    else if (windowOpacity() >= 1.0 && m_autoHideInterval >= 0)
        m_autoHideTimer.start(m_autoHideInterval);
}

void VxPermissionBubble::onActivateHostTarget()
{
    if (m_host && m_host->isVisible() && !m_host->isActiveWindow()) {
        m_host->activateWindow();
        m_host->raise();
    }
}

bool VxPermissionBubble::event(QEvent *event)
{
    if (!event)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        if (m_host && !m_host->isActiveWindow())
            break;
        if (isVisible()) {
            // The animation is stopped before the timer because stopping it at full opacity makes
            // the state handler start the timer, which the next line then cancels.
            m_fadeAnimation.stop();
            m_autoHideTimer.stop();
            setWindowOpacity(1.0);
        }
        break;
    case QEvent::MouseButtonPress:
        if (isVisible()) {
            m_fadeAnimation.stop();
            m_autoHideTimer.stop();
            setWindowOpacity(1.0);
            // Activation waits until this event has been handled. The host is held by a guarded
            // pointer, so onActivateHostTarget can check again whether it still exists.
            QTimer::singleShot(0, this, &VxPermissionBubble::onActivateHostTarget);
        }
        break;
    case QEvent::Leave:
    case QEvent::FocusOut:
        if (isVisible() && m_autoHideInterval >= 0) {
            m_fadeAnimation.stop();
            // A fade interrupted here keeps the opacity it had reached until the timer runs out
            // and onPopOff fades from there.
            m_autoHideTimer.start(m_autoHideInterval);
        }
        break;
    case QEvent::WindowDeactivate:
        if (m_host && !m_host->isActiveWindow())
            onPopOff();
        break;
    case QEvent::Hide:
        // With no host, eventFilter and followHost ignore whatever the former host does while the
        // note is hidden.
        m_host = nullptr;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool VxPermissionBubble::eventFilter(QObject *watched, QEvent *event)
{
    if (watched && watched == m_host && event) {
        switch (event->type()) {
        case QEvent::Move:
            followHost();
            break;
        case QEvent::WindowDeactivate:
        case QEvent::Resize:
        case QEvent::MouseButtonPress:
            onPopOff();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void VxPermissionBubble::followHost()
{
    if (m_host)
        move(m_host->mapToGlobal(QPoint(0, 0)) + m_offset);
}

void VxPermissionBubble::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::lightGray);
    painter.setBrush(QColor(255, 255, 255, 210));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    QRect content = rect().adjusted(vxscale::px(10), vxscale::px(10), -vxscale::px(10), -vxscale::px(10));
    int contentWidth = qMin(fontMetrics().horizontalAdvance(m_text), vxscale::px(150));
    int side = 0;
    int gap = 0;
    const QList<QSize> sizes = m_icon.isNull() ? QList<QSize>() : m_icon.availableSizes(QIcon::Normal, QIcon::Off);
    const bool withIcon = !sizes.isEmpty();
    if (withIcon) {
        side = qMin(sizes.last().width(), content.height());
        gap = vxscale::px(10);
        contentWidth += gap + side;
    }
    // Icon, gap and text are centred as one block. At scale 1, a text 80 wide with a 16 pixel icon
    // makes 80 + 10 + 16 = 106, so in a width of 200 the icon starts at 47 and the text at 47 + 26
    // = 73.
    const int left = (width() - contentWidth) / 2;
    content.setLeft(left);
    content.setRight(width() - left);
    if (withIcon) {
        const QRect square(content.left(), content.top() + (content.height() - side) / 2, side, side);
        m_icon.paint(&painter, square, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        content.translate(gap + side, 0);
    }
    painter.setPen(Qt::black);
    painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere, m_text);
}
