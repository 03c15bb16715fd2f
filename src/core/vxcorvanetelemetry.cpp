#include "core/vxcorvanetelemetry.h"

#include <initializer_list>
#include <utility>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include "core/accounthelpers.h"
#include "vapplication.h"
#include "vcloudaccountservice.h"
#include "vdcinfoc.h"
#include "vzeluserinfo.h"

namespace {

const QString kPrefix = QStringLiteral("tob_security_");

// Full names, fixed when the module loads.
const QString kSecurityDialogOpen = kPrefix + QStringLiteral("securitydialog_opensecuritydialog");
const QString kSecurityDialogClose = kPrefix + QStringLiteral("securitydialog_closesecuritydialog");
const QString kSecurityDialogClick = kPrefix + QStringLiteral("securitydialog_click");
const QString kUnprotectedPromptOpen = kPrefix + QStringLiteral("securitydialog_openunprotectedpromptdialogbox");
const QString kUnprotectedPromptClose = kPrefix + QStringLiteral("securitydialog_closeunprotectedpromptdialogbox");
const QString kApplyMoreOpen = kPrefix + QStringLiteral("securitydialog_openapplyformoreprivilegesdialog");
const QString kApplyMoreClose = kPrefix + QStringLiteral("securitydialog_closeapplyformoreprivilegesdialog");
const QString kApplyMoreClick = kPrefix + QStringLiteral("securitydialog_clickapplyformoreprivilegesdialog");
const QString kStatusBar = kPrefix + QStringLiteral("statusbar");
const QString kKeywordBubbleOpen = kPrefix + QStringLiteral("keywordbubble_openbubble");
const QString kKeywordBubbleClose = kPrefix + QStringLiteral("keywordbubble_closebubble");
const QString kKeywordBubbleTurnPrivate = kPrefix + QStringLiteral("keywordbubble_turnprivatefile");
const QString kPasswordToProtectionOpen = kPrefix + QStringLiteral("passwordtofileprotection_opendialog");
const QString kPasswordToProtectionClick = kPrefix + QStringLiteral("passwordtofileprotection_clickdialog");
const QString kNoAuthorizationOpen = kPrefix + QStringLiteral("noauthorization_opendialog");
const QString kNoAuthorizationClose = kPrefix + QStringLiteral("noauthorization_closedialog");
const QString kNoAuthorizationClick = kPrefix + QStringLiteral("noauthorization_clickdialog");
const QString kGuideBubbleOpen = kPrefix + QStringLiteral("guidebubble_openbubble");
const QString kGuideBubbleClose = kPrefix + QStringLiteral("guidebubble_closebubble");
const QString kGuideBubbleClick = kPrefix + QStringLiteral("guidebubble_clickbubble");
const QString kPasswordDialog = kPrefix + QStringLiteral("passworddialog");
const QString kApplyPermissionRequest = kPrefix + QStringLiteral("applypermissionrequest");
const QString kAuthenticationOpen = kPrefix + QStringLiteral("authentication_oppendialog");
const QString kAuthenticationClose = kPrefix + QStringLiteral("authentication_closedialog");
const QString kAuthenticationClick = kPrefix + QStringLiteral("authentication_clickdialog");
const QString kAuthenticationFail = kPrefix + QStringLiteral("authentication_fail");
const QString kAuthenticationPrompt = kPrefix + QStringLiteral("authentication_promptdialogbox");

constexpr int kDefaultDivisor = 1000;

using Params = QHash<QString, QString>;

Params params(std::initializer_list<std::pair<const char *, int>> values)
{
    Params out;
    for (const auto &value : values)
        out.insert(QLatin1String(value.first), QString::number(value.second, 10));
    return out;
}

VCloudAccountService *accountService()
{
    VApplication *app = VApplication::instance();
    return app ? app->cloudAccountService() : nullptr;
}

// One in N calls, N from "infoColPercentage" when above 0, else 1000.
bool sampleHits()
{
    const int configured = dataCollectionDivisor();
    const int n = configured > 0 ? configured : kDefaultDivisor;
    return QRandomGenerator::global()->bounded(n) == n - 1;
}

enum Fields { AppType = 1, LoginMode = 2, AccountsType = 4, LoginState = 8 };

void post(const QString &name, const Params &values, int fields)
{
    postSecurityEvent(name, values, fields & AppType, fields & LoginMode, fields & AccountsType,
                      fields & LoginState);
}

} // namespace

