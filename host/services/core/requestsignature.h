#pragma once

#include <ctime>
#include <string>

namespace zelservices {

// Signing values shared by the services and the clients that call them.
struct SigningSettings
{
    std::string scheme;
    std::string keyId;
    std::string secret;

    bool isComplete() const { return !scheme.empty() && !keyId.empty() && !secret.empty(); }
};

// The headers of one signed request as the server received them.
struct SignedHeaders
{
    std::string date;
    std::string contentMd5;
    std::string contentType;
    std::string authorization;
};

enum class SignatureCheck {
    Valid,
    MissingHeaders,
    WrongScheme,
    UnknownKey,
    DigestMismatch,
    BadDate,
    StaleDate,
    BadSignature,
};

std::string md5Hex(const std::string &bytes);
std::string sha1Hex(const std::string &bytes);
std::string sha256Hex(const std::string &bytes);

// "Mon, 5 Jan 2026 08:07:09 GMT" for the given UTC time.
std::string rfc1123Date(std::time_t when);
// Parses the text written by rfc1123Date; false for anything else.
bool parseRfc1123Date(const std::string &text, std::time_t *when);

// SHA-1 over secret, Content-MD5 text, content type and date, in lowercase hex.
std::string requestSignature(const std::string &secret, const std::string &contentMd5,
                             const std::string &contentType, const std::string &date);

// Rebuilds the signature of a request whose digest input is `digestInput`
// (its path with the query) and compares it with the one it carries.
SignatureCheck checkSignedRequest(const SigningSettings &settings, const SignedHeaders &headers,
                                  const std::string &digestInput, std::time_t now,
                                  long allowedSkewSeconds);

const char *signatureCheckText(SignatureCheck check);

// PBKDF2-HMAC-SHA256 of a password with a hex salt, in lowercase hex.
std::string pbkdf2Sha256Hex(const std::string &password, const std::string &saltHex, int iterations);

// Random text of letters and digits from the system's secure generator.
std::string randomAlphanumeric(std::size_t length);
// Random bytes written as lowercase hex (2 * byteCount characters).
std::string randomHex(std::size_t byteCount);

} // namespace zelservices
