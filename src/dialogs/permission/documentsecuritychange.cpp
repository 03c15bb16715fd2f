#include "dialogs/permission/documentsecuritychange.h"

#include <json/value.h>

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QVariant>

#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/rightsmask.h"
#include "core/rightsrecords.h"
#include "dialogs/permission/decryptsavescope.h"
#include "dialogs/permission/documentsaveroutines.h"
#include "dialogs/permission/docsecuritystateguard.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/moduleservices.h"
#include "service/teamsecurity.h"
#include "service/vxcorvanememberservice.h"
#include "tips/nativemsgbox.h"

namespace {

bool onlyAddPermissionMode()
{
    ModuleInstance *instance = moduleservices::instance();
    return instance && instance->moduleObject()->property("VxCorvaneInstance_OnlyAddPermission").toBool();
}

QString stringMember(const Json::Value &element, const char *key)
{
    // Numbers digit for digit, of any size.
    QString text;
    jsonValueToQString(&text, element[key]);
    return text;
}

void showRefusal(QWidget *parent, const QString &title, const QString &message, const QString &okText)
{
    NativeMsgBoxParam param;
    param.title = title;
    param.msg = message;
    param.onlyOk = true;
    param.okText = okText;
    showNativeMsgBox(parent, param);
}

} // namespace

void notifyDocumentSecurityChanged(IVDocument *document, const wchar_t *source, int flag)
{
    IVSecurityNotifier *notifier = document ? document->securityNotifier() : nullptr;
    if (!notifier)
        return;
    const QString text = QString::fromWCharArray(source ? source : L"");
    notifier->securityChanged(reinterpret_cast<const OLECHAR *>(text.utf16()), flag);
}

bool clearDocumentRights(IVDocument *document)
{
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    IVDocumentRights *rights = security ? security->rights() : nullptr;
    if (!rights)
        return false;
    return SUCCEEDED(rights->clear());
}

bool isEncryptedDocument(IVDocument *document)
{
    if (!document)
        return false;
    if (IsSecurityDocument(document) != 0)
        return true;
    return onlyAddPermissionMode() && IsDocumentRightsEnable(document) != 0;
}

bool buildPrincipalsJsonWithRights(const Json::Value &docrights, IVPrincipalList *list, bool companyFlag, int *users,
                                   int *groups)
{
    bool allTaken = true;
    int userCount = 0;
    int groupCount = 0;
    if (docrights.isArray() && list) {
        for (Json::ArrayIndex i = 0; i < docrights.size(); ++i) {
            const Json::Value &element = docrights[i];
            int type = 0;
            if (!element.isObject() || !principalTypeOf(element["principaltype"], &type))
                continue;
            // A kind no list holds is an odd entry, dropped alone; a refusal of the host is not.
            if (type < principal::User || type > principal::Department2)
                continue;
            const QString id = stringMember(element, "principalid");
            if (id.isEmpty())
                continue;
            const RightsMask rights = serverToClientRights(element["operationids"], companyFlag);
            int before = 0;
            list->count(&before);
            ComRef<IVPermission> entry;
            // An added principal is always handed out: a success without its entry added nothing.
            if (FAILED(list->addPrincipalEntry(reinterpret_cast<const OLECHAR *>(id.utf16()), type, rights,
                                               entry.put()))
                || !entry) {
                allTaken = false;
                continue;
            }
            const QString title = stringMember(element, "principaltitle");
            if (!title.isEmpty())
                entry->setTitle(reinterpret_cast<const OLECHAR *>(title.utf16()));
            // A principal listed twice is one entry, its later rights kept: counted once.
            int after = 0;
            list->count(&after);
            if (after == before)
                continue;
            if (type == principal::User)
                ++userCount;
            else
                ++groupCount;
        }
    }
    if (users)
        *users = userCount;
    if (groups)
        *groups = groupCount;
    return allTaken;
}

