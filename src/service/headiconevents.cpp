#include "service/headiconevents.h"

HeadIconEvents *HeadIconEvents::instance()
{
    static HeadIconEvents *events = new HeadIconEvents;
    return events;
}
