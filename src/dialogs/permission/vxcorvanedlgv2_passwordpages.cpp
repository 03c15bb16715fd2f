// The second-generation permission dialog's password and hardware pages.

#include "dialogs/permission/vxcorvanedlgv2.h"

#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "core/webaddresses.h"
#include "dialogs/permission/vxcorvanedlgv2_shared.h"
#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "tips/vxpermissonhardwareencrypttip.h"
#include "ui_dlgdocsecurityv2.h"
#include "vzelstyle.h"
#include "widgets/vxpermissiontinytip.h"

using namespace corvanedlgv2;

// --- password page

void VxCorvaneDlgV2::onBtnEncryptByPasswordClicked()
{
    if (!m_showing)
        sendUsageEventOfGroup6(2, -1);
    ui->tabWidget->setCurrentWidget(ui->PasswordEncrypt);
    showPasswordPage();
    ui->labelPasswordErrorHint->clear();
}

void VxCorvaneDlgV2::showPasswordPage()
{
    if (m_initialisedPages.contains(ui->PasswordEncrypt))
        return;
    IVDocument *document = activeDocument();
    if (!document)
        return;
    m_initialisedPages.insert(ui->PasswordEncrypt);
    if (isHardwareEncrypted(document)) {
        ui->passwordEncryptContent->setCurrentWidget(ui->pwdForbiddenForHardwarePage);
        return;
    }
    if (isSharedWorkbook(document)) {
        ui->lineEditOpenFilePassword->setEnabled(false);
        ui->lineEditOpenFilePasswordAgain->setEnabled(false);
        ui->lineEditPasswordHint->setEnabled(false);
    }
    ui->passwordEncryptContent->setCurrentWidget(ui->passwordEncryptionPage);
    initPage();
}

void VxCorvaneDlgV2::setPasswordError(const QString &text)
{
    ui->labelPasswordErrorHint->setText(text);
}

bool VxCorvaneDlgV2::hasDocumentPasswords() const
{
    IVDocument *document = activeDocument();
    ComRef<IVDocumentPasswords> passwords;
    if (!document || FAILED(document->queryService(IVDocumentPasswords::iid(), reinterpret_cast<void **>(passwords.put())))
        || !passwords)
        return false;
    const OLECHAR *open = passwords->openPassword(-1);
    const OLECHAR *modify = passwords->modifyPassword(-1);
    return (open && open[0]) || (modify && modify[0]);
}

bool VxCorvaneDlgV2::checkInput()
{
    auto refuse = [this](QLineEdit *edit, const QString &text) {
        setPasswordError(text);
        edit->selectAll();
        edit->setFocus();
        return false;
    };
    if (!hasDocumentPasswords() && ui->lineEditOpenFilePassword->text().isEmpty()
        && ui->lineEditEditFilePermission->text().isEmpty())
        return refuse(ui->lineEditOpenFilePassword, tr("Please enter open/edit file password"));
    if (ui->lineEditOpenFilePasswordAgain->text() != ui->lineEditOpenFilePassword->text())
        return refuse(ui->lineEditOpenFilePasswordAgain, tr("Inconsistent password input twice"));
    if (ui->lineEditEditFilePermissionAgain->text() != ui->lineEditEditFilePermission->text())
        return refuse(ui->lineEditEditFilePermissionAgain, tr("Inconsistent password input twice"));
    ui->labelPasswordErrorHint->clear();
    return true;
}

QString VxCorvaneDlgV2::openPassword() const
{
    return ui->lineEditOpenFilePassword->text();
}

QString VxCorvaneDlgV2::openPasswordAgain() const
{
    return ui->lineEditOpenFilePasswordAgain->text();
}

QString VxCorvaneDlgV2::modifyPassword() const
{
    return ui->lineEditEditFilePermission->text();
}

QString VxCorvaneDlgV2::modifyPasswordAgain() const
{
    return ui->lineEditEditFilePermissionAgain->text();
}

QString VxCorvaneDlgV2::passwordHint() const
{
    return ui->lineEditPasswordHint->isEnabled() ? ui->lineEditPasswordHint->text() : QString();
}

void VxCorvaneDlgV2::setPasswordFields(const QString &open, const QString &modify, const QString &hint)
{
    ui->lineEditOpenFilePassword->setText(open);
    ui->lineEditOpenFilePasswordAgain->setText(open);
    ui->lineEditEditFilePermission->setText(modify);
    ui->lineEditEditFilePermissionAgain->setText(modify);
    ui->lineEditPasswordHint->setText(hint);
}

