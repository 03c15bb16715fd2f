#include "service/vxgetdocavatarsresphost.h"

#include <json/reader.h>

#include <QNetworkReply>

#include <limits>

#include "core/outsidejson.h"
#include "service/wholereply.h"

VxGetDocAvatarsRespHost::VxGetDocAvatarsRespHost(QObject *parent, const QString &requestText)
    : VRespHost(parent, requestText)
{
}

void VxGetDocAvatarsRespHost::addPendingReply(QNetworkReply *reply)
{
    if (reply && !isAnswered())
        pendingReplies.append(reply);
}

void VxGetDocAvatarsRespHost::onRequestFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || isAnswered() || !pendingReplies.contains(reply))
        return;
    pendingReplies.removeAll(reply);
    reply->deleteLater();
    if (!isWholeReply(reply)) {
        finishFailed();
        return;
    }
    const std::string body = reply->readAll().toStdString();
    Json::Value parsed;
    // A body that is empty, not JSON, refused or without "data" is no answer: replacing the
    // document's principals with nothing would lose them.
    if (body.empty() || !outsidejson::parse(body, &parsed) || !parsed.isObject()
        || outsidejson::integer(parsed["code"], std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max())
               != 0
        || !parsed["data"].isObject()) {
        finishFailed();
        return;
    }
    const Json::Value &data = parsed["data"];
    users = data.get("users", Json::Value());
    groups = data.get("groups", Json::Value());
    depts = data.get("depts", Json::Value());
    templates = data.get("templates", Json::Value());
    if (pendingReplies.isEmpty())
        finishResponse();
}

void VxGetDocAvatarsRespHost::finishResponse()
{
    Json::Value value(Json::objectValue);
    value["users"] = users;
    value["groups"] = groups;
    value["depts"] = depts;
    value["templates"] = templates;
    appendParamsToJson(&value);
    answer(value);
}

void VxGetDocAvatarsRespHost::finishFailed()
{
    dropPendingReplies();
    answer(Json::Value());
}

void VxGetDocAvatarsRespHost::dropPendingReplies()
{
    const QList<QNetworkReply *> replies = pendingReplies;
    pendingReplies.clear();
    for (QNetworkReply *reply : replies) {
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}
