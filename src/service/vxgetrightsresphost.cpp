#include "service/vxgetrightsresphost.h"

#include "service/vxcorvaneoptrunable.h"

VxGetRightsRespHost::VxGetRightsRespHost(QObject *parent, const QString &requestText)
    : VRespHost(parent, requestText)
{
    // The fetch it waits for may take its whole transfer limit; a host that gave up first
    // would report a slow answer as a failure.
    setTimeoutMs(static_cast<int>(VxCorvaneOptRunable::kTimeoutSeconds) * 1000 + kDeliveryMarginMs);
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
