#include "service/accountlookups.h"

#include <QCoreApplication>
#include <QHash>
#include <QPair>
#include <QStringList>

#include "core/accounthelpers.h"
#include "core/documentfunctions.h"
#include "ivapplication.h"
#include "service/accountrequests.h"
#include "service/memberitem.h"
#include "vapplication.h"
#include "vcloudaccountservice.h"

namespace {

const char *const kLoginWord = QT_TRANSLATE_NOOP("QObject", "login");

// User id -> (display name, login-type display text); kept for the process.
QHash<QString, QPair<QString, QString>> &displayNameCache()
{
    static QHash<QString, QPair<QString, QString>> cache;
    return cache;
}

} // namespace

bool isCurrentUserMember(const MemberItem &member)
{
    return member.userid == currentUserId();
}

QString loginTypeKey(const QString &userId, bool *hasWechat)
{
    static const QStringList preference = {QStringLiteral("wechat"), QStringLiteral("qq"),
                                           QStringLiteral("email"), QStringLiteral("sina"),
                                           QStringLiteral("dingtalk"), QStringLiteral("xiaomi"),
                                           QStringLiteral("phone")};
    QStringList bound;
    requestBindTypes(userId, &bound);
    if (bound.isEmpty())
        return QString();
    if (hasWechat)
        *hasWechat = bound.contains(preference.first());
    for (const QString &type : preference) {
        if (bound.contains(type))
            return type;
    }
    return QString();
}

bool loginTypeDisplayName(const QString &userId, QString *name, QString *display, bool withLoginWord)
{
    QHash<QString, QPair<QString, QString>> &cache = displayNameCache();
    auto cached = cache.constFind(userId);
    QPair<QString, QString> entry;
    if (cached != cache.constEnd()) {
        entry = cached.value();
    } else {
        QString displayName;
        QString type;
        if (userId == currentUserId()) {
            QString lastUserId;
            QString lastUserName;
            lastLoginRecord(&lastUserId, nullptr, &lastUserName);
            if (lastUserId == userId)
                displayName = lastUserName;
            type = cloudLoginMode(userId);
        }
        if (displayName.isEmpty() || type.isEmpty()) {
            type = loginTypeKey(userId, nullptr);
            if (!userNickname(userId, &displayName))
                return false;
        }
        entry = qMakePair(displayName, loginTypeDisplayText(type));
        cache.insert(userId, entry);
    }
    if (name)
        *name = entry.first;
    if (display)
        *display = QStringLiteral("%1%2").arg(entry.second, withLoginWord ? QCoreApplication::translate("QObject", kLoginWord) : QString());
    return true;
}

bool checkAccountOrPromptSignIn()
{
    VAccountRecord record;
    if (!hostAccountRecord(&record))
        return false;
    if (record.loggedIn != 0)
        return true;
    VApplication *app = VApplication::instance();
    if (VCloudAccountService *service = app ? app->cloudAccountService() : nullptr)
        service->showSignIn(1, QString(), QString());
    return false;
}
