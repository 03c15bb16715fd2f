#pragma once
// The application's mouse watch: tells registered widgets that the global cursor moved.

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QTimer>

class QCoreApplication;
class QWidget;

// One per application object (a child of it). Whenever the global cursor position changes,
// an event of type 32770 is posted to every registered widget; destroyed widgets drop out.
class VMouseWatch : public QObject
{
    Q_OBJECT

public:
    enum { EventType = 32770 };

    // The watch of `app` (the current application when null), created on first use.
    static VMouseWatch *forApplication(QCoreApplication *app = nullptr);

    void registerWidget(QWidget *widget, int flags);
    void unregisterWidget(QWidget *widget);
    bool isRegistered(QWidget *widget) const;
    int registeredCount() const { return m_widgets.size(); }

    // Posts the watch event to every registered widget (also used when the cursor moved).
    void notifyAll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit VMouseWatch(QCoreApplication *app);
    void checkCursor();

    QHash<QWidget *, int> m_widgets;
    QPoint m_lastPos;
    QTimer m_poll;   // catches moves outside the application's windows
};
