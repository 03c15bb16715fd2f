#pragma once
// Mouse events with exact global positions, delivered through the application.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

inline void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &local, Qt::MouseButton button,
                      Qt::MouseButtons buttons, const QPoint &global)
{
    QMouseEvent event(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::instance()->notify(widget, &event);
}

inline void pressAt(QWidget *widget, const QPoint &local, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(widget, QEvent::MouseButtonPress, local, button, button, widget->mapToGlobal(local));
}

inline void dragTo(QWidget *widget, const QPoint &global, Qt::MouseButtons buttons = Qt::LeftButton)
{
    sendMouse(widget, QEvent::MouseMove, widget->mapFromGlobal(global), Qt::NoButton, buttons, global);
}

inline void releaseAt(QWidget *widget, const QPoint &local, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(widget, QEvent::MouseButtonRelease, local, button, Qt::NoButton, widget->mapToGlobal(local));
}
