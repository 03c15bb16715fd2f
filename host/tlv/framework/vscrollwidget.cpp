#include "vscrollwidget.h"

VScrollWidget::VScrollWidget(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
}

void VScrollWidget::ensureWidgetVisible(QWidget *child)
{
    if (child && widget() && widget()->isAncestorOf(child))
        QScrollArea::ensureWidgetVisible(child);
}
