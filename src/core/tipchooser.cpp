/*
 * Answers numbered tip requests by running a modal dialog, or by returning a fixed number when the
 * start mode or the main window rules a dialog out. choose() branches on the record's kind and
 * reads the record's text as a document id, a message or JSON accordingly; the longer cases have
 * methods of their own. Save tips that end with 2 make the module instance retry the save-as. That
 * instance is not owned here and must outlive the chooser.
 */
#include "core/tipchooser.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <limits>
#include <memory>

#include <json/value.h>

#include "core/accounthelpers.h"
#include "core/documentfunctions.h"
#include "core/exportjson.h"
#include "core/hostregistration.h"
#include "core/outsidejson.h"
#include "core/passworddocumentroad.h"
#include "core/rightsmask.h"
#include "core/vwaitloginloop.h"
#include "core/vxcorvaneinstance.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/vxcorvanetelemetry.h"
#include "core/vxdocumentsecurity.h"
#include "ivsecuritydocument.h"
#include "service/vxcorvanememberservice.h"
#include "tips/classictipmessages.h"
#include "tips/vdocumentnotexisttipdlg.h"
#include "tips/vxnopermissiontipdlg.h"
#include "tips/vxpermissionloginingtipdlg.h"
#include "tips/vxpermissionsavefailtip.h"
#include "tips/vxpermissionteamsavetip.h"
#include "tips/vxpermissoncustomtip.h"
#include "tips/vxpermissonlowversiontip.h"
#include "tips/vxpermissonnotauthtipofauther.h"
#include "tips/vxpermissonnotauthtipv3.h"
#include "vcommand.h"
#include "vcommands.h"
#include "vcorenotify.h"
#include "vxapplication.h"
#include "vxdocsecurityclientservices.h"
#include "vxmainwindow.h"
#include "vxstartup.h"
#include "vzeluserinfo.h"

namespace {

// Without startup information the mode is 0, which isQuietMode() reads as not quiet.
int appMode()
{
    VxStartup *startup = VxApplication::startupInfo();
    return startup ? startup->getAppMode() : 0;
}

// A quiet start (modes 2 and 4) shows no tips.
bool isQuietMode()
{
    // A bit test, so combined values count as quiet too: mode 3 gives 3 & 6 = 2.
    return (appMode() & 0x6) != 0;
}

bool isMainWindowVisible()
{
    VxMainWindow *window = VxApplication::currentMainWindow();
    return window && window->isVisible();
}

// Gives null without a main window or its command set, so callers must test the result.
VCommand *mainWindowCommand(const QString &id)
{
    VxMainWindow *window = VxApplication::currentMainWindow();
    VCommands *commands = window ? window->commands() : nullptr;
    return commands ? commands->command(id) : nullptr;
}

// Runs a tip centred on the main window and hands back its result.
int runCentred(QDialog *tip)
{
    if (VxMainWindow *window = VxApplication::currentMainWindow()) {
        // rect() is in the window's own coordinates, hence mapToGlobal(). In a window 1000 pixels
        // wide the centre is x 499, and a tip 400 wide starts at 299.
        const QPoint centre = window->rect().center();
        tip->move(window->mapToGlobal(QPoint(centre.x() - tip->width() / 2, centre.y() - tip->height() / 2)));
    }
    return tip->exec();
}

} // namespace

TipChooser::TipChooser(VxCorvaneInstance *instance)
    : m_instance(instance)
{
}

bool TipChooser::showObjectRefusedTip()
{
    if (isMainWindowVisible() || !isQuietMode() || IsEnterpriseDocSecurityEnable())
        return false;
    showInsertObjectDeniedTip(VxApplication::currentMainWindow());
    return true;
}

