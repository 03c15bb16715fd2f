/*
 * Sends one blocking HTTP request through libcurl and returns status, body and error text in a
 * reply. The URL and session id are checked first, so a refused request touches neither the
 * network nor a curl handle. An HTTP error such as 404 still counts as an answer: status is set
 * and error stays empty. Redirects are not followed, so a 3xx status reaches the caller.
 */
#include "vxservicesrequest.h"
#include "tlvtesting.h"

#include <curl/curl.h>

#include <mutex>

#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr long kConnectTimeoutMs = 5000;

size_t appendBody(char *data, size_t size, size_t count, void *userData)
{
    // May run several times for one reply, so it appends; returning any other count than the one
    // received makes libcurl end the transfer with an error.
    static_cast<QByteArray *>(userData)->append(data, static_cast<int>(size * count));
    return size * count;
}

// Ends the transfer once the caller's flag is set.
int checkCancel(void *cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // Non-zero makes curl_easy_perform fail, so a cancelled request comes back with error set and
    // no status.
    return static_cast<const std::atomic_bool *>(cancel)->load() ? 1 : 0;
}

bool isSafeSessionId(const QString &sessionId)
{
    // The set leaves out semicolon and space, which would split the Cookie header the id is put
    // into.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9._~-]{1,256}$"));
    return pattern.match(sessionId).hasMatch();
}

} // namespace

namespace {
std::atomic_int g_timeoutLimitMs{0};
} // namespace

void tlv::testing::setServicesTimeoutMs(int ms)
{
    // 0 means no cap, and negative values are stored as 0 too.
    g_timeoutLimitMs = ms > 0 ? ms : 0;
}

VxServicesReply VxServicesRequest::send(const QByteArray &method, const QString &url, const QByteArray &jsonBody,
                                        const QString &sessionId, int timeoutMs,
                                        const std::atomic_bool *cancel)
{
    VxServicesReply reply;
    const QUrl address(url, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        reply.error = QStringLiteral("not a web address");
        return reply;
    }
    if (!sessionId.isEmpty() && !isSafeSessionId(sessionId)) {
        reply.error = QStringLiteral("the session id is not usable");
        return reply;
    }

    // Requests may start on several threads, and the global set-up must run once before the first
    // handle is made.
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL *curl = curl_easy_init();
    if (!curl) {
        reply.error = QStringLiteral("no HTTP handle");
        return reply;
    }
    const QByteArray target = address.toString(QUrl::FullyEncoded).toUtf8();
    // Latin-1 loses nothing here, since an accepted id is plain ASCII.
    const QByteArray cookie = "zel_sid=" + sessionId.toLatin1();
    curl_slist *headers = curl_slist_append(nullptr, "Accept: application/json");
    if (!jsonBody.isEmpty())
        headers = curl_slist_append(headers, "Content-Type: application/json");

    curl_easy_setopt(curl, CURLOPT_URL, target.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for time-outs, which do not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Peers are verified against the CA file named by SSL_CERT_FILE when set (tests trust the
    // stand-in services' certificate that way), else against libcurl's bundle.
    const QByteArray caFile = qgetenv("SSL_CERT_FILE");
    if (!caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    // The cap only shortens: with a cap of 200, a time-out of 3000 becomes 200 and one of 100
    // stays.
    if (const int limit = g_timeoutLimitMs.load(); limit > 0)
        timeoutMs = qMin(timeoutMs, limit);
    // Connecting gets at most 5 seconds of the total: 20000 gives 5000 to connect, 3000 gives
    // 3000.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, qMin<long>(kConnectTimeoutMs, timeoutMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeoutMs));
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (!jsonBody.isEmpty()) {
        // libcurl keeps only the pointer, so jsonBody must live until the transfer ends. This
        // option also selects POST, while the custom request above still decides the method name
        // sent.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, jsonBody.constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(jsonBody.size()));
    }
    if (!sessionId.isEmpty())
        curl_easy_setopt(curl, CURLOPT_COOKIE, cookie.constData());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    if (cancel) {
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkCancel);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic_bool *>(cancel));
        // Without this libcurl never calls checkCancel.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }

    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    else
        reply.error = QString::fromUtf8(curl_easy_strerror(code));
    // The handle refers to this list without copying it, so it is freed only after the transfer.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return reply;
}
