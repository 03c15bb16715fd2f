#include "vrtkeyboard.h"

#include <atomic>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

std::atomic<bool> s_capsLock{false};

// The X11 lock bit in the state of a key event.
constexpr quint32 kX11LockMask = 0x2;

class CapsLockWatcher : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && !isPropagation(watched, event)) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_CapsLock) {
                // The state carried by the press is the one before it.
                if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
                    s_capsLock = !s_capsLock;
            } else if (m_native && key->nativeModifiers() != 0) {
                s_capsLock = (key->nativeModifiers() & kX11LockMask) != 0;
            }
        }
        return QObject::eventFilter(watched, event);
    }

    bool m_native = QGuiApplication::platformName() == QLatin1String("xcb");

private:
    // An ignored key event travels on to the parents of its receiver; it counts once.
    bool isPropagation(QObject *watched, QEvent *event)
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        const bool again = event == m_lastEvent && widget && m_lastReceiver
                           && m_lastReceiver->isWidgetType()
                           && static_cast<QWidget *>(m_lastReceiver.data())->parentWidget() == widget;
        m_lastEvent = event;
        m_lastReceiver = watched;
        return again;
    }

    QEvent *m_lastEvent = nullptr;
    QPointer<QObject> m_lastReceiver;
};

void ensureWatcher()
{
    static CapsLockWatcher *watcher = nullptr;
    QCoreApplication *app = QCoreApplication::instance();
    if (watcher || !app)
        return;
    watcher = new CapsLockWatcher;
    watcher->setParent(app);
    app->installEventFilter(watcher);
}

} // namespace

namespace vrt {
namespace keyboard {

bool isCapsLockOn()
{
    ensureWatcher();
    return s_capsLock;
}

void setCapsLockOn(bool on)
{
    ensureWatcher();
    s_capsLock = on;
}

} // namespace keyboard
} // namespace vrt
