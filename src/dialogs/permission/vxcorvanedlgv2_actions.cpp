// The second-generation permission dialog's account actions: protect, decrypt, the advanced
// and the shared-permission dialogs, and the copy a team document is protected as.

#include "dialogs/permission/vxcorvanedlgv2.h"

#include <QApplication>

#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/vxcorvanesettings.h"
#include "core/vxcorvaneusage.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/advanced/showwechatpermissiondlg.h"
#include "dialogs/advanced/vxadvancedpermissiondlg.h"
#include "dialogs/permission/documentsaveroutines.h"
#include "dialogs/permission/documentsecuritychange.h"
#include "dialogs/permission/resultprincipals.h"
#include "dialogs/permission/vxcorvanedlgv2_shared.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/moduleservices.h"
#include "service/teamsecurity.h"
#include "service/vgroupidgeteventloop.h"
#include "service/vxcorvanememberservice.h"
#include "tips/nativemsgbox.h"
#include "tips/vxaskdecryptdlg.h"
#include "vxapplication.h"
#include "vxdocsecurityclientservices.h"
#include "vxdocsecuritytiphelper.h"
#include "vxmainwindow.h"

using namespace corvanedlgv2;

// --- account actions

void VxCorvaneDlgV2::onApplyAccountEncryptBtnClicked()
{
    if (onlyAddPermissionMode()) {
        if (grantCurrentUserFullControl(activeDocument(), 0xDF))
            onTitleButtonClose();
    } else {
        setHideEncryptButton(true);
        applyAccountEncryption(QVariantMap());
        setHideEncryptButton(false);
    }
    updateAccountEncryptButtons();
    refreshAccountPage();
    updateAccountEncryptTexts();
}

void VxCorvaneDlgV2::applyAccountEncryption(const QVariantMap &result)
{
    IVDocument *document = activeDocument();
    if (!encryptWithRights(
            document, [&] { return applyRightsFromResult(result); }, [this] { return prepareEncryptCopy(); },
            L"VxCorvaneDlgV2::applyAccountEncryption", &m_wasModified, &m_protectedCopy))
        return;
    if (!m_protectedCopy.isEmpty()) {
        tellProtectedCopySaved(this, m_protectedCopy);
        return;
    }
    // The file is protected either way; the user must not take rights nobody can fetch for set.
    tellWhenRightsMissOnServer(this, document);
}

bool VxCorvaneDlgV2::applyRightsFromResult(const QVariantMap &result)
{
    if (result.isEmpty() || resultTextIsEmpty(result, QStringLiteral("docRights")))
        return true;
    int users = 0;
    int groups = 0;
    return writeDocRightsFromResult(result, &users, &groups) == ResultRightsWrite::Written;
}

void VxCorvaneDlgV2::onApplyAccountDecryptClicked()
{
    const bool onlyAdd = onlyAddPermissionMode();
    if (!onlyAdd) {
        VxAskDecryptDlg confirm(this);
        if (confirm.exec() != 1) {
            sendUsageEventArgs(6, 97, QString(), QString());
            return;
        }
        sendUsageEventArgs(6, 96, QString(), QString());
    }
    IVDocument *document = activeDocument();
    if (!document)
        return;
    if (onlyAdd) {
        if (IsSecurityDocument(document)) {
            emit fileExport();
            onTitleButtonClose();
        } else {
            clearDocumentRights(document);
            onTitleButtonClose();
        }
    } else {
        AccountDecryptTexts texts;
        texts.teamTitle = tr("Security team documentation");
        texts.teamMessage = tr("Prohibition of decryption, the team turned on automatic document encryption");
        texts.notCreatorTitle = tr("No permission for decryption");
        texts.notCreatorMessage = tr("You are not the writer of the document and cannot decrypt it.");
        texts.okText = tr("OK");
        if (refuseTeamDocumentDecrypt(this, document, m_isTeamSecurityDoc, texts))
            return;
        if (!decryptAfterConfirm(this, document, texts, [this] { return saveBeforeDecrypt(); },
                                 L"VxCorvaneDlgV2::onApplyAccountDecryptClicked", &m_wasModified))
            return;
    }
    updateAccountEncryptButtons();
    refreshAccountPage();
    updateAccountEncryptTexts();
    if (IVDocument *now = activeDocument()) {
        if (IVSecurityDocument *security = now->securityDocument()) {
            if (security->hasEvidenceRecord())
                security->setEvidenceFlag(0);
        }
    }
    if (ModuleInstance *instance = moduleservices::instance())
        instance->setEncryptionApplied(true);
}