int TipChooser::choose(const VCoreNotifyRecord *record)
{
    QWidget *parent = VxApplication::currentMainWindow();
    const QString text = QString::fromStdU16String(record->text);
    // The answer without a dialog depends on the kind. A quiet start gives 0 for kinds 0, 1, 3, 4
    // and 8 but 1 for kind 2; kinds 5, 6 and 7 ask for a visible main window instead and give 1
    // without it; kind 9 tests neither.
    switch (record->kind) {
    case 0:
        return signInTip();
    case 1:
        return isQuietMode() ? 0 : notAuthorisedTip(text);
    case 2:
        return isQuietMode() ? 1 : showNetworkErrorTip(parent, QString());
    case 3: {
        if (isQuietMode())
            return 0;
        VxPermissonLowVersionTip tip(parent);
        return tip.exec();
    }
    case 4: {
        if (isQuietMode() || text.isEmpty())
            return 0;
        VxPermissonCustomTip tip(parent, text);
        return tip.exec();
    }
    case 5: {
        if (!isMainWindowVisible())
            return 1;
        const int result = showDocumentSaveReminder(parent);
        // Result 2 starts the save-as again through the instance, and the caller still receives
        // the 2.
        if (result == 2)
            m_instance->retrySaveAs();
        return result;
    }
    case 6:
        return teamSaveTip(text);
    case 7: {
        if (!isMainWindowVisible())
            return 1;
        // The active document is asked for only once the core application is registered. Without a
        // document save-as is offered; with one it takes the SaveAs right.
        IVDocument *active = HostRegistration::coreApplication() ? activeDocument() : nullptr;
        const bool offerSaveAs = !active || documentGrantsRight(active, rights::SaveAs);
        VxPermissionSaveFailTip tip(parent, offerSaveAs);
        const int result = tip.exec();
        if (result == 2)
            m_instance->retrySaveAs();
        return result;
    }
    case 8: {
        if (isQuietMode())
            return 0;
        VDocumentNotExistTipDlg tip(parent);
        return tip.exec();
    }
    case 9: {
        Json::Value root;
        if (!parseExportJsonValue(text.toStdString(), &root))
            return 1;
        VxNoPermissionTipDlg tip(parent, exportInt32(root, "NoPermissionType"), currentUserId());
        return tip.exec();
    }
    default:
        return 0;
    }
}

// Gives the host's automatic sign-in one bounded chance before the user is asked. Returns 1 when
// an account turned up during the wait, otherwise the tip's result.
int TipChooser::signInTip()
{
    // Queued even on a quiet start: the slot runs when an event loop next turns, not inside this
    // call.
    if (VCommand *init = mainWindowCommand(QStringLiteral("officeSpaceInit")))
        QMetaObject::invokeMethod(init, "onDelayInitialize", Qt::QueuedConnection);
    if (isQuietMode())
        return 0;
    if (m_firstSignInWait) {
        // Cleared before the wait, so a request arriving while the loop runs goes straight to the
        // dialog, as do all later ones.
        m_firstSignInWait = false;
        if (VCloudAccountService *service = hostCloudAccountService()) {
            VWaitLoginLoop loop;
            QObject::connect(service, &VCloudAccountService::userInfoChange, &loop, &VWaitLoginLoop::onUserInfoChange);
            QTimer::singleShot(VWaitLoginLoop::kWaitMs, &loop, &QEventLoop::quit);
            // Ends on a sign-in or after kWaitMs, whichever comes first. User input is held back
            // meanwhile, while other events, the sign-in signal among them, are still handled.
            loop.exec(QEventLoop::ExcludeUserInputEvents);
            // The loop does not tell why it ended, so the account is asked again; this also
            // notices a sign-in completed before the connection was made.
            VZELUserInfo user;
            service->userInfo(&user);
            if (user.logined())
                return 1;
        }
    }
    VxPermissionLoginingTipDlg tip(VxApplication::currentMainWindow());
    return tip.exec();
}

// Reports the refused opening first, then shows one tip to the document's creator and another to
// everyone else.
int TipChooser::notAuthorisedTip(const QString &docGuid)
{
    sendUsageEventArgs(6, 85, QString(), QString());
    postNoAuthorizationOpenEvent();
    // These values stand if the lookup writes nothing; the creator then reads "-1" below, which is
    // not empty.
    qint64 first = -1;
    qint64 creatorId = -1;
    qint64 fileId = -1;
    QString creatorName;
    docSecurityClientServ().getDocInfo(docGuid, &first, &creatorId, &fileId, &creatorName);
    const QString userId = currentUserId();
    const QString creator = QString::number(creatorId);
    QWidget *parent = VxApplication::currentMainWindow();
    std::unique_ptr<QDialog> tip;
    // The ids are compared as text: creator 42 matches the user id "42". An empty user id leads to
    // the tip for other users.
    if (!userId.isEmpty() && !creator.isEmpty() && creator == userId)
        tip.reset(new VxPermissonNotAuthTipOfAuther(parent));
    else
        tip.reset(new VxPermissonNotAuthTipV3(parent, docGuid, userId, creator, fileId,
                                              m_instance->fileUsingSetter()));
    return runCentred(tip.get());
}

