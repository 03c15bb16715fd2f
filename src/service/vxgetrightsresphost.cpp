#include "service/vxgetrightsresphost.h"

VxGetRightsRespHost::VxGetRightsRespHost(QObject *parent, const QString &requestText)
    : VRespHost(parent, requestText)
{
}

void VxGetRightsRespHost::onRightsArrived(const QString &docGuid, const Json::Value &rights)
{
    if (isAnswered() || docGuid != m_docGuid)
        return;
    if (rights.isObject() && rights.isMember("docrights"))
        result = rights;
    finishResponse();
}

void VxGetRightsRespHost::finishResponse()
{
    Json::Value value = result;
    appendParamsToJson(&value);
    answer(value);
}

void VxGetRightsRespHost::finishFailed()
{
    result = Json::Value();
    finishResponse();
}
