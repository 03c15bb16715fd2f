#pragma once
// A web site that is not the rights server: serves the fixture pages on a loopback address
// of its own (127.0.0.2, or another port of 127.0.0.1) and records the cookies it is sent.

#include <QString>
#include <QStringList>

#include <memory>

class OtherSite
{
public:
    OtherSite();
    ~OtherSite();
    OtherSite(const OtherSite &) = delete;
    OtherSite &operator=(const OtherSite &) = delete;

    // Binds host on port (0: a free one) and serves; false when it cannot.
    bool start(const QString &host, int port = 0);
    QString baseUrl() const;

    // "path<TAB>Cookie header" of every request so far, oldest first.
    QStringList requests() const;
    // Requests whose path is path.
    int count(const QString &path) const;
    // Every Cookie header received, joined; empty when none carried one.
    QString cookies() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
