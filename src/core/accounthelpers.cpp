#include "accounthelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QSettings>
#include <QStringList>

#include <sys/vfs.h>

#include <memory>

#include "documentfunctions.h"
#include "ivapplication.h"
#include "vapplication.h"
#include "vcloudaccountservice.h"
#include "vrtdirs.h"
#include "vrtregistry.h"
#include "vxcorvanesettings.h"
#include "vxpluginssettings.h"
#include "vzeluserinfo.h"

namespace {

VCloudAccountService *cloudAccountService()
{
    VApplication *app = VApplication::instance();
    return app ? app->cloudAccountService() : nullptr;
}

// A fresh record from the cloud-account service; false without the service.
bool readUserInfo(VZELUserInfo *info)
{
    VCloudAccountService *service = cloudAccountService();
    if (!service)
        return false;
    service->userInfo(info);
    return true;
}

QString translated(const char *sourceWord)
{
    return QCoreApplication::translate("QObject", sourceWord);
}

struct LoginTypePrefix
{
    const char *prefix;
    const char *word;
};

// Source words of the display texts; tr() is called at display time.
const char *const kQq = QT_TRANSLATE_NOOP("QObject", "qq");
const char *const kWechat = QT_TRANSLATE_NOOP("QObject", "wechat");
const char *const kEmail = QT_TRANSLATE_NOOP("QObject", "email");
const char *const kWeibo = QT_TRANSLATE_NOOP("QObject", "weibo");
const char *const kDing = QT_TRANSLATE_NOOP("QObject", "ding");
const char *const kXiaomi = QT_TRANSLATE_NOOP("QObject", "xiaomi");
const char *const kPhone = QT_TRANSLATE_NOOP("QObject", "phone");
const char *const kCompany = QT_TRANSLATE_NOOP("QObject", "company");
const char *const kZel = QT_TRANSLATE_NOOP("QObject", "zel");
const char *const kSchool = QT_TRANSLATE_NOOP("QObject", "school");
const char *const kHuawei = QT_TRANSLATE_NOOP("QObject", "huawei");

const char *loginTypeSourceWord(const QString &loginType)
{
    static const QHash<QString, const char *> exact = {
        {QStringLiteral("qq_login_type"), kQq},
        {QStringLiteral("qq"), kQq},
        {QStringLiteral("wechat_login_type"), kWechat},
        {QStringLiteral("wechat"), kWechat},
        {QStringLiteral("schoolmail_login_type"), kEmail},
        {QStringLiteral("email"), kEmail},
        {QStringLiteral("weibo_login_type"), kWeibo},
        {QStringLiteral("sina"), kWeibo},
        {QStringLiteral("ding_login_type"), kDing},
        {QStringLiteral("dingtalk"), kDing},
        {QStringLiteral("xiaomi_login_type"), kXiaomi},
        {QStringLiteral("xiaomi"), kXiaomi},
        {QStringLiteral("phone"), kPhone},
        {QStringLiteral("company_login_type"), kCompany},
        {QStringLiteral("zelaccount_login_type"), kZel},
    };
    // Account ids of the other login providers, tested in this order.
    static const LoginTypePrefix prefixes[] = {
        {"qq:", kQq},           {"wechat:", kWechat},   {"xiaomi:", kXiaomi},
        {"sina:", kWeibo},      {"dingtalk:", kDing},   {"phone:", kPhone},
        {"email:", kEmail},     {"coremailedu:", kSchool}, {"huawei:", kHuawei},
    };
    if (const char *word = exact.value(loginType, nullptr))
        return word;
    for (const LoginTypePrefix &entry : prefixes) {
        if (loginType.startsWith(QLatin1String(entry.prefix)))
            return entry.word;
    }
    return nullptr;
}

QString cloudClientConfigPath()
{
    return vrt::dirs::localLumivardHome() + QStringLiteral("/ZEL Cloud Files/userdata/fala/config.ini");
}

} // namespace

