// Display records of the bubbles as the settings hold them: any text under the record keys
// leaves each update with a well-formed entry for the user and the other users' entries as
// they were.

#include <cstddef>
#include <cstdint>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "core/vxcorvanesettings.h"
#include "fuzzsupport.h"
#include "tips/bubbledisplayrecords.h"
#include "vhostcore.h"

namespace {

const QString kUser = QStringLiteral("1001");

QJsonObject readRecord(const QString &key)
{
    const QJsonDocument document = QJsonDocument::fromJson(VxCorvaneSettings().value(key).toString().toUtf8());
    return document.isObject() ? document.object() : QJsonObject();
}

// The record as it reads once written back by the JSON library: integers past 2^53 come
// back rounded, which is the library's doing, not the records'.
QJsonObject rewritten(const QJsonObject &record)
{
    return QJsonDocument::fromJson(QJsonDocument(record).toJson(QJsonDocument::Compact)).object();
}

bool isEntry(const QJsonValue &value)
{
    static const QRegularExpression entry(QStringLiteral("^-?\\d+-\\d+$"));
    return value.isString() && entry.match(value.toString()).hasMatch();
}

// Every member of `before` except the user's is in `after` unchanged.
void checkOthersKept(const QJsonObject &before, const QJsonObject &after, const QString &user)
{
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (it.key() != user)
            fuzz::check(after.value(it.key()) == it.value(), "another user's entry changed");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool started = false;
    if (!started) {
        fuzz::startApplication(fuzz::App::Host);
        VHostCore::instance()->signIn(kUser, QStringLiteral("fuzz"));
        started = true;
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const QString docKey = QStringLiteral("doc_protection_bubble_conf");
    const QString cvtKey = QStringLiteral("account_encryption_cvt_v2");

    VxCorvaneSettings().setValue(docKey, text);
    const QJsonObject before = rewritten(readRecord(docKey));
    shouldShowDocProtectionBubble();
    fuzz::check(readRecord(docKey).contains(kUser), "the decision left the user without entry");
    postponeDocProtectionBubble();
    recordDocProtectionBubbleShown(false);
    const QJsonObject after = readRecord(docKey);
    fuzz::check(isEntry(after.value(kUser)), "a counted showing left no usable entry");
    checkOthersKept(before, after, kUser);

    VxCorvaneSettings().setValue(cvtKey, text);
    const QJsonObject cvtBefore = rewritten(readRecord(cvtKey));
    ensureCvtPasswordDocRecord();
    recordCvtPwdDocPrompt(QStringLiteral("other-key"), true, true);
    const QJsonObject cvtAfter = readRecord(cvtKey);
    fuzz::check(isEntry(cvtAfter.value(QStringLiteral("other-key"))), "the answer left no usable entry");
    fuzz::check(cvtAfter.contains(kUser), "the conversion record lost the user");
    checkOthersKept(cvtBefore, cvtAfter, QStringLiteral("other-key"));
    return 0;
}
