// The first-generation permission dialog's password and hardware pages.

#include "dialogs/permission/vxcorvanedlg.h"

#include "core/documentfunctions.h"
#include "core/rightsmask.h"
#include "core/vxcorvanesettings.h"
#include "core/vxcorvaneutils.h"
#include "dialogs/permission/vxcorvanedlg_shared.h"
#include "ivdocument.h"
#include "tips/vxpermissonhardwareencrypttip.h"
#include "ui_corvanedlg.h"
#include "vsecdocserverhelper.h"
#include "vzelstyle.h"
#include "widgets/vxpermissionbubble.h"
#include "widgets/vxpermissiontinytip.h"

using namespace corvanedlg;

namespace {

const QString kLinkStart = QStringLiteral("<a href=\"#\" style=\"text-decoration:underline\"><font color=\"#4586d8\">");

const QString kLinkEnd = QStringLiteral("</font></a>");

const QString kTinyTipButtonStyle = QStringLiteral(
    "QPushButton{background-color:#4586d8;border:none;color:#ffffff;}"
    "QPushButton:hover{background-color:#5f9ce9;}"
    "QPushButton:pressed{background-color:#3e7dcd;}"
    "QPushButton:disabled{background-color:#cccccc;color:#bbbbbb;}");

} // namespace

// ---------------------------------------------------------------- password and hardware pages

void VxCorvaneDlg::initTipLinks()
{
    const struct {
        QLabel *label;
        void (VxCorvaneDlg::*slot)();
    } links[] = {{form->labelPasswordEncryptTips, &VxCorvaneDlg::onPasswordEncryptTipsClicked},
                 {form->AccountForbiddenForHardwareTipsLabel2, &VxCorvaneDlg::onAccountForbiddenForHardwareTipsLabelClicked},
                 {form->pwdForbiddenTipsLabel2, &VxCorvaneDlg::onPwdForbiddenTipsLabelClicked}};
    for (const auto &link : links) {
        link.label->setText(link.label->text().arg(kLinkStart, kLinkEnd));
        connect(link.label, &QLabel::linkActivated, this, link.slot);
    }
}

bool VxCorvaneDlg::checkInput()
{
    const struct {
        QLineEdit *first;
        QLineEdit *again;
    } pairs[] = {{form->lineEditOpenFilePassword, form->lineEditOpenFilePasswordAgain},
                 {form->lineEditEditFilePermission, form->lineEditEditFilePermissionAgain}};
    for (const auto &pair : pairs) {
        if (pair.first->text() != pair.again->text()) {
            showPasswordMismatchTip();
            pair.again->selectAll();
            pair.again->setFocus();
            return false;
        }
    }
    return true;
}

ComRef<IVDocumentPasswords> VxCorvaneDlg::loadPasswordFields()
{
    ComRef<IVDocumentPasswords> service;
    IVDocument *doc = coreActiveDocument();
    if (!doc || FAILED(doc->queryService(IVDocumentPasswords::iid(), reinterpret_cast<void **>(service.put())))
        || !service) {
        service.reset();
        return service;
    }
    auto text = [](const OLECHAR *t) { return t ? QString::fromUtf16(reinterpret_cast<const char16_t *>(t)) : QString(); };
    if (service->hasOpenPassword() != 0) {
        const QString open = text(service->openPassword());
        form->lineEditOpenFilePassword->setText(open);
        form->lineEditOpenFilePasswordAgain->setText(open);
        form->lineEditPasswordHint->setText(text(service->passwordHint()));
    }
    const QString modify = text(service->modifyPassword());
    form->lineEditEditFilePermission->setText(modify);
    form->lineEditEditFilePermissionAgain->setText(modify);
    return service;
}

bool VxCorvaneDlg::checkCompatibleLength(int keyLength)
{
    if (keyLength != 0 || form->lineEditOpenFilePassword->text().size() <= 15)
        return true;
    showPasswordTooLongTip();
    form->lineEditOpenFilePassword->selectAll();
    form->lineEditOpenFilePassword->setFocus();
    return false;
}

