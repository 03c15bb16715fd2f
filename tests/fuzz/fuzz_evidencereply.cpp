// The evidence service's answers as JSON text, judged by the three operations; and the same
// bytes as request fields, whose canonical text and body must stay consistent.

#include <cstddef>
#include <cstdint>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <json/value.h>

#include "dialogs/protection/evidencereplies.h"
#include "dialogs/protection/evidencerequests.h"
#include "fuzzsupport.h"

// Every input takes up to two routes after this one-time start. If the bytes parse as a reply,
// checkReply passes the same value to all three judging functions and compares their verdicts and
// outputs. checkFields then takes the raw bytes as request fields, whether or not they parsed, and
// compares the signed text with the JSON body built from them.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication(fuzz::App::Core);
    return 0;
}

namespace {

void checkReply(const Json::Value &reply)
{
    // A marker value: a refused exchange must leave it untouched.
    QString authNo = QStringLiteral("kept");
    const int exchange = exchangeAuthNoReply(reply, &authNo);
    fuzz::check(exchange == EvidenceSucceeded || exchange == EvidenceRefused, "an exchange result out of range");
    fuzz::check(exchange == EvidenceSucceeded || authNo == QLatin1String("kept"), "a refused exchange wrote");

    const int auth = authEvidenceReply(reply);
    fuzz::check(auth == EvidenceSucceeded || auth == EvidenceRefused, "an authentication result out of range");

    // The state 3 and the flag true are markers as well, since the search must not change them
    // whatever its result.
    VxEvidenceDocInfo info{QStringLiteral("kept"), QStringLiteral("kept"), QStringLiteral("kept"), 3, true};
    const int search = searchEvidenceReply(reply, &info);
    fuzz::check(search == EvidenceSucceeded || search == EvidenceRefused, "a search result out of range");
    fuzz::check(info.state == 3 && info.flag, "the search touched state or flag");
    if (search == EvidenceSucceeded) {
        // \A and \z match the whole string, where "$" would also accept a trailing newline. Twenty
        // digits are enough for 2^64, which is 18446744073709551616.
        static const QRegularExpression decimal(QStringLiteral("\\A-?[0-9]{1,20}\\z"));
        static const QRegularExpression minute(QStringLiteral("\\A[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}\\z"));
        // Ids up to 2^64 in magnitude keep every digit.
        fuzz::check(decimal.match(info.zelUserId).hasMatch(), "an author id that is not decimal");
        fuzz::check(info.authTime.isEmpty() || minute.match(info.authTime).hasMatch(), "a malformed time");
        // Holds in one direction only: the exchange may succeed on a reply that the search
        // refuses.
        fuzz::check(exchange == EvidenceSucceeded, "search and exchange disagree on success");
    } else {
        fuzz::check(info.fileHash == QLatin1String("kept"), "a refused search wrote");
    }
}

void checkFields(const QByteArray &bytes)
{
    QString signFields;
    QString jsonFields;
    if (!evidenceRequestFields(bytes, &signFields, &jsonFields)) {
        fuzz::check(signFields.isEmpty() && jsonFields.isEmpty(), "refused fields left output");
        return;
    }
    const QByteArray body = evidenceRequestBody(EvidenceRequestKind::AuthWithHash, QStringLiteral("00"), jsonFields);
    QJsonParseError error{};
    const QJsonDocument parsed = QJsonDocument::fromJson(body, &error);
    fuzz::check(error.error == QJsonParseError::NoError && parsed.isObject(), "a body that is not a JSON object");
    const QJsonObject object = parsed.object();
    // Every signed part names one member of the body with the same value.
    const QStringList parts = signFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // For "a=1;b=2;" there are two parts, so the body must have three members, one of them outside
    // the signed fields. A repeated name would collapse in the object and break the count.
    fuzz::check(object.size() == parts.size() + 1, "body and signed fields differ in number");
    for (const QString &part : parts) {
        // Splits at the first "=", so a value may contain more: "a=b=c" is the name "a" with the
        // value "b=c". An index of 0 would mean an empty name, -1 no "=" at all.
        const int equals = part.indexOf(QLatin1Char('='));
        fuzz::check(equals > 0, "a signed part without a name");
        fuzz::check(object.value(part.left(equals)).toString() == part.mid(equals + 1), "a signed value not in the body");
    }
    const QByteArray signedText =
        evidenceSignedText(EvidenceRequestKind::AuthWithHash, QString(), signFields, QStringLiteral("00"));
    // The signed text has one more piece than the fields, and each piece ends in ";": two parts
    // give three semicolons.
    fuzz::check(signedText.endsWith(';') && signedText.count(';') == parts.size() + 1, "a malformed signed text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    Json::Value reply;
    if (parseEvidenceReply(bytes, &reply))
        checkReply(reply);
    checkFields(bytes);
    return 0;
}