void postSecurityEvent(const QString &name, const QHash<QString, QString> &params, bool withAppType,
                       bool withLoginMode, bool withAccountsType, bool withLoginState)
{
    QHash<QString, QString> all = params;
    if (withAppType)
        all.insert(QStringLiteral("apptype"), QString::number(currentAppType(), 10));
    if (withLoginMode)
        all.insert(QStringLiteral("loginmode"), QString::number(loginMode(), 10));
    if (withAccountsType)
        all.insert(QStringLiteral("accountstype"), QString::number(accountsType(), 10));
    if (withLoginState)
        all.insert(QStringLiteral("loginstate"), QString::number(loginState(), 10));
    VDcInfoC::instance()->postGeneralEvent(name, all, 0, 0, VDcProbability(1));
}

void postRawSecurityEvent(const QString &name, const QHash<QString, QString> &params)
{
    postSecurityEvent(name, params);
}

QHash<QString, QString> jsonToEventParams(const QString &jsonText)
{
    QHash<QString, QString> out;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(jsonText.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return out;
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QJsonValue value = it.value();
        out.insert(it.key(), value.isDouble() ? QString::number(value.toDouble(), 'g', 6) : value.toString());
    }
    return out;
}

int currentAppType()
{
    const QString name = QCoreApplication::applicationName();
    if (name == QLatin1String("zel"))
        return 0;
    if (name == QLatin1String("ux"))
        return 1;
    if (name == QLatin1String("vok"))
        return 2;
    if (name == QLatin1String("pdf"))
        return 3;
    return 4;
}

int loginMode()
{
    VCloudAccountService *service = accountService();
    if (!service)
        return 50;
    VZELUserInfo info;
    service->userInfo(&info);
    if (!info.logined())
        return 50;
    static const std::pair<const char *, int> kinds[] = {
        {"qq:", 2},    {"wechat:", 0}, {"coremailedu:", 6}, {"sina:", 4},
        {"dingtalk:", 1}, {"xiaomi:", 5}, {"email:", 9},      {"huawei:", 10},
    };
    const QString mode = cloudLoginMode(info.userId());
    for (const auto &kind : kinds)
        if (mode.startsWith(QLatin1String(kind.first), Qt::CaseSensitive))
            return kind.second;
    return 51;
}

int accountsType()
{
    return isCompanyAccount() ? 3 : 0;
}

int loginState()
{
    VCloudAccountService *service = accountService();
    if (!service)
        return 1;
    VZELUserInfo info;
    service->userInfo(&info);
    return info.logined() ? 0 : 1;
}

void postSecurityDialogOpenEvent(int sourceofentry, int protection, int role, int receiver,
                                 int user_num, int group_num, int authorization)
{
    post(kSecurityDialogOpen,
         params({{"sourceofentry", sourceofentry}, {"protection", protection}, {"role", role},
                 {"receiver", receiver}, {"user_num", user_num}, {"group_num", group_num},
                 {"authorization", authorization}}),
         AppType | LoginMode | AccountsType);
}

void postSecurityDialogCloseEvent(int sourceofentry, int protection, int usergroup,
                                  int usergroupnumber, int personal, int personalnumber,
                                  int user_op_num, int group_op_num, int hover, int role,
                                  int change_status)
{
    post(kSecurityDialogClose,
         params({{"sourceofentry", sourceofentry}, {"protection", protection}, {"usergroup", usergroup},
                 {"usergroupnumber", usergroupnumber}, {"personal", personal},
                 {"personalnumber", personalnumber}, {"user_op_num", user_op_num},
                 {"group_op_num", group_op_num}, {"hover", hover}, {"role", role},
                 {"change_status", change_status}}),
         AppType | LoginMode | AccountsType);
}

void postSecurityDialogClickEvent(int sourceofentry, int action, int role)
{
    post(kSecurityDialogClick, params({{"sourceofentry", sourceofentry}, {"action", action}, {"role", role}}),
         AppType | LoginMode | AccountsType);
}

void postOpenUnprotectedPromptEvent()
{
    post(kUnprotectedPromptOpen, Params(), AppType);
}

void postCloseUnprotectedPromptEvent(int closetype)
{
    post(kUnprotectedPromptClose, params({{"closetype", closetype}}), AppType);
}