VxPasswordChanges VxCorvaneDlg::passwordFields() const
{
    VxPasswordChanges fields;
    fields.openPassword = form->lineEditOpenFilePassword->text();
    fields.modifyPassword = form->lineEditEditFilePermission->text();
    fields.hint = form->lineEditPasswordHint->text();
    return fields;
}

void VxCorvaneDlg::comparePasswordFields(IVDocumentPasswords *service, bool *changed, bool *notEmpty) const
{
    *changed = false;
    *notEmpty = false;
    if (!service) {
        // Without the document's passwords to compare with, a typed one is a change.
        *notEmpty = !form->lineEditOpenFilePassword->text().isEmpty() || !form->lineEditEditFilePermission->text().isEmpty();
        *changed = *notEmpty;
        return;
    }
    auto text = [](const OLECHAR *t) { return t ? QString::fromUtf16(reinterpret_cast<const char16_t *>(t)) : QString(); };
    const QString open = form->lineEditOpenFilePassword->text();
    const QString modify = form->lineEditEditFilePermission->text();
    *changed = open != text(service->openPassword()) || modify != text(service->modifyPassword());
    *notEmpty = !open.isEmpty() || !modify.isEmpty();
}

void VxCorvaneDlg::initPage() {}

void VxCorvaneDlg::onAdvance() {}

bool VxCorvaneDlg::applyPasswords()
{
    return true;
}

void VxCorvaneDlg::showPasswordPage()
{
    IVDocument *doc = documentForPage(form->passwordContentPage, form->pwdForbiddenForHardwarePage);
    if (!doc)
        return;
    if (isSharedWorkbook(doc)) {
        for (QWidget *w : std::initializer_list<QWidget *>{form->lineEditOpenFilePassword,
                                                            form->lineEditOpenFilePasswordAgain, form->lineEditPasswordHint})
            w->setEnabled(false);
    }
    form->passwordContentPage->setCurrentWidget(form->passwordEncryptionPage);
    if (!isPageInitialized(form->PasswordEncrypt)) {
        setPageInitialized(form->PasswordEncrypt);
        initPage();
    }
}

void VxCorvaneDlg::onPasswordEncryptTipsClicked()
{
    onAdvance();
}

void VxCorvaneDlg::onApplyPasswordEncryptionBtn()
{
    if (checkInput())
        applyPasswords();
}

void VxCorvaneDlg::onAccountForbiddenForHardwareTipsLabelClicked()
{
    setListWidgetCurrentRow(form->tabWidget->indexOf(form->HardwareEncrypty));
}

void VxCorvaneDlg::onPwdForbiddenTipsLabelClicked()
{
    onAccountForbiddenForHardwareTipsLabelClicked();
}

void VxCorvaneDlg::runTinyTip(const QSize &size, const QString &icon, const QString &title, const QString &text)
{
    VxPermissionTinyTip tip(form->PasswordEncrypt, -1);
    tip.setFixedSize(VZELStyle::dpiScaledSize(size));
    tip.setTitle(title, icon);
    if (!text.isEmpty())
        tip.setContentText(text);
    tip.setButtonText(tr("OK"));
    tip.setButtonStyleSheet(kTinyTipButtonStyle);
    tip.moveToParentCenter();
    tip.exec();
}

void VxCorvaneDlg::showPasswordSetupFinishedTip()
{
    runTinyTip(QSize(240, 100), QStringLiteral("icon_right"), tr("Setup finished"), QString());
}

void VxCorvaneDlg::showPasswordTooLongTip()
{
    runTinyTip(QSize(300, 120), QStringLiteral("icon_warn"), tr("Not Allowed"),
               tr("The encryption algorithm you chose requires a password of 15 characters or shorter."));
}

