/*
 * Centres a widget between two equal stretches and recolours its text through a modified copy of
 * its palette.
 */
#include "widgets/vxpagerows.h"

#include <QHBoxLayout>
#include <QWidget>

QHBoxLayout *centredRow(QWidget *widget)
{
    // The row is created without a parent, so the caller has to place it in a layout, which then
    // owns it.
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

void setWindowTextColor(QWidget *widget, const QString &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(color));
    widget->setPalette(palette);
}
