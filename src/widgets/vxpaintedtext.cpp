/*
 * Draws a text and then, if a listener is set, passes it an Entry describing that same drawing.
 * The one listener lives in a function-local static, which setListener replaces and draw reads.
 */
#include "widgets/vxpaintedtext.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QWidget>

namespace vxpaintedtext {

namespace {

Listener &listener()
{
    static Listener current;
    return current;
}

} // namespace

void setListener(Listener l)
{
    listener() = std::move(l);
}

const QWidget *surfaceOf(const QWidget *view)
{
    if (auto *area = qobject_cast<const QAbstractScrollArea *>(view))
        return area->viewport();
    return view;
}

void draw(QPainter *painter, const QWidget *widget, const QRect &rect, int flags, const QString &shown,
          const QString &whole, const QString &toolTip)
{
    painter->drawText(rect, flags, shown);
    const Listener &l = listener();
    if (!l)
        return;
    Entry entry;
    entry.widget = widget;
    entry.shown = shown;
    entry.whole = whole.isEmpty() ? shown : whole;
    entry.toolTip = toolTip;
    // The painter's rect is mapped through its transform: with a painter translated by (0, 40), a
    // rect at y 5 is reported at y 45.
    entry.rect = painter->worldTransform().mapRect(rect);
    entry.font = painter->font();
    entry.flags = flags;
    l(entry);
}

} // namespace vxpaintedtext