QString currentUserName()
{
    VZELUserInfo info;
    return readUserInfo(&info) ? info.userName() : QString();
}

QString currentCompanyId()
{
    VZELUserInfo info;
    return readUserInfo(&info) ? info.companyID() : QStringLiteral("-1");
}

QString currentSessionId()
{
    VZELUserInfo info;
    return readUserInfo(&info) && info.logined() ? info.sessionId() : QString();
}

bool isCompanyAccount()
{
    VZELUserInfo info;
    if (!readUserInfo(&info) || !info.logined() || info.companyID().isEmpty())
        return false;
    bool ok = false;
    const int companyId = info.companyID().toInt(&ok, 10);
    return ok && companyId != 0;
}

bool cloudAutoLoginEnabled()
{
    const QString path = cloudClientConfigPath();
    if (!QFileInfo::exists(path))
        return false;
    QSettings config(path, QSettings::IniFormat);
    config.setIniCodec("UTF-8");
    return config.value(QStringLiteral("autologin"), QStringLiteral("0")).toString() != QLatin1String("0");
}

QString cloudAutoLoginUserId()
{
    if (!cloudAutoLoginEnabled())
        return QString();
    const auto settings = vrt::registry::userSettings(QCoreApplication::organizationName(), QStringLiteral("zelcloud"));
    return settings ? settings->value(QStringLiteral("userinfo/userId")).toString() : QString();
}

void lastLoginRecord(QString *userId, QString *account, QString *userName)
{
    VxPluginsSettings settings;
    settings.beginGroup(QStringLiteral("officespace"));
    settings.beginGroup(QStringLiteral("loginwin"));
    settings.beginGroup(QStringLiteral("new"));
    if (!settings.contains(QStringLiteral("last_login_userid")))
        return;
    if (userId)
        *userId = settings.value(QStringLiteral("last_login_userid")).toString();
    if (account && settings.contains(QStringLiteral("last_login_account")))
        *account = settings.value(QStringLiteral("last_login_account")).toString();
    if (userName && settings.contains(QStringLiteral("last_login_user_name")))
        *userName = settings.value(QStringLiteral("last_login_user_name")).toString();
}

QString cloudLoginMode(const QString &userId)
{
    if (userId.isEmpty())
        return QString();
    const auto settings = vrt::registry::userSettings(QStringLiteral("Lumivard"), QStringLiteral("zelcloud"));
    if (!settings)
        return QString();
    settings->beginGroup(QStringLiteral("usercenter"));
    settings->beginGroup(QStringLiteral("%1").arg(userId));
    return settings->value(QStringLiteral("loginMode")).toString();
}

QString loginTypeDisplayText(const QString &loginType)
{
    const char *word = loginTypeSourceWord(loginType);
    return word ? translated(word) : QString();
}

bool acceptsDocumentEvent(const void *payload)
{
    const QString app = QCoreApplication::applicationName();
    if (app.compare(QLatin1String("vok"), Qt::CaseInsensitive) != 0)
        return true; // the word processor, the spreadsheet and any other application
    if (!payload)
        return true;
    const qint32 kind = static_cast<const qint32 *>(payload)[13];
    return kind != 1 && kind != 2;
}

bool isNetworkPath(const QString &path)
{
    if (path.startsWith(QLatin1String("\\\\")) || path.startsWith(QLatin1String("//")))
        return true;
    // Without drive letters, an absolute path is asked for the file system it lies on.
    if (!path.startsWith(QLatin1Char('/')))
        return false;
    struct statfs info {};
    if (statfs(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x5346414FUL: // AFS
    case 0x00C36400UL: // Ceph
        return true;
    default:
        return false;
    }
}

int dataCollectionDivisor()
{
    VxCorvaneSettings settings;
    bool ok = false;
    const int divisor = settings.value(QStringLiteral("infoColPercentage"), QStringLiteral("-1")).toString().toInt(&ok, 10);
    return ok && divisor >= 1 ? divisor : -1;
}
