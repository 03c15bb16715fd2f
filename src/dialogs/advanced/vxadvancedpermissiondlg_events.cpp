// The page events of the advanced permission dialog: commands its pages send that their
// bridge objects do not handle themselves.

#include "dialogs/advanced/vxadvancedpermissiondlg.h"

#include <json/value.h>

#include <QHash>
#include <QMetaObject>

#include <limits>

#include "core/outsidejson.h"
#include "core/vxcorvanetelemetry.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "core/webaddresses.h"
#include "dialogs/advanced/bridgeprotocol.h"
#include "dialogs/advanced/bridgeslots.h"
#include "dialogs/advanced/vxpermissionwebview.h"
#include "dialogs/advanced/vxpersonalrightswebview.h"
#include "dialogs/permission/docsecuritystateguard.h"
#include "dialogs/permission/documentsecuritychange.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/moduleservices.h"
#include "widgets/vadvancepermissiondlgtitle.h"

namespace {

// Reads one number of a page's usage record. " 12 " gives 12; "abc", an empty text or a number too
// large for int gives 0, so a malformed field does not hold back the record.
int decimalOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

// Answers a page's command by name. False means refused; an invalid variant means handled or not
// known, so a page cannot tell those two apart. The commands that open or leave an edit page are
// queued: the page's own call returns before its view is hidden or reloaded.
QVariant VxAdvancedPermissionDlg::execCommand(const QVariant &cmd, const QVariant &args)
{
    const QString command = cmd.toString();
    const QString text = args.toString();
    if (command == QLatin1String("SaveRightsToDoc")) {
        // Only an account that may manage the document's rights changes them.
        if (!mayManageActiveDocumentRights())
            return QVariant(false);
        // The visible page decides the conversion: the flag is true only while the company list is
        // showing, so the page must not be switched before this call.
        applyRightsToDocument(text, isPageVisible(Page::CompanyList));
        return QVariant();
    }
    if (command == QLatin1String("addRemoveUserOrGroup"))
        return queueEditPageRequest("showPermissionEditPage", text);
    if (command == QLatin1String("applyPermissionEdit")) {
        // The text is the edit page's answer. It is not parsed here but handed on to the list page
        // as it is.
        QMetaObject::invokeMethod(this, "hidePermissionEditPage", Qt::QueuedConnection, Q_ARG(QString, text));
        return QVariant();
    }
    if (command == QLatin1String("notifyLoadedDocRights")) {
        m_loadedRights = text;
        return QVariant();
    }
    if (command == QLatin1String("triggerUserManager")) {
        onMemberMangerClicked();
        return QVariant();
    }
    if (command == QLatin1String("triggerAutoEncrypt")) {
        const bool on = args.toBool();
        // Without a service instance the choice is not stored, but the usage event below is still
        // sent.
        if (ModuleInstance *instance = moduleservices::instance())
            instance->saveAutoEncryptChoice(on ? 1 : 0);
        sendUsageEvent(3, on ? 27 : 28);
        return QVariant();
    }
    if (command == QLatin1String("sendColInfo")) {
        sendPageUsageRecord(text);
        return QVariant();
    }
    if (command == QLatin1String("sendVdcColInfo")) {
        sendPageTelemetry(text);
        return QVariant();
    }
    if (command == QLatin1String("triggerWechatPermission")) {
        rejectThenCallParent("onWechatPermissionClicked", true);
        return QVariant();
    }
    if (command == QLatin1String("applyTargetselectorEdit")) {
        QMetaObject::invokeMethod(this, "hideEntPermissionEditPage", Qt::QueuedConnection, Q_ARG(QString, text));
        return QVariant();
    }
    if (command == QLatin1String("activeTargetselectorTab"))
        return queueEditPageRequest("showEntPermissionEditPage", text);
    if (command == QLatin1String("triggerOpenDocProtection"))
        return protectFromPage(text);
    if (command == QLatin1String("jumpToUserAccountSecurity")) {
        rejectThenCallParent("jumpToUserAccountSecurity", false);
        return QVariant();
    }
    if (command == QLatin1String("changeAccount")) {
        rejectThenCallParent("changeAccount", false);
        return QVariant();
    }
    if (command == QLatin1String("changeRole")) {
        // This command takes the argument as bytes, because the parser it ends in works on a range
        // of char pointers.
        changeRoleFromPage(args.toByteArray());
        return QVariant();
    }
    if (command == QLatin1String("closeDialog"))
        reject();
    return QVariant();
}

// The slot is found by its text at run time, so it must name a declared slot that takes one
// QString; a misspelt name still compiles and the request is then lost.
QVariant VxAdvancedPermissionDlg::queueEditPageRequest(const char *slot, const QString &request)
{
    QString data;
    QString taskId;
    // A request whose answer could not reach the page is refused at once, so the page does
    // not wait for it.
    if (!parseEditRequest(request, &data, &taskId))
        return QVariant(false);
    // The whole request is passed on, not the parsed parts: the slot parses it again for the data
    // and the task id.
    QMetaObject::invokeMethod(this, slot, Qt::QueuedConnection, Q_ARG(QString, request));
    return QVariant();
}

// Closes the dialog, then has its opener go on with the named slot. The opener is read after
// reject(), so the dialog object must outlive that call. The queued call lets the page's command
// finish before the opener starts its own work.
void VxAdvancedPermissionDlg::rejectThenCallParent(const char *slot, bool withTrue)
{
    reject();
    QObject *opener = parent();
    if (!opener)
        return;
    // A parent without the slot (the second-generation dialog) ignores the call.
    if (withTrue)
        QMetaObject::invokeMethod(opener, slot, Qt::QueuedConnection, Q_ARG(bool, true));
    else
        QMetaObject::invokeMethod(opener, slot, Qt::QueuedConnection);
}

void VxAdvancedPermissionDlg::applyRightsToDocument(QString json, bool useHostConversion)
{
    if (json.isEmpty() || !m_rightsList)
        return;
    Json::Value parsed;
    const std::string text = json.toStdString();
    // The order of these tests matters: looking up a member of an array or a number is an error in
    // jsoncpp, so the object test comes first. A missing "docrights" reads as null, fails the
    // array test and leaves the document untouched.
    if (!outsidejson::parse(text, &parsed) || !parsed.isObject() || !parsed["docrights"].isArray())
        return;
    IVDocument *document = activeDocument();
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    if (!security)
        return;
    // The list is the document's own: a refused commit puts back what it held.
    if (IVDocumentRights *rights = security->rights()) {
        // The copy has to be taken before the refill, which overwrites the entries that a refused
        // commit needs back.
        PrincipalListCopy before;
        before.read(rights);
        int users = 0;
        int groups = 0;
        refillPrincipalsKeepingOwner(parsed["docrights"], m_rightsList.get(), useHostConversion, &users, &groups);
        m_rightsList->setModified(1);
        commitPrincipalList(rights, m_rightsList.get(), before);
    }
    security->setModified(1);
}

// The record is "number,number,text", the text being optional. "5,x" sends 5, 0 and an empty text;
// "5" alone is dropped. Empty parts are skipped before counting, so ",5,6" reads the same as
// "5,6".
void VxAdvancedPermissionDlg::sendPageUsageRecord(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return;
    sendUsageEventArgs(decimalOrZero(parts.at(0)), decimalOrZero(parts.at(1)), parts.value(2), QString());
}

// Posts an event whose name and parameters come from the page, with the values the dialog knows
// better replaced by its own.
void VxAdvancedPermissionDlg::sendPageTelemetry(const QString &text)
{
    QHash<QString, QString> params = jsonToEventParams(text);
    const QString name = params.value(QStringLiteral("EVENT_NAME"));
    if (name.isEmpty())
        return;
    int protection = 0;
    int notOwner = 0;
    int shared = 0;
    int canAuthorize = 0;
    int users = 0;
    int groups = 0;
    // When the state cannot be read or the document is not protected, the page's values go out
    // unchanged.
    if (documentProtectionTelemetryState(&protection, &notOwner, &shared, &canAuthorize, &users, &groups)
        && protection != 0) {
        const QHash<QString, int> own{{QStringLiteral("sourceofentry"), m_entrySource},
                                      {QStringLiteral("apptype"), currentAppType()},
                                      {QStringLiteral("role"), notOwner},
                                      {QStringLiteral("accountstype"), accountsType()},
                                      {QStringLiteral("protection"), protection},
                                      {QStringLiteral("loginmode"), loginMode()}};
        for (auto it = own.constBegin(); it != own.constEnd(); ++it) {
            // Only keys the page sent are overwritten; none is added. With notOwner at 1, a sent
            // "role" of 9 goes out as 1, while an event without "loginmode" stays without it.
            if (params.contains(it.key()))
                params.insert(it.key(), QString::number(it.value()));
        }
    }
    params.remove(QStringLiteral("EVENT_NAME"));
    postRawSecurityEvent(name, params);
}

// Returns 0 when the document is already protected. Otherwise the result is an invalid variant
// whether or not protection succeeded; on success the list page is reloaded.
QVariant VxAdvancedPermissionDlg::protectFromPage(const QString &position)
{
    if (isActiveDocumentProtected())
        return QVariant(0);
    m_lastPosition = position;
    if (QObject *opener = parent()) {
        // The connection must be direct: the check below relies on the opener having finished.
        // Were it queued, the document would still be unprotected there and the page would not be
        // reloaded.
        QMetaObject::invokeMethod(opener, "onApplyAccountEncryptBtnClicked", Qt::DirectConnection, Q_ARG(bool, true),
                                  Q_ARG(qint64, m_titleBar->currentCompanyId()));
    }
    // The document itself is asked, since the call gives no result. This also covers a dialog
    // without a parent.
    if (!isActiveDocumentProtected())
        return QVariant();
    QString server;
    if (m_titleBar->currentCompanyId() == 0) {
        // The text is rebuilt before the reload so that the reloaded page finds the parameters of
        // the protected document.
        buildPageParamJson(server);
        if (m_personalListView)
            m_personalListView->reloadPage();
    } else {
        bool offline = false;
        buildEnterprisePageParamJson(server, offline);
        if (m_enterpriseListView)
            m_enterpriseListView->reloadPage();
    }
    return QVariant();
}

void VxAdvancedPermissionDlg::changeRoleFromPage(const QByteArray &json)
{
    Json::Value parsed;
    // A text that does not parse may still have given members; those are used.
    outsidejson::parse(json.constData(), json.constData() + json.size(), &parsed);
    if (!parsed.isObject())
        return;
    const Json::Value &role = parsed["roleid"];
    const Json::Value &from = parsed["from"];
    // The full qint64 range is allowed, so 0 for the personal account and negative ids get
    // through.
    const std::optional<qint64> roleId
        = outsidejson::integer(role, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
    // Both members are checked before either is used, so half a request changes neither the
    // position nor the role.
    if (!roleId || !from.isString())
        return;
    m_lastPosition = QString::fromStdString(from.asString());
    m_titleBar->requestUpdateControl(*roleId);
}
