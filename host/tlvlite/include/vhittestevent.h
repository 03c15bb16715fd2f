#pragma once
// The host's frameless-window hit test: asks a widget what a point of it is.

#include <QCoreApplication>
#include <QEvent>
#include <QPoint>
#include <QWidget>

class VHitTestEvent : public QEvent
{
public:
    static constexpr QEvent::Type HitTestType = static_cast<QEvent::Type>(32868);
    // Answer meaning "window caption": the window may be dragged there.
    static constexpr int HitCaption = 2;

    explicit VHitTestEvent(const QPoint &pos) : QEvent(HitTestType), m_pos(pos) {}

    int result() const { return m_result; }
    void setResult(int result) { m_result = result; }
    QPoint pos() const { return m_pos; }

    // Sends the query to the widget; its answer, 0 when it did not handle the event.
    static int query(QWidget *widget, const QPoint &pos)
    {
        VHitTestEvent event(pos);
        if (!widget || !QCoreApplication::sendEvent(widget, &event))
            return 0;
        return event.result();
    }

private:
    int m_result = 0; // the answer first, then the point, as the host lays the event out
    QPoint m_pos;
};
