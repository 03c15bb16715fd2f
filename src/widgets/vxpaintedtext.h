#pragma once
// Texts that widgets and row painters draw themselves, with the room they draw them in. A
// check that every text can be read listens through setListener; without a listener only
// the drawing happens.

#include <QFont>
#include <QRect>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace vxpaintedtext {

struct Entry
{
    const QWidget *widget = nullptr;   // painted on; rows of a view: its viewport
    QString shown;                     // what is drawn
    QString whole;                     // the text before eliding
    QString toolTip;                   // where the whole text can be read when shown is shorter
    QRect rect;                        // the room, in the widget's coordinates
    QFont font;
    int flags = 0;
};

using Listener = std::function<void(const Entry &)>;
// One listener at a time; an empty one stops listening.
void setListener(Listener listener);

// The widget that rows painted for view are drawn on (the viewport of an item view).
const QWidget *surfaceOf(const QWidget *view);

// painter->drawText(rect, flags, shown) with painter's font, told to the listener. whole is
// the text that shown was elided from (shown itself when empty), toolTip where it is whole.
void draw(QPainter *painter, const QWidget *widget, const QRect &rect, int flags, const QString &shown,
          const QString &whole = QString(), const QString &toolTip = QString());

} // namespace vxpaintedtext
