#include "vxcorvanememberservice.h"

VxCorvaneMemberService::VxCorvaneMemberService(QObject *parent)
    : QObject(parent)
{
}

VxCorvaneMemberService::~VxCorvaneMemberService() = default;

void VxCorvaneMemberService::stop()
{
    m_stopped.store(true);
}
