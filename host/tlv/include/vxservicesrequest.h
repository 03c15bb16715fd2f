#pragma once
// One bounded, blocking JSON request to the web services, for the host's synchronous calls.

#include <QByteArray>
#include <QString>

#include <atomic>

struct VxServicesReply
{
    long status = 0;   // HTTP status; 0 when no answer came
    QByteArray body;
    QString error;     // transport or argument error; empty when an answer came

    bool answered() const { return error.isEmpty() && status != 0; }
};

class VxServicesRequest
{
public:
    static constexpr int kDefaultTimeoutMs = 10000;

    // Sends method (GET, POST, PUT) to url with a JSON body (none when empty) and the session
    // cookie "zel_sid" (none when empty). Only http and https addresses are sent; a session id
    // that could break the cookie header is refused. A request under way ends soon after
    // *cancel (when given) turns true.
    static VxServicesReply send(const QByteArray &method, const QString &url, const QByteArray &jsonBody,
                                const QString &sessionId, int timeoutMs = kDefaultTimeoutMs,
                                const std::atomic_bool *cancel = nullptr);
};
