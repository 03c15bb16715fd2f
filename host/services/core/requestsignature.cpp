/*
 * Computes digests, signs and checks requests, derives password hashes and draws random text, all
 * on top of OpenSSL. The check rebuilds the signature from the received headers with the same
 * function a client can use to sign, so both ends agree on the order of the parts. Digest and
 * random failures throw, while a failed password derivation returns empty text that the caller
 * must test.
 */
#include "requestsignature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdio>
#include <cstring>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace zelservices {

namespace {

std::string toHex(const unsigned char *bytes, std::size_t length)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (std::size_t i = 0; i < length; ++i) {
        hex.push_back(digits[bytes[i] >> 4]);
        hex.push_back(digits[bytes[i] & 0x0f]);
    }
    return hex;
}

std::string digestHex(const EVP_MD *md, const std::string &bytes)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), out, &length, md, nullptr) != 1)
        throw std::runtime_error("digest failed");
    return toHex(out, length);
}

const char *const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char *const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Only texts of equal length reach CRYPTO_memcmp, whose running time does not depend on where they
// differ.
bool equalConstantTime(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

std::string md5Hex(const std::string &bytes) { return digestHex(EVP_md5(), bytes); }
std::string sha1Hex(const std::string &bytes) { return digestHex(EVP_sha1(), bytes); }
std::string sha256Hex(const std::string &bytes) { return digestHex(EVP_sha256(), bytes); }

// The names come from fixed English tables and not from the locale. The day has no leading zero,
// which parseRfc1123Date relies on when it compares texts.
std::string rfc1123Date(std::time_t when)
{
    std::tm tm {};
    gmtime_r(&when, &tm);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s, %d %s %04d %02d:%02d:%02d GMT", kWeekdays[tm.tm_wday],
                  tm.tm_mday, kMonths[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min,
                  tm.tm_sec);
    return buffer;
}

bool parseRfc1123Date(const std::string &text, std::time_t *when)
{
    std::tm tm {};
    std::istringstream in(text);
    // The classic locale makes %a and %b read English names whatever the global locale is.
    in.imbue(std::locale::classic());
    in >> std::get_time(&tm, "%a, %d %b %Y %H:%M:%S GMT");
    if (in.fail())
        return false;
    in >> std::ws;
    if (!in.eof())
        return false;
    // timegm ignores the weekday and carries over days such as 31 Feb, so writing the result again
    // finds both. "Tue, 5 Jan 2026 ..." comes back with "Mon" and is refused, as is "05" for the
    // day.
    const std::time_t parsed = timegm(&tm);
    // The text must be exactly what the client writes for that moment.
    if (parsed == static_cast<std::time_t>(-1) || rfc1123Date(parsed) != text)
        return false;
    *when = parsed;
    return true;
}

// The parts are joined without separators, so their order and exact text must be the same on both
// ends.
std::string requestSignature(const std::string &secret, const std::string &contentMd5,
                             const std::string &contentType, const std::string &date)
{
    return sha1Hex(secret + contentMd5 + contentType + date);
}

// The first check that fails decides the result; the signature comes last, once key, digest and
// date have passed.
SignatureCheck checkSignedRequest(const SigningSettings &settings, const SignedHeaders &headers,
                                  const std::string &digestInput, std::time_t now,
                                  long allowedSkewSeconds)
{
    if (headers.authorization.empty() || headers.date.empty())
        return SignatureCheck::MissingHeaders;
    if (headers.authorization.compare(0, settings.scheme.size(), settings.scheme) != 0)
        return SignatureCheck::WrongScheme;
    // The credential starts right after the scheme, so settings.scheme must include any space that
    // follows it in the header.
    const std::string credential = headers.authorization.substr(settings.scheme.size());
    // The last colon divides the two parts, so a key id may itself contain colons; the hex
    // signature has none.
    const std::size_t colon = credential.rfind(':');
    if (colon == std::string::npos)
        return SignatureCheck::MissingHeaders;
    if (!equalConstantTime(credential.substr(0, colon), settings.keyId))
        return SignatureCheck::UnknownKey;
    // A request with empty digest input must carry an empty Content-MD5, not the MD5 of empty
    // text.
    const std::string expectedMd5 = digestInput.empty() ? std::string() : md5Hex(digestInput);
    if (headers.contentMd5 != expectedMd5)
        return SignatureCheck::DigestMismatch;
    std::time_t sent = 0;
    if (!parseRfc1123Date(headers.date, &sent))
        return SignatureCheck::BadDate;
    // Clocks may differ either way, and the limit itself still passes: with 300 allowed, 300 is
    // accepted and 301 is stale.
    const long skew = static_cast<long>(now > sent ? now - sent : sent - now);
    if (skew > allowedSkewSeconds)
        return SignatureCheck::StaleDate;
    // The client falls back to "text" when it has no content type.
    const std::string contentType = headers.contentType.empty() ? "text" : headers.contentType;
    const std::string expected =
        requestSignature(settings.secret, headers.contentMd5, contentType, headers.date);
    if (!equalConstantTime(credential.substr(colon + 1), expected))
        return SignatureCheck::BadSignature;
    return SignatureCheck::Valid;
}

const char *signatureCheckText(SignatureCheck check)
{
    switch (check) {
    case SignatureCheck::Valid: return "valid";
    case SignatureCheck::MissingHeaders: return "missingSignature";
    case SignatureCheck::WrongScheme: return "wrongScheme";
    case SignatureCheck::UnknownKey: return "unknownAccessKey";
    case SignatureCheck::DigestMismatch: return "contentMd5Mismatch";
    case SignatureCheck::BadDate: return "badDate";
    case SignatureCheck::StaleDate: return "staleDate";
    case SignatureCheck::BadSignature: return "badSignature";
    }
    return "invalid";
}

// The salt's hex characters are used as they are and not decoded, so "00ff" is a salt of four
// bytes. Stored hashes must be made the same way.
std::string pbkdf2Sha256Hex(const std::string &password, const std::string &saltHex, int iterations)
{
    unsigned char out[32];
    if (iterations < 1
        || PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                             reinterpret_cast<const unsigned char *>(saltHex.data()),
                             static_cast<int>(saltHex.size()), iterations, EVP_sha256(),
                             sizeof out, out) != 1)
        return std::string();
    return toHex(out, sizeof out);
}

std::string randomAlphanumeric(std::size_t length)
{
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const std::size_t alphabetSize = sizeof alphabet - 1; // 62
    std::string out;
    out.reserve(length);
    // 248 is 4 * 62, so each letter has four byte values. With the 8 values above it the first 8
    // letters would have five.
    while (out.size() < length) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1)
            throw std::runtime_error("no random bytes");
        // Reject the top of the range so that every letter is equally likely.
        if (byte < 248)
            out.push_back(alphabet[byte % alphabetSize]);
    }
    return out;
}

std::string randomHex(std::size_t byteCount)
{
    std::vector<unsigned char> bytes(byteCount);
    // With a count of 0 no bytes are drawn and the result is empty text.
    if (byteCount && RAND_bytes(bytes.data(), static_cast<int>(byteCount)) != 1)
        throw std::runtime_error("no random bytes");
    return toHex(bytes.data(), bytes.size());
}

} // namespace zelservices