void VxCorvaneDlg::showPasswordMismatchTip()
{
    runTinyTip(QSize(240, 100), QStringLiteral("icon_warn"), tr("Confirm password does not match."), QString());
}

void VxCorvaneDlg::showHardwarePage()
{
    if (isPageInitialized(form->HardwareEncrypty))
        return;
    setPageInitialized(form->HardwareEncrypty);
    initHardwareWidget();
    form->applyHardwareBtn->hide();
}

void VxCorvaneDlg::initHardwareWidget()
{
    VxHardwareEncryptionWidget *widget = form->hardware_security_widget;
    widget->init();
    connect(widget, &VxHardwareEncryptionWidget::statusChanged, this, &VxCorvaneDlg::onHardwareDetectStatusChange);
    connect(widget, &VxHardwareEncryptionWidget::selectionChanged, this, &VxCorvaneDlg::onUpdateApplyKeyBtnStatus);
    widget->delayRefresh();
}

bool VxCorvaneDlg::isActiveDocumentHardwareEncrypted() const
{
    IVDocument *doc = coreActiveDocument();
    return doc && isHardwareEncrypted(doc);
}

void VxCorvaneDlg::onStartCheckBtnClicked()
{
    form->hardware_security_widget->refresh(false, false);
}

void VxCorvaneDlg::onCheckAgainBtnClicked()
{
    form->hardware_security_widget->refresh(false, false);
}

void VxCorvaneDlg::onHardwareDetectStatusChange()
{
    const bool key = form->hardware_security_widget->hasUsbKey();
    form->startCheckBtn->setVisible(!key);
    form->checkAgainBtn->setVisible(key);
    onUpdateApplyKeyBtnStatus();
}

void VxCorvaneDlg::onUpdateApplyKeyBtnStatus()
{
    VxHardwareEncryptionWidget *widget = form->hardware_security_widget;
    form->applyKeyBtn->setText(isActiveDocumentHardwareEncrypted() ? tr("unApply") : tr("Apply"));
    const bool key = widget->hasUsbKey();
    form->applyKeyBtn->setVisible(key);
    if (key)
        form->applyKeyBtn->setEnabled(widget->hasSelection());
}

void VxCorvaneDlg::onApplyKeyBtnClicked()
{
    VxHardwareEncryptionWidget *widget = form->hardware_security_widget;
    if (widget->hasSelection() && !widget->validateSelection()) {
        widget->refresh(true, false);
        return;
    }
    if (!isActiveDocumentHardwareEncrypted()) {
        VxPermissonHardwareEncryptTip tip(this);
        if (tip.exec() == 1)
            toggleHardwareEncryption();
    } else {
        toggleHardwareEncryption();
    }
    onUpdateApplyKeyBtnStatus();
}

void VxCorvaneDlg::toggleHardwareEncryption()
{
    IVDocument *doc = coreActiveDocument();
    if (!doc)
        return;
    doc->AddRef();
    const bool encrypt = !isHardwareEncrypted(doc);
    doc->setHardwareEncrypted(encrypt ? 1 : 0);
    doc->updateState(1);
    doc->Release();
    const QPoint centre = form->hardwareCheckIcon->mapToGlobal(form->hardwareCheckIcon->rect().center());
    resultBubble->move(centre.x() - qRound(resultBubble->width() / 2.0), centre.y() - qRound(resultBubble->height() / 2.0));
    VxPermissionBubble::popUp(resultBubble, this, encrypt ? tr("Encrypted") : tr("Encryption removed"),
                              QIcon(pixmapPathFormat().arg(QStringLiteral("icon_right"))));
}

void VxCorvaneDlg::onApplyHardsoftBtnClicked()
{
    VxCorvaneSettings settings;
    const QString url = settings.value(QStringLiteral("usbKeyInfoUrl"),
                                       SecDocServerHelper::getDomain() + QStringLiteral("/usbkey"))
                            .toString();
    openUrlInBrowser(url);
}
