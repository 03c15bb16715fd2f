#include "dialogs/protection/evidencerequests.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QUrl>

#include <json/writer.h>
#include <openssl/evp.h>

#include <algorithm>
#include <atomic>

#include "core/exportjson.h"
#include "core/webaddresses.h"
#include "service/curleasyhandle.h"
#include "service/requestsigning.h"
#include "vrtauth.h"
#include "vxlogger.h"

namespace {

const QString kLogCategory = QStringLiteral("corvane");
const QByteArray kContentType = QByteArrayLiteral("application/json");
const QByteArray kOrigin = QByteArrayLiteral("pc");

// The members that take part in signing, in the order they are signed and sent.
const char *const kFieldNames[] = {"securityFileID", "zelUserId", "authNo", "fileType", "archivedFileID"};

QString jsonString(const std::string &text)
{
    static const Json::StreamWriterBuilder writer = [] {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        builder["emitUTF8"] = true;
        return builder;
    }();
    return QString::fromStdString(Json::writeString(writer, Json::Value(text)));
}

QString jsonMember(const QString &name, const QString &value)
{
    return jsonString(name.toStdString()) + QLatin1Char(':') + jsonString(value.toStdString());
}

bool isKnownKind(int kind)
{
    return kind >= static_cast<int>(EvidenceRequestKind::Plain) && kind <= static_cast<int>(EvidenceRequestKind::PostFields);
}

bool isPostKind(EvidenceRequestKind kind)
{
    return kind == EvidenceRequestKind::AuthWithHash || kind == EvidenceRequestKind::PostFields;
}

// The parts "name=value" sorted by their UTF-16 code units, each followed by ";".
QString sortedFieldList(const QString &fields)
{
    QStringList parts = fields.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    std::sort(parts.begin(), parts.end());
    QString text;
    // The text always ends in ";": its one empty part sorts first and is dropped.
    for (int i = 1; i < parts.size(); ++i)
        text += parts.at(i) + QLatin1Char(';');
    return text;
}

// Bounded parsing that never throws; comments are allowed.
bool parseJsonText(const QByteArray &text, Json::Value *value)
{
    return parseExportJsonValue(text.toStdString(), value);
}

} // namespace

bool EvidenceSigningSettings::isComplete() const
{
    static const QRegularExpression tagShape(QStringLiteral("\\A[A-Z]{2}-[0-9]\\z"));
    static const QRegularExpression keyShape(QStringLiteral("\\A[A-Za-z0-9]{12}\\z"));
    return tagShape.match(tag).hasMatch() && keyShape.match(key).hasMatch();
}

const EvidenceSigningSettings &evidenceSigningSettings()
{
    static const EvidenceSigningSettings settings = [] {
        QSettings file(corvane::deploymentFilePath(), QSettings::IniFormat);
        file.beginGroup(QStringLiteral("evidence"));
        EvidenceSigningSettings read;
        read.tag = file.value(QStringLiteral("tag")).toString();
        read.key = file.value(QStringLiteral("key")).toString();
        if (!read.isComplete()) {
            VxLogger::writeWarning(kLogCategory, QStringLiteral("no usable evidence signing values deployed"));
            read = EvidenceSigningSettings();
        }
        return read;
    }();
    return settings;
}

QString evidenceServiceBase()
{
    // The installation's string, read on the first request and kept for the process.
    static const QString base = [] {
        const QString text = vrt::auth::getStringInfo(QStringLiteral("Server/DocAuthenticateServer")).trimmed();
        const QUrl url(text, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || url.host().isEmpty()
            || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
            if (!text.isEmpty())
                VxLogger::writeWarning(kLogCategory, QStringLiteral("unusable evidence service address: %1").arg(text));
            return QString();
        }
        QUrl base;
        base.setScheme(scheme);
        base.setHost(url.host());
        base.setPort(url.port());
        return base.toString(QUrl::FullyEncoded);
    }();
    return base;
}

QString sm3Hex(const QByteArray &data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.constData(), static_cast<size_t>(data.size()), digest, &length, EVP_sm3(), nullptr) != 1
        || length != 32) {
        VxLogger::writeError(kLogCategory, QStringLiteral("SM3 digest not available"));
        return QString();
    }
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), 32).toHex());
}

QString evidenceDateText()
{
    return rfc1123Date();
}

bool evidenceRequestFields(const QByteArray &bodyJson, QString *signFields, QString *jsonFields)
{
    QString sign;
    QStringList members;
    Json::Value body;
    if (parseJsonText(bodyJson, &body) && body.isObject()) {
        for (const char *name : kFieldNames) {
            const Json::Value &member = body[name];
            if (!member.isString())
                continue;
            const QString value = QString::fromStdString(member.asString());
            if (value.isEmpty())
                continue;
            // ";" and "=" would make the signed text ambiguous; "%" cannot.
            if (value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('='))) {
                if (signFields)
                    signFields->clear();
                if (jsonFields)
                    jsonFields->clear();
                return false;
            }
            sign += QStringLiteral("%1=%2;").arg(QLatin1String(name), value);
            members.append(jsonMember(QLatin1String(name), value));
        }
    }
    if (signFields)
        *signFields = sign;
    if (jsonFields)
        *jsonFields = members.join(QLatin1Char(','));
    return true;
}

QByteArray evidenceSignedText(EvidenceRequestKind kind, const QString &path, const QString &signFields,
                              const QString &fileHash)
{
    switch (kind) {
    case EvidenceRequestKind::Plain:
    case EvidenceRequestKind::ExchangeAuthNo:
    case EvidenceRequestKind::Search:
        // The ids in the path are signed as they are, not as they are sent.
        return QUrl::fromPercentEncoding(path.toUtf8()).toUtf8();
    case EvidenceRequestKind::AuthWithHash:
        return sortedFieldList(QStringLiteral("fileHash=%1;%2").arg(fileHash, signFields)).toUtf8();
    case EvidenceRequestKind::PostFields:
        return sortedFieldList(signFields).toUtf8();
    }
    return QByteArray();
}

