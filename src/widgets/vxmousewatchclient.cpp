/*
 * Adds a widget to the mouse watch found for the running application instance; without a watch the
 * call does nothing.
 */
#include "widgets/vxmousewatchclient.h"

#include <QCoreApplication>

#include "vmousewatch.h"

void registerWithMouseWatch(QWidget *widget)
{
    if (VMouseWatch *watch = VMouseWatch::forApplication(QCoreApplication::instance()))
        watch->registerWidget(widget, 0);
}
