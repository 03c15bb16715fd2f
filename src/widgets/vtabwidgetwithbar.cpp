/*
 * Builds a plain QTabWidget under the given parent, nothing more.
 */
#include "widgets/vtabwidgetwithbar.h"

VTabWidgetWithBar::VTabWidgetWithBar(QWidget *parent)
    : QTabWidget(parent)
{
}
