/*
 * Enlarges a widget until its layout fits, and never shrinks it. Width is settled before height,
 * because wrapped text needs fewer lines in a wider widget.
 */
#include "widgets/vxfittocontent.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace {

void growWidth(QWidget *widget, int needed)
{
    if (needed <= widget->width())
        return;
    // Equal limits mean a fixed width, which resize() could not exceed: a widget fixed at 300 that
    // needs 340 becomes fixed at 340.
    if (widget->minimumWidth() == widget->maximumWidth())
        widget->setFixedWidth(needed);
    else
        widget->resize(needed, widget->height());
}

void growHeight(QWidget *widget, int needed)
{
    if (needed <= widget->height())
        return;
    if (widget->minimumHeight() == widget->maximumHeight())
        widget->setFixedHeight(needed);
    else
        widget->resize(widget->width(), needed);
}

} // namespace

void vxfit::growToLayout(QWidget *widget)
{
    QLayout *layout = widget->layout();
    if (!layout)
        return;
    // Style sheet fonts take effect on polishing; measuring earlier could use the wrong text
    // sizes.
    widget->ensurePolished();
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->ensurePolished();
    const QScreen *screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const QSize most = screen ? screen->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout->invalidate();
    layout->activate();
    growWidth(widget, qMin(layout->totalMinimumSize().width(), most.width()));
    // Lays the children out at the new width before the height is measured.
    layout->activate();
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(widget->width())
                                                   : layout->totalMinimumSize().height();
    growHeight(widget, qMin(needed, most.height()));
}
