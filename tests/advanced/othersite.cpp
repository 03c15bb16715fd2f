/*
 * Runs a small HTTP server on a thread of its own for tests that need a second web site. start()
 * installs the handlers, binds the address and then starts the listening thread, so baseUrl()
 * holds a usable port once start() has returned true. The handlers run on the server's threads and
 * append each request they match to one list, which a mutex guards against the test thread.
 * count() and cookies() work on copies of that list taken through requests(), splitting every
 * entry at its first tab.
 */
#include "othersite.h"

#include <httplib.h>

#include <QDir>
#include <QFile>

#include <mutex>
#include <thread>

struct OtherSite::Private
{
    httplib::Server server;
    std::thread thread;
    QString host;
    int port = -1;
    mutable std::mutex mutex;
    QStringList requests;
};

OtherSite::OtherSite()
    : d(new Private)
{
}

OtherSite::~OtherSite()
{
    // stop() makes the listening call return; joining before it would block for ever.
    d->server.stop();
    if (d->thread.joinable())
        d->thread.join();
}

bool OtherSite::start(const QString &host, int port)
{
    const QString pages = qEnvironmentVariable("CORVANE_SOURCE_DIR") + QStringLiteral("/host/services/pages");
    // The pattern takes one folder and one file name, so /webdlg/index.html matches while a deeper
    // path or a second dot does not. A path it refuses is not recorded.
    d->server.Get(R"(/([a-z_]+)/([A-Za-z0-9_-]+\.(html|js|css)))", [this, pages](const httplib::Request &request,
                                                                               httplib::Response &response) {
        {
            std::lock_guard<std::mutex> lock(d->mutex);
            d->requests.append(QString::fromStdString(request.path) + QLatin1Char('\t')
                               + QString::fromStdString(request.get_header_value("Cookie")));
        }
        QFile file(pages + QString::fromStdString(request.path));
        if (!file.open(QIODevice::ReadOnly)) {
            // The request is already in the list, so count() includes pages that do not exist.
            response.status = 404;
            return;
        }
        const QString path = QString::fromStdString(request.path);
        const char *type = path.endsWith(QLatin1String(".html")) ? "text/html"
                           : path.endsWith(QLatin1String(".css")) ? "text/css"
                                                                  : "application/javascript";
        response.set_content(file.readAll().toStdString(), type);
    });
    d->server.Post("/pagekit/report", [this](const httplib::Request &request, httplib::Response &response) {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->requests.append(QString::fromStdString(request.path) + QLatin1Char('\t')
                           + QString::fromStdString(request.get_header_value("Cookie")));
        response.set_content("{}", "application/json");
    });
    d->host = host;
    if (port == 0) {
        d->port = d->server.bind_to_any_port(host.toStdString());
    } else if (d->server.bind_to_port(host.toStdString(), port)) {
        d->port = port;
    }
    // A failed bind leaves a negative port, and no thread is started.
    if (d->port <= 0)
        return false;
    d->thread = std::thread([this] { d->server.listen_after_bind(); });
    return true;
}

QString OtherSite::baseUrl() const
{
    return QStringLiteral("http://%1:%2").arg(d->host).arg(d->port);
}

QStringList OtherSite::requests() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->requests;
}

int OtherSite::count(const QString &path) const
{
    int n = 0;
    for (const QString &entry : requests())
        n += entry.section(QLatin1Char('\t'), 0, 0) == path;
    return n;
}

QString OtherSite::cookies() const
{
    QStringList found;
    for (const QString &entry : requests()) {
        // Everything after the first tab is taken, so a tab inside the header survives.
        const QString cookie = entry.section(QLatin1Char('\t'), 1);
        if (!cookie.isEmpty())
            found.append(cookie);
    }
    return found.join(QStringLiteral("; "));
}
