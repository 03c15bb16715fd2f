/*
 * Runs one blocking HTTP request over a libcurl easy handle that it owns together with its header
 * list. Headers, cookies and limits are collected first; get or post then picks the method, and
 * both hand over to perform, which sets the remaining options, runs the transfer and gathers the
 * codes. The write callback appends the body to a member that nothing here empties, so a second
 * request on the same object would add to the first one's body. A failed transfer is logged
 * without the private parts of its address.
 */
#include "curleasyhandle.h"

#include <QCoreApplication>
#include <QThread>
#include <QUrl>

#include <cstring>
#include <exception>
#include <mutex>

#include "vrtproduct.h"
#include "vxlogger.h"

namespace {

const QString kLogCategory = QStringLiteral("tessmoor");

bool onGuiThread()
{
    // Without an application object no thread counts as the GUI thread, and the short limit does
    // not apply.
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// The address as it may be logged: no user info, query or fragment, which can carry
// account ids, tokens or signatures.
QString loggableUrl(const char *url)
{
    const QUrl parsed(QString::fromUtf8(url));
    if (!parsed.isValid())
        return QStringLiteral("(invalid address)");
    return parsed.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString(QUrl::FullyEncoded);
}

} // namespace

CurlEasyHandle::CurlEasyHandle()
{
    // libcurl's global setup has to come before the first handle; call_once also covers handles
    // first made on several threads at once.
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    m_handle = curl_easy_init();
    if (!m_handle)
        return;
    // Keeps libcurl from using signals for its timeouts, which does not go well with several
    // threads.
    curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
    // Addresses come from deployment files and server answers: only web transfers, also
    // after a redirect (file://, ftp:// and the like are refused by libcurl itself).
    curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Peers are still verified; a CA file named the way OpenSSL's defaults name one
    // (SSL_CERT_FILE) replaces libcurl's built-in bundle.
    const QByteArray caFile = qgetenv("SSL_CERT_FILE");
    if (!caFile.isEmpty())
        curl_easy_setopt(m_handle, CURLOPT_CAINFO, caFile.constData());
    appendHeader("X-ZEL-Client-Version", vrt::info::version().toUtf8().constData());
}

CurlEasyHandle::~CurlEasyHandle()
{
    if (m_headers)
        curl_slist_free_all(m_headers);
    if (m_handle)
        curl_easy_cleanup(m_handle);
}

bool CurlEasyHandle::appendHeader(const char *name, const char *value)
{
    if (!m_handle || !name || !*name)
        return false;
    QByteArray line(name);
    line += ':';
    if (value)
        line += value;
    // A failed append leaves the old list intact and still owned by m_headers, so the member is
    // replaced only after success.
    curl_slist *appended = curl_slist_append(m_headers, line.constData());
    if (!appended)
        return false;
    m_headers = appended;
    return true;
}

bool CurlEasyHandle::setCookie(const char *name, const char *value)
{
    if (!m_handle || !name || !*name)
        return false;
    const QByteArray key(name);
    if (!m_cookies.contains(key))
        m_cookies.insert(key, QByteArray(value ? value : ""));
    return true;
}

QByteArray CurlEasyHandle::cookieString() const
{
    QByteArray text;
    for (auto it = m_cookies.cbegin(); it != m_cookies.cend(); ++it)
        text += it.key() + '=' + it.value() + ';';
    return text;
}

void CurlEasyHandle::setTimeoutSeconds(long seconds)
{
    // libcurl reads 0 as "no limit", so zero and negative values become one second.
    m_timeoutSeconds = qMax(1L, seconds);
}

void CurlEasyHandle::setConnectTimeoutSeconds(long seconds)
{
    m_connectTimeoutSeconds = qMax(1L, seconds);
}

long CurlEasyHandle::timeoutSeconds() const
{
    // Depends on the calling thread at the time of the call: the default 10800 becomes 10 on the
    // GUI thread and stays 10800 on others.
    return onGuiThread() ? qMin(m_timeoutSeconds, kGuiThreadTimeoutSeconds) : m_timeoutSeconds;
}

size_t CurlEasyHandle::onWriteData(char *data, size_t size, size_t count, void *context)
{
    auto *self = static_cast<CurlEasyHandle *>(context);
    const size_t bytes = size * count;
    // The caller is libcurl's C code, which no exception may pass through.
    try {
        self->m_responseBody.append(data, static_cast<int>(bytes));
    } catch (...) {
        return 0; // libcurl ends the transfer with a write error
    }
    return bytes;
}

CurlRequestResult CurlEasyHandle::perform(const char *url, QByteArray *response)
{
    CurlRequestResult result;
    try {
        const long timeout = timeoutSeconds();
        const QByteArray cookies = cookieString();
        bool ready = setOption(CURLOPT_URL, url);
        if (ready && m_headers)
            ready = setOption(CURLOPT_HTTPHEADER, m_headers);
        // The connection limit is cut to the whole limit: with 5 seconds in total, the default of
        // 10 for connecting becomes 5.
        ready = ready && setOption(CURLOPT_TIMEOUT, timeout)
                && setOption(CURLOPT_CONNECTTIMEOUT, qMin(m_connectTimeoutSeconds, timeout));
        if (ready && !cookies.isEmpty())
            ready = setOption(CURLOPT_COOKIE, cookies.constData()); // libcurl copies the text
        // TLS peer and host verification stay at libcurl's verifying defaults.
        ready = ready && setOption(CURLOPT_WRITEFUNCTION, &CurlEasyHandle::onWriteData)
                && setOption(CURLOPT_WRITEDATA, static_cast<void *>(this));
        // curlCode is still -1 here, so get and post log this as a failure too.
        if (!ready)
            return result;

        result.curlCode = curl_easy_perform(m_handle);
        // CURLE_OK only says that the exchange was completed: a 404 page is handed out as well,
        // and the caller has to look at httpCode. After a broken transfer *response stays as it
        // was.
        if (result.curlCode == CURLE_OK && response)
            *response = m_responseBody;
        // Asked for after a failure too, since the status line may have arrived before the
        // transfer broke off.
        long status = 0;
        if (getInfo(CURLINFO_RESPONSE_CODE, &status))
            result.httpCode = status;
    } catch (...) {
        // Nothing may reach the caller; the codes reached so far stand.
    }
    return result;
}

void CurlEasyHandle::logFailure(const char *url, const char *method, const CurlRequestResult &result) const
{
    VxLogger::writeError(kLogCategory, QStringLiteral("url:%1|method:%2|curCode:%3|httpCode:%4")
                                           .arg(loggableUrl(url), QLatin1String(method))
                                           .arg(result.curlCode)
                                           .arg(result.httpCode));
}

CurlRequestResult CurlEasyHandle::get(const char *url, QByteArray *response)
{
    if (!m_handle || !url || !*url || !setOption(CURLOPT_POST, 0L))
        return CurlRequestResult();
    const CurlRequestResult result = perform(url, response);
    if (result.curlCode != CURLE_OK)
        logFailure(url, "get", result);
    return result;
}

CurlRequestResult CurlEasyHandle::post(const char *url, const char *body, qint64 length, QByteArray *response)
{
    if (!m_handle || !url || !*url || !setOption(CURLOPT_POST, 1L))
        return CurlRequestResult();
    // Both branches set the post fields; without them libcurl would take the body from its read
    // callback. It keeps only the pointer to the body, which must stay valid until perform
    // returns. A nonzero length lets the body contain zero bytes.
    if (body) {
        const curl_off_t size = length != 0 ? static_cast<curl_off_t>(length)
                                            : static_cast<curl_off_t>(std::strlen(body));
        if (!setOption(CURLOPT_POSTFIELDS, body) || !setOption(CURLOPT_POSTFIELDSIZE_LARGE, size))
            return CurlRequestResult();
    } else if (!setOption(CURLOPT_POSTFIELDS, "")) {
        return CurlRequestResult();
    }
    const CurlRequestResult result = perform(url, response);
    if (result.curlCode != CURLE_OK)
        logFailure(url, "post", result);
    return result;
}