bool refillPrincipalsKeepingOwner(const Json::Value &docrights, IVPrincipalList *list, bool companyFlag, int *users,
                                  int *groups)
{
    if (!list)
        return false;
    ComRef<IVPermission> owner;
    list->owner(owner.put());
    const QString ownerId = owner ? tlv::fromBstr(owner->principalId()) : QString();
    const int ownerType = owner ? owner->principalType() : 0;
    const unsigned int ownerRights = owner ? owner->rightsBits() : 0;
    list->clear();
    const bool allTaken = buildPrincipalsJsonWithRights(docrights, list, companyFlag, users, groups);
    if (owner)
        list->setOwner(reinterpret_cast<const OLECHAR *>(ownerId.utf16()), ownerType, ownerRights, 0);
    return allTaken;
}

bool encryptWithRights(IVDocument *document, const std::function<bool()> &writeRights,
                       const std::function<HRESULT()> &prepare, const wchar_t *source, bool *wasModified,
                       QString *savedCopy)
{
    if (savedCopy)
        savedCopy->clear();
    if (!document)
        return false;
    if (wasModified)
        *wasModified = document->isModified() != 0;
    DocSecurityStateGuard guard(document);
    // Rights written without a copy of the list before them could not be taken back.
    if (!guard.holdsSnapshot())
        return false;
    ModuleInstance *instance = moduleservices::instance();
    if (instance && instance->memberService())
        instance->memberService()->saveHistory(currentUserId());
    // Rights the writer could not put in place are no protect: the guard restores the document.
    if (writeRights && !writeRights())
        return false;
    if (instance)
        instance->refreshPermissionFileCount();
    if (!prepare || prepare() < 0)
        return false;
    // A copy carries the protection; the open document stays as its file is.
    if (!savedCopy || savedCopy->isEmpty())
        guard.dismiss();
    notifyDocumentSecurityChanged(document, source, 1);
    return true;
}

void tellProtectedCopySaved(QWidget *parent, const QString &copyPath)
{
    showRefusal(parent, QCoreApplication::translate("DocumentSecurityChange", "Notice"),
                QCoreApplication::translate("DocumentSecurityChange",
                                            "A protected copy was saved as %1.")
                    .arg(QDir::toNativeSeparators(copyPath)),
                QCoreApplication::translate("DocumentSecurityChange", "OK"));
}

void tellWhenRightsMissOnServer(QWidget *parent, IVDocument *document, bool listChanged)
{
    if (ensureRightsOnServer(document, listChanged))
        return;
    showRefusal(parent, QCoreApplication::translate("DocumentSecurityChange", "Notice"),
                QCoreApplication::translate("DocumentSecurityChange",
                                            "The document was saved protected, but the rights server did not receive "
                                            "its rights. Check your network and set the document's rights again."),
                QCoreApplication::translate("DocumentSecurityChange", "OK"));
}

bool refuseTeamDocumentDecrypt(QWidget *parent, IVDocument *document, bool knownTeamDocument,
                               const AccountDecryptTexts &texts)
{
    if (!knownTeamDocument && !isSecurityTeamDocument(document))
        return false;
    showRefusal(parent, texts.teamTitle, texts.teamMessage, texts.okText);
    return true;
}

bool decryptAfterConfirm(QWidget *parent, IVDocument *document, const AccountDecryptTexts &texts,
                         const std::function<HRESULT()> &save, const wchar_t *source, bool *wasModified)
{
    if (!document)
        return false;
    if (wasModified)
        *wasModified = document->isModified() != 0;
    if (!isEncryptedDocument(document))
        return false;
    if (!isDocumentCreatedByCurrentUser(document)) {
        showRefusal(parent, texts.notCreatorTitle, texts.notCreatorMessage, texts.okText);
        return false;
    }
    DecryptSaveScope scope;
    if (ModuleInstance *instance = moduleservices::instance()) {
        instance->setSaveAsRetryPending(true);
        instance->setFileExportPending(true);
    }
    if (!save || save() < 0)
        return false;
    notifyDocumentSecurityChanged(document, source, 1);
    return true;
}
