#include "service/vxapplymorepermissionhost.h"

#include <json/reader.h>

#include <QNetworkReply>

#include <limits>

#include "core/outsidejson.h"
#include "service/wholereply.h"

namespace {
constexpr int kAlreadySubmittedCode = 400104;
}

VxApplyMorePermissionHost::VxApplyMorePermissionHost(QObject *parent, const QString &requestText)
    : VRespHost(parent, requestText)
{
}

void VxApplyMorePermissionHost::onRequestFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    // Only the reply to this host's own request answers it.
    if (isAnswered() || (reply && reply != m_reply))
        return;
    result = Json::Value(Json::objectValue);
    result["result"] = 0;
    if (reply) {
        reply->deleteLater();
        m_reply = nullptr;
        Json::Value parsed;
        const bool whole = isWholeReply(reply);
        const std::string body = reply->readAll().toStdString();
        if (outsidejson::parse(body, &parsed) && parsed.isObject()) {
            if (whole && parsed.empty())
                result["result"] = 1;
            else if (outsidejson::integer(parsed["code"], std::numeric_limits<qint64>::min(),
                                          std::numeric_limits<qint64>::max())
                     == kAlreadySubmittedCode)
                result["result"] = 2;
        }
    }
    finishResponse();
}

void VxApplyMorePermissionHost::finishResponse()
{
    if (!result.isObject()) {
        result = Json::Value(Json::objectValue);
        result["result"] = 0;
    }
    result["task"] = requestText().toStdString();
    answer(result);
}

void VxApplyMorePermissionHost::finishFailed()
{
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    result = Json::Value();
    finishResponse();
}