// Returns 1 without a dialog as soon as a precondition or a field of the JSON rules the tip out,
// so the usage record is sent only when the tip really runs.
int TipChooser::teamSaveTip(const QString &text)
{
    VxCorvaneMemberService *memberService = m_instance->memberService();
    if (!isMainWindowVisible() || !HostRegistration::coreApplication() || !memberService
        || !IsPersonalDocSecurityEnable() || !IsUserLogin() || !CanSaveAsSecurityDoc())
        return 1;
    Json::Value root;
    if (!parseExportJsonValue(text.toStdString(), &root) || !root.isObject())
        return 1;
    // The company id comes as text or as a number.
    QString companyId = QString::fromStdString(exportString(root, "companyID"));
    // An integer replaces the text form, so that 1234 and "1234" both reach the comparison below
    // as "1234".
    if (const std::optional<qint64> number = outsidejson::integer(outsidejson::member(root, "companyID"),
                                                                   std::numeric_limits<qint64>::min(),
                                                                   std::numeric_limits<qint64>::max()))
        companyId = QString::number(*number);
    const qint64 docCompany = GetCurrentDocCompanyID();
    // A negative company id of the current document skips this test; from 0 up both must agree, so
    // a request for "7" on a document of company 8 ends here.
    if (docCompany >= 0 && QString::number(docCompany) != companyId)
        return 1;
    QString teamName;
    QString fileName;
    if (!splitTeamDocumentPath(QString::fromStdString(exportString(root, "absFilePath")), teamName, fileName))
        return 1;
    // A field that yields no integer reads as 0, which the tests below replace or reject.
    const auto int64Of = [&root](const char *key) -> qint64 {
        return outsidejson::integer(outsidejson::member(root, key), std::numeric_limits<qint64>::min(),
                                    std::numeric_limits<qint64>::max())
            .value_or(0);
    };
    const qint64 groupId = int64Of("groupID");
    qint64 contactId = int64Of("contactID");
    // The group stands in for a missing contact when the account service exists: group 12 with
    // contact 0 gives contact 12. Without the service the next test returns 1.
    if (contactId <= 0 && hostCloudAccountService())
        contactId = groupId;
    if (groupId <= 0 || contactId <= 0)
        return 1;
    if (fileName.isEmpty())
        fileName = QCoreApplication::translate("VxCorvaneInstance", "Document");

    VxPermissionTeamSaveTip tip(VxApplication::currentMainWindow(), fileName, teamName, groupId, contactId,
                                maxPermissionMembers());
    // The tip's requests and its result go to the instance, and the data comes back from the
    // member service. All of it must be connected before exec(); the tip lives on this stack, so
    // the connections end when the method returns.
    QObject::connect(&tip, &VxPermissionTeamSaveTip::docRightsRequest, m_instance,
                     &VxCorvaneInstance::on_requestDocRightsInfo, Qt::UniqueConnection);
    QObject::connect(&tip, &VxPermissionTeamSaveTip::teamInfoRequest, m_instance,
                     &VxCorvaneInstance::on_requestTeamInfo, Qt::UniqueConnection);
    QObject::connect(&tip, &VxPermissionTeamSaveTip::loadResult, m_instance,
                     &VxCorvaneInstance::on_teamAuthorizationResult, Qt::UniqueConnection);
    QObject::connect(memberService, &VxCorvaneMemberService::rightsArrived, &tip,
                     &VxPermissionTeamSaveTip::onUserRightsInfoReady, Qt::UniqueConnection);
    QObject::connect(memberService, &VxCorvaneMemberService::teamInfoBack, &tip,
                     &VxPermissionTeamSaveTip::onTeamInfoReady, Qt::UniqueConnection);
    sendUsageEventArgs(13, 1, QString(), QString());
    return tip.exec();
}
