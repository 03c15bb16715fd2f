#pragma once
// A synchronous HTTP request over one libcurl easy handle: headers, cookies, one GET or POST.

#include <QByteArray>
#include <QMap>

#include <curl/curl.h>

// Outcome of one transfer: libcurl's code (0 success, -1 not set up or broken off) and the
// HTTP status of the last response (0 when none is known).
struct CurlRequestResult
{
    int curlCode = -1;
    long httpCode = 0;
};

// One object serves one request on the thread that made it; it is neither copied nor shared.
class CurlEasyHandle
{
public:
    // Whole-transfer limit for requests made on the GUI thread, which blocks while they run.
    static constexpr long kGuiThreadTimeoutSeconds = 10;
    static constexpr long kDefaultTimeoutSeconds = 10800;
    static constexpr long kConnectTimeoutSeconds = 10;

    CurlEasyHandle();
    ~CurlEasyHandle();
    CurlEasyHandle(const CurlEasyHandle &) = delete;
    CurlEasyHandle &operator=(const CurlEasyHandle &) = delete;

    template<typename T>
    bool setOption(CURLoption option, T value)
    {
        return m_handle && curl_easy_setopt(m_handle, option, value) == CURLE_OK;
    }

    template<typename T>
    bool getInfo(CURLINFO info, T *out)
    {
        return m_handle && out && curl_easy_getinfo(m_handle, info, out) == CURLE_OK;
    }

    // Adds the line "name:value" ("name:" for a null or empty value).
    bool appendHeader(const char *name, const char *value);
    // A name already set keeps its first value.
    bool setCookie(const char *name, const char *value);
    // "a=1;b=2;" in name order; empty without cookies.
    QByteArray cookieString() const;

    CurlRequestResult get(const char *url, QByteArray *response);
    // A zero length takes the body as a zero-terminated text; a null body posts nothing.
    CurlRequestResult post(const char *url, const char *body, qint64 length, QByteArray *response);

    QByteArray responseBody() const { return m_responseBody; }

    // Lowers (or raises) the whole-transfer limit; on the GUI thread it never exceeds
    // kGuiThreadTimeoutSeconds.
    void setTimeoutSeconds(long seconds);
    // The limit a transfer started on the calling thread gets.
    long timeoutSeconds() const;
    // The limit for the connection and the TLS handshake, never more than the whole transfer's.
    void setConnectTimeoutSeconds(long seconds);

private:
    static size_t onWriteData(char *data, size_t size, size_t count, void *context);
    CurlRequestResult perform(const char *url, QByteArray *response);
    void logFailure(const char *url, const char *method, const CurlRequestResult &result) const;

    CURL *m_handle = nullptr;
    curl_slist *m_headers = nullptr;
    QMap<QByteArray, QByteArray> m_cookies;
    QByteArray m_responseBody;
    long m_timeoutSeconds = kDefaultTimeoutSeconds;
    long m_connectTimeoutSeconds = kConnectTimeoutSeconds;
};
