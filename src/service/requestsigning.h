#pragma once
// Signed request headers of the account service: Date, Content-MD5, Content-Type, Authorization.
//
// The scheme tag, access-key id and signing secret are deployment values: group [signing],
// keys "scheme", "key_id" and "secret" of the deployment file, read once per process.

#include <QByteArray>
#include <QDateTime>
#include <QString>

class CurlEasyHandle;

struct RequestSigningCredentials
{
    QString scheme;
    QString keyId;
    QString secret;

    bool isComplete() const { return !scheme.isEmpty() && !keyId.isEmpty() && !secret.isEmpty(); }
};

// The deployment's signing values, read on first use.
const RequestSigningCredentials &requestSigningCredentials();

// "Mon, 5 Jan 2026 08:07:09 GMT" for the current time or the given one, in UTC.
QString rfc1123Date();
QString rfc1123Date(const QDateTime &when);

// Lowercase hex SHA-1 of secret, Content-MD5 text, content type and date.
QString requestSignature(const QString &secret, const QString &contentMd5, const QString &contentType,
                         const QString &date);

// Appends the four signed headers; digestInput is the request path with its query.
// Without complete credentials the Authorization header is left out.
void signRequestHeaders(const QByteArray &digestInput, const QString &contentType, CurlEasyHandle *handle);