void postApplyMorePrivilegesOpenEvent(int sourceofentry)
{
    post(kApplyMoreOpen, params({{"sourceofentry", sourceofentry}}), AppType);
}

void postApplyMorePrivilegesCloseEvent(int sourceofentry)
{
    post(kApplyMoreClose, params({{"sourceofentry", sourceofentry}}), AppType);
}

void postApplyMorePrivilegesClickEvent(int sourceofentry, int edit, int copy, int print, int save,
                                       int authorization)
{
    Params values = params({{"sourceofentry", sourceofentry}, {"edit", edit}, {"copy", copy},
                            {"print", print}, {"save", save}, {"authorization", authorization}});
    values.insert(QStringLiteral("apply"), QStringLiteral("apply"));
    post(kApplyMoreClick, values, AppType);
}

void postStatusBarEvent(int protectedstate, int action, bool sampled)
{
    if (sampled && !sampleHits())
        return;
    post(kStatusBar, params({{"protectedstate", protectedstate}, {"action", action}}), AppType);
}

void postKeywordBubbleOpenEvent()
{
    if (sampleHits())
        post(kKeywordBubbleOpen, Params(), AppType | LoginState);
}

void postKeywordBubbleCloseEvent(int dontremind)
{
    post(kKeywordBubbleClose, params({{"dontremind", dontremind}}), AppType | LoginState);
}

void postKeywordBubbleTurnPrivateEvent(int dontremind)
{
    post(kKeywordBubbleTurnPrivate, params({{"dontremind", dontremind}}), AppType | LoginState);
}

void postPasswordToProtectionOpenEvent()
{
    post(kPasswordToProtectionOpen, Params(), AppType | LoginState);
}

void postPasswordToProtectionClickEvent(int dontremind, int action)
{
    post(kPasswordToProtectionClick, params({{"dontremind", dontremind}, {"action", action}}),
         AppType | LoginState);
}

void postNoAuthorizationOpenEvent()
{
    post(kNoAuthorizationOpen, Params(), AppType);
}

void postNoAuthorizationCloseEvent()
{
    post(kNoAuthorizationClose, Params(), AppType);
}

void postNoAuthorizationClickEvent(int action)
{
    post(kNoAuthorizationClick, params({{"action", action}}), AppType);
}

void postGuideBubbleOpenEvent(int triggertype, int role, int receiver, int authorization)
{
    post(kGuideBubbleOpen,
         params({{"triggertype", triggertype}, {"role", role}, {"receiver", receiver},
                 {"authorization", authorization}}),
         AppType);
}

void postGuideBubbleCloseEvent(int triggertype, int role, int receiver, int authorization,
                               int closingmode)
{
    post(kGuideBubbleClose,
         params({{"triggertype", triggertype}, {"role", role}, {"receiver", receiver},
                 {"authorization", authorization}, {"closingmode", closingmode}}),
         AppType);
}

void postGuideBubbleClickEvent(int role, int receiver, int authorization, int action)
{
    post(kGuideBubbleClick,
         params({{"role", role}, {"receiver", receiver}, {"authorization", authorization}, {"action", action}}),
         AppType);
}

void postPasswordDialogEvent(int sourceofentry, int action)
{
    post(kPasswordDialog, params({{"sourceofentry", sourceofentry}, {"action", action}}), AppType | LoginMode);
}

void postApplyPermissionRequestEvent(int type, int action)
{
    post(kApplyPermissionRequest, params({{"type", type}, {"action", action}}), AppType);
}

void postAuthenticationOpenEvent(int doc_evidence_state)
{
    post(kAuthenticationOpen, params({{"doc_evidence_state", doc_evidence_state}}), LoginMode | AccountsType);
}

void postAuthenticationCloseEvent(int doc_evidence_state, int change_status)
{
    post(kAuthenticationClose,
         params({{"doc_evidence_state", doc_evidence_state}, {"change_status", change_status}}),
         LoginMode | AccountsType);
}

void postAuthenticationClickEvent(int action)
{
    post(kAuthenticationClick, params({{"action", action}}), 0);
}

void postAuthenticationFailEvent(int fail_type)
{
    post(kAuthenticationFail, params({{"fail_type", fail_type}}), 0);
}

void postAuthenticationPromptEvent(int evidence_tip_type)
{
    post(kAuthenticationPrompt, params({{"evidence_tip_type", evidence_tip_type}}), 0);
}