QByteArray evidenceRequestBody(EvidenceRequestKind kind, const QString &fileHash, const QString &jsonFields)
{
    QStringList members;
    if (kind == EvidenceRequestKind::AuthWithHash)
        members.append(jsonMember(QStringLiteral("fileHash"), fileHash));
    else if (kind != EvidenceRequestKind::PostFields)
        return QByteArray();
    if (!jsonFields.isEmpty())
        members.append(jsonFields);
    return (QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}')).toUtf8();
}

EvidenceHeaders evidenceSignedHeaders(const QByteArray &signInput, const EvidenceSigningSettings &signing,
                                      const QString &date)
{
    // The MD5 of nothing is not computed: an empty input leaves the value empty.
    const QByteArray contentMd5 =
        signInput.isEmpty() ? QByteArray() : QCryptographicHash::hash(signInput, QCryptographicHash::Md5).toHex();
    const QByteArray dateText = date.toUtf8();
    const QByteArray signature =
        QCryptographicHash::hash(signing.key.toUtf8() + contentMd5 + kContentType + dateText, QCryptographicHash::Sha1)
            .toHex();
    return {
        {QByteArrayLiteral("Content-MD5"), contentMd5},
        {QByteArrayLiteral("Content-Type"), kContentType},
        {QByteArrayLiteral("Date"), dateText},
        {QByteArrayLiteral("Authorization"), signing.tag.toUtf8() + ':' + signature},
        {QByteArrayLiteral("Origin"), kOrigin},
    };
}

bool signEvidenceRequest(const QByteArray &signInput, CurlEasyHandle &handle)
{
    const EvidenceSigningSettings &signing = evidenceSigningSettings();
    if (!signing.isComplete())
        return false;
    const EvidenceHeaders headers = evidenceSignedHeaders(signInput, signing, evidenceDateText());
    for (const auto &header : headers) {
        // "Name: value" on the wire.
        if (!handle.appendHeader(header.first.constData(), (' ' + header.second).constData()))
            return false;
    }
    return true;
}

namespace {
std::atomic<long> s_requestTimeoutSeconds{0};
} // namespace

void setEvidenceRequestTimeoutSeconds(long seconds)
{
    s_requestTimeoutSeconds = qMax(0L, seconds);
}

long evidenceRequestTimeoutSeconds()
{
    const long seconds = s_requestTimeoutSeconds;
    return seconds > 0 ? seconds : kEvidenceRequestTimeoutSeconds;
}

bool parseEvidenceReply(const QByteArray &body, Json::Value *reply)
{
    return reply && parseJsonText(body, reply);
}

bool requestDocAuthenticateServer(const QByteArray &bodyJson, Json::Value *reply, const QString &path, int kind,
                                  const QByteArray *data)
{
    if (reply)
        *reply = Json::Value();
    if (!reply || !isKnownKind(kind))
        return false;
    const auto requestKind = static_cast<EvidenceRequestKind>(kind);
    const QString base = evidenceServiceBase();
    if (base.isEmpty()) {
        VxLogger::writeWarning(kLogCategory, QStringLiteral("no evidence service deployed"));
        return false;
    }
    const QByteArray address = (base + path).toUtf8();

    QString signFields;
    QString jsonFields;
    if (!bodyJson.isEmpty() && !evidenceRequestFields(bodyJson, &signFields, &jsonFields)) {
        VxLogger::writeWarning(kLogCategory, QStringLiteral("evidence request refused: a field holds ';' or '='"));
        return false;
    }
    const QString fileHash =
        requestKind == EvidenceRequestKind::AuthWithHash ? sm3Hex(data ? *data : QByteArray()) : QString();
    if (requestKind == EvidenceRequestKind::AuthWithHash && fileHash.isEmpty())
        return false;

    QByteArray answer;
    // The handle's set-up and the signing allocate (and the handle's one-time initialisation
    // may fail with a system error); the answer is read below, outside this guard.
    try {
        CurlEasyHandle handle;
        handle.setTimeoutSeconds(evidenceRequestTimeoutSeconds());
        if (!signEvidenceRequest(evidenceSignedText(requestKind, path, signFields, fileHash), handle))
            return false;
        CurlRequestResult result;
        if (isPostKind(requestKind)) {
            const QByteArray body = evidenceRequestBody(requestKind, fileHash, jsonFields);
            result = handle.post(address.constData(), body.constData(), body.size(), &answer);
        } else {
            result = handle.get(address.constData(), &answer);
        }
        if (result.curlCode != CURLE_OK)
            return false;
    } catch (const std::exception &) {
        return false;
    }
    return parseEvidenceReply(answer, reply);
}

bool requestExchangeAuthNo(const QString &path, Json::Value *reply)
{
    return requestDocAuthenticateServer(QByteArray(), reply, path, static_cast<int>(EvidenceRequestKind::ExchangeAuthNo),
                                        nullptr);
}

bool requestSearchEvidence(const QString &path, Json::Value *reply)
{
    return requestDocAuthenticateServer(QByteArray(), reply, path, static_cast<int>(EvidenceRequestKind::Search),
                                        nullptr);
}

bool requestAuthEvidence(const QString &path, const QByteArray *data, const QString &body, Json::Value *reply)
{
    return requestDocAuthenticateServer(body.toUtf8(), reply, path, static_cast<int>(EvidenceRequestKind::AuthWithHash),
                                        data);
}
