#include "vmousewatch.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QWidget>

namespace {

const char kWatchName[] = "__VMouseWatch__";
const int kPollInterval = 100;

} // namespace

VMouseWatch::VMouseWatch(QCoreApplication *app)
    : QObject(app)
{
    setObjectName(QLatin1String(kWatchName));
    m_lastPos = QCursor::pos();
    m_poll.setInterval(kPollInterval);
    connect(&m_poll, &QTimer::timeout, this, &VMouseWatch::checkCursor);
    app->installEventFilter(this);
}

VMouseWatch *VMouseWatch::forApplication(QCoreApplication *app)
{
    if (!app)
        app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    if (auto *watch = app->findChild<VMouseWatch *>(QLatin1String(kWatchName), Qt::FindDirectChildrenOnly))
        return watch;
    return new VMouseWatch(app);
}

void VMouseWatch::registerWidget(QWidget *widget, int flags)
{
    if (!widget || m_widgets.contains(widget))
        return;
    m_widgets.insert(widget, flags);
    connect(widget, &QObject::destroyed, this, [this](QObject *gone) {
        m_widgets.remove(static_cast<QWidget *>(gone));
        if (m_widgets.isEmpty())
            m_poll.stop();
    });
    if (!m_poll.isActive())
        m_poll.start();
}

void VMouseWatch::unregisterWidget(QWidget *widget)
{
    if (!m_widgets.remove(widget))
        return;
    disconnect(widget, &QObject::destroyed, this, nullptr);
    if (m_widgets.isEmpty())
        m_poll.stop();
}

bool VMouseWatch::isRegistered(QWidget *widget) const
{
    return m_widgets.contains(widget);
}

void VMouseWatch::notifyAll()
{
    const auto widgets = m_widgets.keys();
    for (QWidget *w : widgets)
        QCoreApplication::postEvent(w, new QEvent(static_cast<QEvent::Type>(EventType)));
}

void VMouseWatch::checkCursor()
{
    const QPoint pos = QCursor::pos();
    if (pos == m_lastPos)
        return;
    m_lastPos = pos;
    notifyAll();
}

bool VMouseWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
        if (!m_widgets.isEmpty())
            checkCursor();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
