// The module's exported entry points, resolved by the host by name.

#include <string>

#include <QCoreApplication>
#include <QString>

#include <json/value.h>
#include <json/writer.h>

#include "core/accounthelpers.h"
#include "core/boundaryguard.h"
#include "core/bstrholder.h"
#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/exportjson.h"
#include "core/shelldocumentpath.h"
#include "core/rightsmask.h"
#include "core/vxcorvaneusage.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/advanced/showwechatpermissiondlg.h"
#include "ivapplication.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "tips/classictipmessages.h"
#include "tips/nosaverighttip.h"
#include "tips/webtipmessages.h"
#include "vcom.h"
#include "vrtproduct.h"
#include "vtarvochildprocess.h"
#include "vxapplication.h"
#include "vxmainwindow.h"
#include "vxstartup.h"

namespace {

// Values with the top bit set are negative as HRESULT, so kHandled and kSuppressed count as
// failures for FAILED() while kUserActed counts as success.
constexpr HRESULT kHandled = static_cast<HRESULT>(0xFFF40009u);
constexpr HRESULT kSuppressed = static_cast<HRESULT>(0xFFF40017u);
constexpr HRESULT kUserActed = static_cast<HRESULT>(0x00020001u);
constexpr std::int32_t kNoPermission = static_cast<std::int32_t>(0xFFF40012u);

QString textOf(const char16_t *jsonText)
{
    return jsonText ? QString::fromUtf16(jsonText) : QString();
}

int appMode()
{
    VxStartup *startup = VxApplication::startupInfo();
    return startup ? startup->getAppMode() : 0;
}

// The current main window when it is shown and the application does not run hidden (mode 2).
VxMainWindow *visibleMainWindow()
{
    VxMainWindow *window = VxApplication::currentMainWindow();
    if (appMode() == 2 || !window || !window->isVisible())
        return nullptr;
    return window;
}

// The host prompt; only the integer it fills counts.
bool runAccountPrompt(IVAccountService *account, int kind, const QString &text)
{
    // Starts at 0 so that a prompt which leaves it untouched reads as not acted; the return value
    // of prompt itself is ignored.
    int acted = 0;
    account->prompt(kind, &acted, reinterpret_cast<const OLECHAR *>(text.utf16()));
    return acted != 0;
}

void notifyShellOfDocument(IVDocument *document, const QMap<QByteArray, QByteArray> &state)
{
    VTarvoChildProcess *child = VxApplication::childProcess();
    VTarvoServicesCobClient *client = child ? child->cobClient() : nullptr;
    if (!client)
        return;
    client->notifyDocumentState(documentPathForShell(document), state, [](bool) {});
}

// Turns a failed open, described by the JSON text, into a prompt or a tip. Empty text and an hr of
// 0 or above end early with S_OK. For a negative hr the remote code picks an account prompt, and
// what has no prompt falls through to the general tip: hr -1 with code 5 records usage, shows the
// tip if a window is visible and returns kHandled.
HRESULT dealDocumentOpen(IVDocument *document, const char16_t *jsonText)
{
    const QString text = textOf(jsonText);
    if (text.isEmpty())
        return S_OK;
    if (!document)
        return E_INVALIDARG;
    Json::Value root;
    if (!parseExportJson(text.toStdString(), &root))
        return E_INVALIDARG;
    const std::int32_t hr = exportInt32(root, "hr");
    if (hr >= 0)
        return S_OK;
    const Json::Value remote = exportObject(root, "remoteResp");
    const QString docGuid = QString::fromStdString(exportString(root, "docguid"));
    const std::int32_t code = exportInt32(remote, "code");

    ComRef<IVApplication> app;
    if (FAILED(document->application(app.put())) || !app)
        return E_FAIL;
    ComRef<IVDocSecurityService> security = app.queryRef<IVDocSecurityService>();
    if (!security)
        return E_FAIL;
    ComRef<IVAccountService> account = security.queryRef<IVAccountService>();
    if (!account)
        return E_FAIL;

    const bool signInCode = code == 400003 || code == 40300200;
    if (hr == kNoPermission) {
        BstrHolder fileName;
        document->fileName(fileName.put());
        // From isMessageSuppressed, S_OK alone suppresses; S_FALSE is a success code too but lets
        // the prompts go ahead.
        if (vrt::product::isSupported(QStringLiteral("NoMsgBoxWhenNoPermission"))
            || security->isMessageSuppressed(fileName.get()) == S_OK)
            return kSuppressed;
        // These three prompts return kHandled whatever the user did, whereas the sign-in prompt
        // passes the user's action back as kUserActed.
        switch (code) {
        case 40301701:
            runAccountPrompt(account.get(), 3, QString());
            return kHandled;
        case 40310000:
            runAccountPrompt(account.get(), 4, QString::fromStdString(exportString(remote, "msg")));
            return kHandled;
        case 40000700:
            runAccountPrompt(account.get(), 8, QString());
            return kHandled;
        default:
            if (signInCode)
                return runAccountPrompt(account.get(), 1, docGuid) ? kUserActed : kHandled;
            break;
        }
    } else {
        if (signInCode)
            return runAccountPrompt(account.get(), 1, docGuid) ? kUserActed : kHandled;
        sendUsageEventValues(6, 107, {QString::number(code), currentCompanyId(), QString::number(hr)});
    }

    // The result is kHandled even when no window is visible and the tip is skipped.
    if (VxMainWindow *window = visibleMainWindow())
        showOpenFailedTip(window, TxIsLocalNetworkDisconnect());
    return kHandled;
}

// The signed-in account's rights bits on the document; -1 without a rights interface or permission.
qint64 currentPermissionBits(IVSecurityDocument *security)
{
    ComRef<IVDocumentRights> rights = queryRef<IVDocumentRights>(security);
    if (!rights)
        return -1;
    ComRef<IVPermission> permission;
    if (FAILED(rights->currentPermission(permission.put())) || !permission)
        return -1;
    return permission->rightsBits();
}

// Compares the JSON's srcFilePath with the document's present folder and name, but only for an
// existing file whose protection count is 0; a missing file gives false and a nonzero count gives
// true before that. The comparison is case-sensitive and inserts no separator between folder and
// name.
bool saveAsFailedOf(IVDocument *document, IVSecurityDocument *security, const Json::Value &root)
{
    if (isDocumentFileMissing(document))
        return false;
    if (security->protectionCount() != 0)
        return true;
    BstrHolder folder;
    BstrHolder name;
    document->folderPath(folder.put());
    document->fileName(name.put());
    return QString::fromStdString(exportString(root, "srcFilePath")) != folder.text() + name.text();
}

// Sorts a save into three cases. Empty text means nothing to report beyond an empty state for the
// shell, a blocked save gets a tip built from the document's state, and otherwise the code and msg
// in response pick a backup notice or a tip.
HRESULT dealDocumentSave(IVDocument *document, const char16_t *jsonText, const Json::Value *response)
{
    const QString text = textOf(jsonText);
    if (text.isEmpty()) {
        notifyShellOfDocument(document, {});
        return S_OK;
    }
    Json::Value root;
    if (!parseExportJson(text.toStdString(), &root))
        return E_NOTIMPL;
    VxMainWindow *window = visibleMainWindow();
    if (!document)
        return E_INVALIDARG;
    ComRef<IVSecurityDocument> security;
    if (FAILED(queryInterface(document, security.put())) || !security)
        return E_FAIL;

    // A blocked save is finished here without looking at response; with no visible window kHandled
    // is returned all the same.
    if (security->isSaveBlocked()) {
        if (window) {
            const bool networkDown = TxIsLocalNetworkDisconnect();
            const bool canSaveAs = documentHasRight(document, rights::SaveAs) && isDocumentFileMissing(document);
            const bool saveAsFailed = saveAsFailedOf(document, security.get(), root);
            showSaveSecurityDocFailedTip(window, networkDown, canSaveAs, saveAsFailed, isDocumentProtected(document));
        }
        return kHandled;
    }

    // Stays an empty object when response is null or holds an array, which leaves hasCode and
    // hasMsg false.
    Json::Value answer(Json::objectValue);
    if (response && !response->isNull()) {
        // The response is written to text and parsed again, which gives this function its own
        // copy. A writer exception becomes E_INVALIDARG here, as does a result that is neither
        // object nor array.
        Json::StreamWriterBuilder writer;
        writer["indentation"] = "";
        Json::Value parsed;
        std::string written;
        try {
            written = Json::writeString(writer, *response);
        } catch (...) {
            return E_INVALIDARG;
        }
        if (!parseExportJsonValue(written, &parsed) || !(parsed.isObject() || parsed.isArray()))
            return E_INVALIDARG;
        // Arrays pass the check above but must not reach answer, because isMember works on
        // objects.
        if (parsed.isObject())
            answer = std::move(parsed);
    }

    const bool backup = security->isBackup() != 0;
    const bool hasCode = answer.isMember("code");
    const bool hasMsg = answer.isMember("msg");
    const std::int32_t code = exportInt32(answer, "code");
    const QString msg = QString::fromStdString(exportString(answer, "msg"));

    // A backup save reports to the shell and shows no tip, even when a window is visible.
    if (backup) {
        // QT_TRANSLATE_NOOP just marks the literals for the translation files; the lookup happens
        // in translate below, so both must name the context QObject.
        const char *error = code == 400004 ? QT_TRANSLATE_NOOP("QObject", "No save permission")
                                            : QT_TRANSLATE_NOOP("QObject", "Logon status is abnormal and cannot be saved");
        notifyShellOfDocument(document,
                              {{"state", QCoreApplication::translate("QObject", "Failed to save secure document backup").toUtf8()},
                               {"errorMessage", QCoreApplication::translate("QObject", error).toUtf8()}});
    } else if (window) {
        if (code == 40000000) {
            // The first test matters because currentPermissionBits returns -1 when it finds no
            // permission, and -1 has every bit set, so the mask test alone would offer save-as
            // without known rights.
            if (currentPermissionBits(security.get()) > 0 && (currentPermissionBits(security.get()) & rights::SaveAs))
                showSaveFailedLoginSaveAsTip(window);
            else
                showSaveFailedLoginTip(window);
        } else if (code == 400004 || code == 40300300) {
            showNoSaveRightTip(window);
        } else if (code == 400000 && msg.contains(QLatin1String("userNotLogin"))) {
            // Code 400000 without this text goes on down the chain: with a msg it ends in
            // showSaveFailedLoginTip, without one in the general tip.
            showSaveFailedReloginTip(window);
        } else if (code == 410004 || code == 500002) {
            showSaveFailedLoginTip(window);
        } else if (!hasCode || !hasMsg) {
            showSaveSecurityDocFailedTip(window, TxIsLocalNetworkDisconnect(), documentHasRight(document, rights::SaveAs),
                                         false, true);
        } else {
            showSaveFailedLoginTip(window);
        }
    }

    // Recorded for backups and without a visible window as well; a missing code is sent as -1.
    sendUsageEventValues(6, 112,
                         {hasCode ? QString::number(code) : QStringLiteral("-1"),
                          hasMsg ? msg : QStringLiteral("no msg"), backup ? QStringLiteral("1") : QStringLiteral("0"),
                          QString::number(currentPermissionBits(security.get()))});
    return kHandled;
}

} // namespace

extern "C" {

Q_DECL_EXPORT HRESULT CorvaneDealDocumentOpen(IVDocument *document, const char16_t *jsonText)
{
    return guarded(E_FAIL, [&] { return dealDocumentOpen(document, jsonText); });
}

Q_DECL_EXPORT HRESULT CorvaneDealDocumentSave(IVDocument *document, const char16_t *jsonText,
                                             const Json::Value *response, void *)
{
    return guarded(E_FAIL, [&] { return dealDocumentSave(document, jsonText, response); });
}

// The type must lie in 1 to 4; context is tested for null and not used further, and text is a
// by-value copy whose contents are discarded.
Q_DECL_EXPORT HRESULT CorvaneDealWechatPermissionDlg(int type, void *context, QString text)
{
    text.clear();
    if (type < 1 || type > 4 || !context)
        return E_FAIL;
    return guarded(E_FAIL, [&] { return showWechatPermissionDlg(type); });
}

}
