/*
 * Answers where an account's avatar file lies and whether it has to be fetched again. The
 * staleness check gets its path through the id check and the folder, then measures the file's age
 * against the limit. Limit and folder are worked out at their first use and kept for the process.
 */
#include "service/avatarcachefiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "vrtdirs.h"
#include "vrtproduct.h"
#include "vrtregistry.h"

namespace {
constexpr int kDefaultOverdueSeconds = 604800;
}

int avatarOverdueSeconds()
{
    static const int seconds = [] {
        std::unique_ptr<QSettings> settings = vrt::registry::userSettings(vrt::organization(), vrt::productName());
        if (!settings)
            return kDefaultOverdueSeconds;
        bool ok = false;
        const int value = settings->value(QStringLiteral("6.0/Common/UserInfo/AvatarOverdue"), kDefaultOverdueSeconds)
                              .toInt(&ok);
        return ok ? value : kDefaultOverdueSeconds;
    }();
    return seconds;
}

QString avatarFolder()
{
    static const QString folder = [] {
        const QString path = vrt::dirs::officeHome() + QDir::separator() + QStringLiteral("avatars") + QDir::separator();
        QDir().mkpath(path);
        return path;
    }();
    return folder;
}

bool isPlainAccountId(const QString &accountId)
{
    // Ids such as "G12" or "../x" fail this pattern, so they do not become part of a path.
    static const QRegularExpression plain(QStringLiteral("^[0-9]{1,20}$"));
    return plain.match(accountId).hasMatch();
}

QString avatarFilePath(const QString &accountId)
{
    return isPlainAccountId(accountId) ? avatarFolder() + accountId : QString();
}

bool isAvatarStale(const QString &accountId)
{
    const QString path = avatarFilePath(accountId);
    const QFileInfo file(path);
    // An id that is not plain has no path and counts as stale.
    if (path.isEmpty() || !file.exists())
        return true;
    return file.lastModified().secsTo(QDateTime::currentDateTime()) >= avatarOverdueSeconds();
}
