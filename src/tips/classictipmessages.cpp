/*
 * Builds modal tips on the stack, fills in their texts, buttons and icon, runs them and hands the
 * result of exec() back to the caller. Tips that need wider text hold a ScopedTipTextWidthLimit,
 * which changes a static setting of VxCorvaneTipDlg and puts it back afterwards. Two functions do
 * more than ask: the save reminder reads and writes a stored setting around its tip, and the
 * save-as tip triggers a host command once its dialog is gone.
 */
#include "tips/classictipmessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QWindow>

#include "core/modulesettings.h"
#include "core/vxcorvaneconstants.h"
#include "tips/vxcorvanetipdlg.h"
#include "tips/vxpermissiondlgpushbutton.h"
#include "tips/vxpermissionsavefailtip.h"
#include "vcommand.h"
#include "vcommands.h"
#include "vxapplication.h"
#include "vxmainwindow.h"

namespace {

// Raises the tip text width limit for the life of one tip.
class ScopedTipTextWidthLimit
{
public:
    // The old limit is read in the initializer, before the body overwrites it. Declare the guard
    // before its tip: locals are destroyed in reverse order, so the limit then holds until the tip
    // is gone.
    explicit ScopedTipTextWidthLimit(int limit)
        : m_previous(VxCorvaneTipDlg::tipTextWidthLimit())
    {
        VxCorvaneTipDlg::setTipTextWidthLimit(limit);
    }
    ~ScopedTipTextWidthLimit() { VxCorvaneTipDlg::setTipTextWidthLimit(m_previous); }

    // A copy would restore the limit a second time, perhaps over a newer one.
    ScopedTipTextWidthLimit(const ScopedTipTextWidthLimit &) = delete;
    ScopedTipTextWidthLimit &operator=(const ScopedTipTextWidthLimit &) = delete;

private:
    int m_previous;
};

// A tip with a heading, a message, the OK text and no Cancel button.
void fillOkOnly(VxCorvaneTipDlg *tip, const QString &heading, const QString &message, const QString &ok,
                const QString &icon)
{
    tip->setTitleText(heading);
    tip->setContentText(message);
    tip->okButton()->setText(ok);
    tip->cancelButton()->hide();
    tip->setIconName(icon);
}

QString saveFailedHeading()
{
    // These free functions translate in the context of VxCorvaneTipDlg. The English text is the
    // lookup key, so new wording here needs its entry in the translations changed as well.
    return VxCorvaneTipDlg::tr("Save failed");
}

} // namespace

int showDocumentSaveReminder(QWidget *parent)
{
    // The stored choice gives the same result as the OK button, so a caller goes on saving without
    // knowing that no tip was shown.
    if (readModuleSetting(corvane::kKeyDontRemind, false, QString()).toBool())
        return 1;
    VxCorvaneTipDlg tip(parent, false);
    tip.setObjectName(QStringLiteral("DocumentSaveReminder"));
    tip.setTitleText(VxCorvaneTipDlg::tr("Document Save Reminder"));
    tip.setContentText(VxCorvaneTipDlg::tr("The author of the document might have changed its permission settings "
                                           "and you can no longer open it. You can save as a new document without "
                                           "permission."));
    tip.okButton()->setText(VxCorvaneTipDlg::tr("Continue saving"));
    tip.cancelButton()->setText(VxCorvaneTipDlg::tr("Save as"));
    tip.cancelButton()->setPrimary(true);
    tip.checkBox()->setText(VxCorvaneTipDlg::tr("Save and don't remind me again"));
    tip.checkBox()->setChecked(false);
    tip.checkBox()->show();
    tip.setIconName(QStringLiteral("permission_protected"));
    // Gives "Save as" a result of its own; 0 is left for closing the tip without a choice.
    tip.setCancelResult(2);
    const int result = tip.exec();
    writeModuleSetting(corvane::kKeyDontRemind, tip.checkBox()->isChecked(), QString(), false);
    return result;
}

int showNetworkErrorTip(QWidget *parent, const QString &copyText)
{
    VxCorvaneTipDlg tip(parent, false);
    tip.setObjectName(QStringLiteral("NetworkErrorTip"));
    fillOkOnly(&tip, VxCorvaneTipDlg::tr("Network Error"),
               VxCorvaneTipDlg::tr("Network not found. Please check your network settings and try again."),
               VxCorvaneTipDlg::tr("OK"), QStringLiteral("neterror"));
    tip.setCopyText(copyText);
    return tip.exec();
}