void VxCorvaneDlgV2::onAdvancedPermissionLabelClicked()
{
    if (GetActualSecdocOfflinePolicy() != 0 && !docSecurityClientServ().isDocSecurityServerReachable()) {
        VxDocSecurityTipHelper::execOfflineStateTipDlg(this);
        return;
    }
    QWidget *anchor = QApplication::activeWindow();
    if (!anchor)
        anchor = VxApplication::currentMainWindow();
    VxAdvancedPermissionDlg dialog(this, m_enterpriseWebPageUrl, QString(), 0, false, QString());
    if (anchor) {
        const QPoint position = anchor->pos() + QPoint((anchor->width() - dialog.width()) / 2,
                                                       (anchor->height() - dialog.height()) / 2);
        dialog.move(position);
    }
    if (dialog.exec() != 1)
        return;
    const QVariantMap result = dialog.getResult();
    if (!result.isEmpty()) {
        hide();
        if (onlyAddPermissionMode())
            applyRightsFromResult(result);
        else
            applyAccountEncryption(result);
    }
    close();
}

void VxCorvaneDlgV2::onWechatPermissionClicked()
{
    onWechatPermissionClicked(false);
}

void VxCorvaneDlgV2::onWechatPermissionClicked(bool fromTitle)
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    if (!IsSecurityDocument(document)) {
        onApplyAccountEncryptBtnClicked();
        document = activeDocument();
        if (!document || !IsSecurityDocument(document))
            return;
    }
    showWechatPermissionDlg(fromTitle ? 2 : 1);
}

void VxCorvaneDlgV2::onRedirect()
{
    if (!m_redirectToAdvanced)
        return;
    hide();
    if (isUserLogined())
        onAdvancedPermissionLabelClicked();
    reject();
}

void VxCorvaneDlgV2::initIsTeamSecurityDoc()
{
    if (isUserLogined())
        checkTeamSecurity(activeDocumentPath());
}

void VxCorvaneDlgV2::checkTeamSecurity(const QString &filePath)
{
    VGroupIDGetEventLoop loop;
    loop.getGroupId(filePath);
    m_isTeamSecurityDoc = isTeamSecuritySwitchOn(loop.groupId());
}

void VxCorvaneDlgV2::showCopyForEncryptionNotice(bool readOnly)
{
    const QString key = readOnly ? QStringLiteral("oldAccountEncryptGenerateCopyUserList1")
                                 : QStringLiteral("oldAccountEncryptGenerateCopyUserList2");
    const QString entry = QStringLiteral(",%1,").arg(currentUserId());
    {
        VxCorvaneSettings settings;
        QString list = settings.value(key, QString()).toString();
        if (list.contains(entry, Qt::CaseSensitive))
            return;
        list += entry;
        settings.setValue(key, list);
        settings.sync();
    }
    NativeMsgBoxParam param;
    param.title = tr("function usage tips");
    param.msg = readOnly ? tr("The current file is read-only, does not support account encryption, requires a copy "
                              "of the file to be encrypted.")
                         : tr("Current file format does not support account encryption. For non-supported encryption "
                              "formats, you need to make a copy of the file for encryption.");
    param.onlyOk = true;
    param.okText = tr("I already know");
    showNativeMsgBox(this, param);
}
