#include "dialogs/protection/evidencereplies.h"

#include <QDateTime>

#include <json/value.h>

#include <cmath>

namespace {

constexpr int kCodeSuccess = 2000;
constexpr int kCodeAlreadyRegistered = 2001;

// The reply's "code" when it is a JSON integer literal; -1 otherwise.
qint64 replyCode(const Json::Value &reply)
{
    if (!reply.isObject())
        return -1;
    const Json::Value &code = reply["code"];
    if (code.type() == Json::intValue)
        return code.asInt64();
    if (code.type() == Json::uintValue && code.isInt64())
        return code.asInt64();
    return -1;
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
    if (value.isInt64())
        return value.asInt64();
    if (value.type() == Json::realValue) {
        const double real = std::trunc(value.asDouble());
        // 2^63 is exactly representable; anything at or beyond it does not fit.
        if (std::isfinite(real) && real >= -9223372036854775808.0 && real < 9223372036854775808.0)
            return static_cast<qint64>(real);
    }
    return 0;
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
    info->zelUserId = QString::number(wholeNumber((*data)["zelUserId"]));
    return EvidenceSucceeded;
}