int showInsertObjectDeniedTip(QWidget *parent)
{
    VxCorvaneTipDlg tip(parent, false);
    tip.setObjectName(QStringLiteral("InsertObjectDeniedTip"));
    fillOkOnly(&tip, VxCorvaneTipDlg::tr("Failed to create object"),
               VxCorvaneTipDlg::tr("Cannot create object. The inserted document has security permission."),
               VxCorvaneTipDlg::tr("OK"), QStringLiteral("permission_protected"));
    // In front of the window the host shows at this moment.
    QWidget *foreground = QApplication::activeWindow();
    // A tip with a parent is already tied to the parent's window; this is for callers that have
    // none.
    if (!parent && foreground && foreground != &tip) {
        // winId() creates the native window. Before the first show windowHandle() would otherwise
        // be null and the transient parent could not be set.
        tip.winId();
        if (tip.windowHandle() && foreground->windowHandle())
            tip.windowHandle()->setTransientParent(foreground->windowHandle());
    }
    return tip.exec();
}

int showClearPermissionConfirm(QWidget *parent)
{
    VxCorvaneTipDlg tip(parent, false);
    tip.setObjectName(QStringLiteral("ClearPermissionConfirm"));
    tip.setMessageText(
        VxCorvaneTipDlg::tr("After clearing, you can no longer control the document's permissions."));
    tip.okButton()->setText(VxCorvaneTipDlg::tr("Confirm Clear"));
    tip.cancelButton()->setText(VxCorvaneTipDlg::tr("Cancel"));
    tip.setIconName(QStringLiteral("permission_tip"));
    return tip.exec();
}

int showSaveFailedLoginTip(QWidget *parent)
{
    // In force from before the tip is built until after it is destroyed.
    const ScopedTipTextWidthLimit limit(330);
    VxCorvaneTipDlg tip(parent, false);
    tip.setObjectName(QStringLiteral("SaveFailedLoginTip"));
    fillOkOnly(&tip, saveFailedHeading(),
               VxCorvaneTipDlg::tr("The login status is abnormal and the security document cannot be saved. You can "
                                   "resume or resume reading after the network is restored."),
               VxCorvaneTipDlg::tr("continue reading"), QStringLiteral("permission_tip"));
    return tip.exec();
}

int showSaveFailedLoginSaveAsTip(QWidget *parent)
{
    // Kept outside the block below, which destroys the tip and restores the width limit before
    // "SaveAs" is triggered. The command's own windows thus open with the normal limit and without
    // this tip still alive.
    int result = 0;
    {
        const ScopedTipTextWidthLimit limit(330);
        VxCorvaneTipDlg tip(parent, false);
        tip.setObjectName(QStringLiteral("SaveFailedLoginSaveAsTip"));
        tip.setTitleText(saveFailedHeading());
        tip.setContentText(VxCorvaneTipDlg::tr("The login status is abnormal and the security document cannot be "
                                               "saved. You can save as a non-permissioned document for editing or "
                                               "continue reading."));
        tip.okButton()->setText(VxCorvaneTipDlg::tr("Saved as"));
        tip.cancelButton()->setText(VxCorvaneTipDlg::tr("continue reading"));
        tip.cancelButton()->setPrimary(true);
        tip.setIconName(QStringLiteral("permission_tip"));
        // "continue reading" gives 2, so it differs both from "Saved as" and from closing the tip.
        tip.setCancelResult(2);
        result = tip.exec();
    }
    if (result == 1) {
        // Looked up after the tip has closed, since the current window may have changed meanwhile.
        // If the window, its commands or "SaveAs" is not found, nothing is triggered and the
        // result is still 1.
        VxMainWindow *window = VxApplication::currentMainWindow();
        VCommands *commands = window ? window->commands() : nullptr;
        if (VCommand *saveAs = commands ? commands->command(QStringLiteral("SaveAs")) : nullptr)
            saveAs->trigger();
    }
    return result;
}

int showSaveFailedReloginTip(QWidget *parent)
{
    const ScopedTipTextWidthLimit limit(340);
    VxPermissionSaveFailTip tip(parent, false);
    tip.setObjectName(QStringLiteral("SaveFailedReloginTip"));
    tip.setTitleText(saveFailedHeading());
    tip.setContentText(VxCorvaneTipDlg::tr("The login status is abnormal and the security document cannot be "
                                           "saved. You can log in again to save"));
    tip.okButton()->setText(VxCorvaneTipDlg::tr("relogin"));
    return tip.exec();
}

// Returns text only; showing it is left to the caller.
QString enterpriseSecurityTabNotice()
{
    return VxCorvaneTipDlg::tr("Dear enterprise user, in order to provide you with better services, please use the "
                               "secuirty document functions in the security tab.");
}
