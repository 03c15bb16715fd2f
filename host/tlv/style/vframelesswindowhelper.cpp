#include "vframelesswindowhelper.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "vhittestevent.h"

namespace {

const char kHelperName[] = "__VFramelessWindowHelper__";

// A press on a passive widget (label, plain container) belongs to the widget below it;
// buttons, edits and every other control keep their presses.
bool isPassive(const QWidget *widget)
{
    if (widget->testAttribute(Qt::WA_TransparentForMouseEvents))
        return true;
    const QMetaObject *meta = widget->metaObject();
    if (meta == &QLabel::staticMetaObject) {
        const auto *label = static_cast<const QLabel *>(widget);
        const Qt::TextInteractionFlags flags = label->textInteractionFlags();
        const bool link = (flags & Qt::LinksAccessibleByMouse) && label->text().contains(QLatin1String("<a "), Qt::CaseInsensitive);
        return !link && !(flags & Qt::TextSelectableByMouse);
    }
    return meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject;
}

bool isFramelessTopLevel(const QWidget *window)
{
    return window && window->isWindow() && window->windowFlags().testFlag(Qt::FramelessWindowHint);
}

} // namespace

VFramelessWindowHelper::VFramelessWindowHelper(QObject *parent)
    : QObject(parent)
{
    setObjectName(QLatin1String(kHelperName));
}

VFramelessWindowHelper *VFramelessWindowHelper::instance()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app ? app->findChild<VFramelessWindowHelper *>(QLatin1String(kHelperName), Qt::FindDirectChildrenOnly)
               : nullptr;
}

VFramelessWindowHelper *VFramelessWindowHelper::install()
{
    if (VFramelessWindowHelper *existing = instance())
        return existing;
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return nullptr;
    auto *helper = new VFramelessWindowHelper(app);
    app->installEventFilter(helper);
    return helper;
}

int VFramelessWindowHelper::hitTest(QWidget *widget, const QPoint &pos)
{
    QPoint local = pos;
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (VHitTestEvent::query(w, local) == VHitTestEvent::HitCaption)
            return VHitTestEvent::HitCaption;
        if (w->isWindow() || !isPassive(w))
            break;
        local = w->mapToParent(local);
    }
    return 0;
}

bool VFramelessWindowHelper::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || me->button() != Qt::LeftButton || !isFramelessTopLevel(widget->window()))
            break;
        if (hitTest(widget, me->pos()) != VHitTestEvent::HitCaption)
            break;
        QWidget *window = widget->window();
        QWindow *handle = window->windowHandle();
        if (handle && handle->startSystemMove())
            return true;
        m_window = window;
        m_pressGlobal = me->globalPos();
        m_windowStart = window->pos();
        return true;
    }
    case QEvent::MouseMove:
        if (m_window && qobject_cast<QWidget *>(watched)) {
            auto *me = static_cast<QMouseEvent *>(event);
            if (!(me->buttons() & Qt::LeftButton)) {
                m_window.clear();
                break;
            }
            m_window->move(m_windowStart + (me->globalPos() - m_pressGlobal));
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_window && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
            && qobject_cast<QWidget *>(watched)) {
            m_window.clear();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

namespace {

void installFramelessHelper()
{
    VFramelessWindowHelper::install();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFramelessHelper)
