/*
 * Answers the application mode by asking the host core on each call.
 */
#include "vxstartup.h"

#include "vhostcore.h"

VxStartup::VxStartup(QObject *parent)
    : QObject(parent)
{
}

int VxStartup::getAppMode() const
{
    return VHostCore::instance()->applicationMode();
}
