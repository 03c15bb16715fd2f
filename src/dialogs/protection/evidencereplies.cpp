#include "dialogs/protection/evidencereplies.h"

#include <QDateTime>

#include <json/value.h>

#include <cmath>

#include <limits>

#include "core/outsidejson.h"

namespace {

constexpr int kCodeSuccess = 2000;
constexpr int kCodeAlreadyRegistered = 2001;

// The reply's "code" when it is a JSON integer literal; -1 otherwise.
qint64 replyCode(const Json::Value &reply)
{
    if (!reply.isObject())
        return -1;
    return outsidejson::integer(reply["code"], std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
                                outsidejson::IntegersOnly)
        .value_or(-1);
}

const Json::Value *successData(const Json::Value &reply)
{
    if (replyCode(reply) != kCodeSuccess)
        return nullptr;
    const Json::Value &data = reply["data"];
    return data.isObject() ? &data : nullptr;
}

// A whole 64-bit number, the fraction dropped; 0 for anything that is not a number in range.
qint64 wholeNumber(const Json::Value &value)
{
    return outsidejson::integer(value, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
                                outsidejson::Truncated)
        .value_or(0);
}

} // namespace

int exchangeAuthNoReply(const Json::Value &reply, QString *authNo)
{
    const Json::Value *data = successData(reply);
    if (!data)
        return EvidenceRefused;
    const Json::Value &number = (*data)["authNo"];
    if (authNo)
        *authNo = number.isString() ? QString::fromStdString(number.asString()) : QString();
    return EvidenceSucceeded;
}

int authEvidenceReply(const Json::Value &reply)
{
    const qint64 code = replyCode(reply);
    return code == kCodeSuccess || code == kCodeAlreadyRegistered ? EvidenceSucceeded : EvidenceRefused;
}

int searchEvidenceReply(const Json::Value &reply, VxEvidenceDocInfo *info)
{
    const Json::Value *data = successData(reply);
    if (!data)
        return EvidenceRefused;
    if (!info)
        return EvidenceSucceeded;
    const Json::Value &hash = (*data)["fileHash"];
    info->fileHash = hash.isString() ? QString::fromStdString(hash.asString()) : QString();
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(wholeNumber((*data)["authTime"]), Qt::LocalTime);
    // Times that do not read as a four-digit year stay unknown.
    const int year = when.isValid() ? when.date().year() : 0;
    info->authTime = year >= 1 && year <= 9999 ? when.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
    const Json::Value &userId = (*data)["zelUserId"];
    const std::optional<QString> digits = userId.isNumeric() ? outsidejson::id(userId) : std::nullopt;
    info->zelUserId = digits.value_or(QString::number(wholeNumber(userId)));
    return EvidenceSucceeded;
}