bool VxCorvaneDlgV2::isPasswordHintEnabled() const
{
    return ui->lineEditPasswordHint->isEnabled();
}

void VxCorvaneDlgV2::focusPasswordField(bool modify)
{
    QLineEdit *edit = modify ? static_cast<QLineEdit *>(ui->lineEditEditFilePermission)
                             : static_cast<QLineEdit *>(ui->lineEditOpenFilePassword);
    edit->selectAll();
    edit->setFocus();
}

void VxCorvaneDlgV2::showPasswordLengthTip()
{
    VxPermissionTinyTip tip(ui->PasswordEncrypt, -1);
    tip.setFixedSize(VZELStyle::dpiScaledSize(QSize(300, 120)));
    tip.setTitle(tr("Not Allowed"), QStringLiteral("icon_warn"));
    tip.setContentText(tr("The encryption algorithm you chose requires a password of 15 characters or shorter."));
    tip.setButtonText(tr("OK"));
    tip.setButtonStyleSheet(QStringLiteral(
        "QPushButton{background-color:#4586d8;border:none;color:#ffffff;}"
        "QPushButton:hover{background-color:#5f9ce9;}QPushButton:pressed{background-color:#3e7dcd;}"
        "QPushButton:disabled{background-color:#cccccc;color:#bbbbbb;}"));
    tip.moveToParentCenter();
    tip.exec();
}

void VxCorvaneDlgV2::onPasswordEncryptTipsClicked()
{
    sendUsageEvent(6, 98);
    onAdvance();
}

void VxCorvaneDlgV2::onApplyPasswordEncryptionBtn()
{
    if (!checkInput())
        return;
    sendUsageEvent(6, 99);
    if (!applyPasswords())
        return;
    accept();
}

// --- hardware page

void VxCorvaneDlgV2::onAccountForbiddenForHardwareTipsLabelClicked()
{
    const int row = rowOfPage(TabPageIndex::Hardware);
    if (row >= 0)
        ui->leftListWidget->setCurrentRow(row);
}

void VxCorvaneDlgV2::onPwdForbiddenTipsLabelClicked()
{
    onAccountForbiddenForHardwareTipsLabelClicked();
}

void VxCorvaneDlgV2::onBtnEncryptByHardwareClicked()
{
    if (!m_showing)
        sendUsageEventOfGroup6(3, -1);
    if (m_hardwareHidden)
        return;
    ui->tabWidget->setCurrentWidget(ui->HardwareEncrypty);
    IVDocument *document = activeDocument();
    ui->hardware_security_widget->setSecurityFlag(document && isHardwareEncrypted(document));
    initHardwarePage();
    ui->applyHardwareBtn->hide();
}

void VxCorvaneDlgV2::onApplyHardsoftBtnClicked()
{
    openUrlInBrowser(corvane::usbKeyApplyUrl());
}

void VxCorvaneDlgV2::onHardwareDetectStatusChange()
{
    const bool key = ui->hardware_security_widget->hasUsbKey();
    ui->startCheckBtn->setVisible(!key);
    ui->checkAgainBtn->setVisible(key);
    onUpdateApplyKeyBtnStatus();
}

void VxCorvaneDlgV2::onStartCheckBtnClicked()
{
    ui->hardware_security_widget->refresh(false, false);
}

void VxCorvaneDlgV2::onCheckAgainBtnClicked()
{
    onStartCheckBtnClicked();
}

void VxCorvaneDlgV2::onUpdateApplyKeyBtnStatus()
{
    IVDocument *document = activeDocument();
    ui->applyKeyBtn->setText(document && isHardwareEncrypted(document) ? tr("unApply") : tr("Apply"));
    const bool key = ui->hardware_security_widget->hasUsbKey();
    ui->applyKeyBtn->setVisible(key);
    if (key)
        ui->applyKeyBtn->setEnabled(ui->hardware_security_widget->hasSelection());
}

void VxCorvaneDlgV2::onApplyKeyBtnClicked()
{
    VxHardwareEncryptionWidgetV2 *widget = ui->hardware_security_widget;
    if (widget->hasSelection() && !widget->validateSelection()) {
        widget->refresh(true, false);
        return;
    }
    IVDocument *document = activeDocument();
    if (!document || !isHardwareEncrypted(document)) {
        VxPermissonHardwareEncryptTip confirm(this);
        if (confirm.exec() == 1 && document) {
            document->setHardwareEncrypt(1);
            document->setModified(1);
        }
    } else {
        document->setHardwareEncrypt(0);
        document->setModified(1);
    }
    onUpdateApplyKeyBtnStatus();
}
