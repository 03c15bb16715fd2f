#include "evidencesigning.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <vector>

namespace zelservices {

namespace {

const char kJsonType[] = "application/json";
const char *const kSignedFields[] = {"securityFileID", "zelUserId", "authNo", "fileType", "archivedFileID"};

bool equalConstantTime(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool holdsSeparator(const std::string &value)
{
    return value.find_first_of(";=") != std::string::npos;
}

} // namespace

bool EvidenceSigning::isComplete() const
{
    static const std::regex tagShape("[A-Z]{2}-[0-9]");
    static const std::regex keyShape("[A-Za-z0-9]{12}");
    return std::regex_match(tag, tagShape) && std::regex_match(key, keyShape);
}

bool readEvidenceSigning(const std::string &path, EvidenceSigning *signing)
{
    const QString file = QString::fromStdString(path);
    if (path.empty() || !QFileInfo::exists(file))
        return false;
    QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return false;
    EvidenceSigning read;
    read.tag = settings.value(QStringLiteral("evidence/tag")).toString().toStdString();
    read.key = settings.value(QStringLiteral("evidence/key")).toString().toStdString();
    if (!read.isComplete())
        return false;
    *signing = read;
    return true;
}

bool writeEvidenceSigning(const std::string &path, const EvidenceSigning &signing)
{
    const QString file = QString::fromStdString(path);
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(QStringLiteral("evidence/tag"), QString::fromStdString(signing.tag));
        settings.setValue(QStringLiteral("evidence/key"), QString::fromStdString(signing.key));
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    // The file holds the signing key: readable by its owner only.
    return QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

EvidenceSigning generateEvidenceSigning()
{
    EvidenceSigning signing;
    unsigned char bytes[3];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("no random bytes");
    signing.tag = {char('A' + bytes[0] % 26), char('A' + bytes[1] % 26), '-', char('0' + bytes[2] % 10)};
    signing.key = randomAlphanumeric(12);
    return signing;
}

bool evidenceBodySignedText(const Json::Value &body, std::string *text)
{
    if (!body.isObject() || !body["fileHash"].isString())
        return false;
    std::vector<std::string> parts;
    const std::string hash = body["fileHash"].asString();
    if (holdsSeparator(hash))
        return false;
    parts.push_back("fileHash=" + hash);
    for (const char *name : kSignedFields) {
        const Json::Value &member = body[name];
        if (!member.isString() || member.asString().empty())
            continue;
        if (holdsSeparator(member.asString()))
            return false;
        parts.push_back(std::string(name) + "=" + member.asString());
    }
    std::sort(parts.begin(), parts.end());
    text->clear();
    for (const std::string &part : parts)
        *text += part + ";";
    return true;
}

SignatureCheck checkEvidenceSignature(const EvidenceSigning &signing, const EvidenceRequestHeaders &headers,
                                      const std::string &signedText, std::time_t now, long allowedSkewSeconds)
{
    if (headers.authorization.empty() || headers.date.empty())
        return SignatureCheck::MissingHeaders;
    const std::string prefix = signing.tag + ":";
    if (headers.authorization.compare(0, prefix.size(), prefix) != 0)
        return SignatureCheck::WrongScheme;
    if (headers.contentType != kJsonType || headers.origin != "pc")
        return SignatureCheck::MissingHeaders;
    const std::string expectedMd5 = signedText.empty() ? std::string() : md5Hex(signedText);
    if (headers.contentMd5 != expectedMd5)
        return SignatureCheck::DigestMismatch;
    std::time_t sent = 0;
    if (!parseRfc1123Date(headers.date, &sent))
        return SignatureCheck::BadDate;
    const long skew = static_cast<long>(now > sent ? now - sent : sent - now);
    if (skew > allowedSkewSeconds)
        return SignatureCheck::StaleDate;
    const std::string expected = sha1Hex(signing.key + headers.contentMd5 + kJsonType + headers.date);
    if (!equalConstantTime(headers.authorization.substr(prefix.size()), expected))
        return SignatureCheck::BadSignature;
    return SignatureCheck::Valid;
}

} // namespace zelservices
