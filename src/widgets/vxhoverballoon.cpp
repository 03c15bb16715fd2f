/*
 * Turns a widget's mouse events into delayed calls that show or hide its balloon. The caller owns
 * both flags, which carry the state between events.
 */
#include "widgets/vxhoverballoon.h"

#include <QCursor>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "widgets/vxmousewatchclient.h"

namespace vxhover {

void handle(QEvent *event, QWidget *owner, QWidget *balloon, bool *hovered, bool *hidePending,
            const std::function<void()> &show, const std::function<void()> &hide)
{
    switch (static_cast<int>(event->type())) {
    case QEvent::Enter:
        *hovered = true;
        *hidePending = false;
        break;
    case QEvent::Leave:
        *hovered = false;
        break;
    case QEvent::MouseMove:
        QTimer::singleShot(kShowDelayMs, owner, show);
        break;
    case kMouseWatchEventType:
        if (*hovered)
            break;
        *hidePending = balloon->isVisible() && !balloon->rect().contains(balloon->mapFromGlobal(QCursor::pos()));
        // The timer calls hide whatever hidePending says by then, so the callback itself must
        // check the flag to respect a later Enter.
        QTimer::singleShot(kHideDelayMs, owner, hide);
        break;
    default:
        break;
    }
}

} // namespace vxhover
