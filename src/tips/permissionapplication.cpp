/*
 * Supports the tips that ask a document's owner for rights. A rights mask becomes bits numbered by
 * server operation id, and an answer is handled in two steps: applicationResultTexts chooses texts
 * and a telemetry number from the result and the failures so far, then execApplicationResultTip
 * shows them modally. Both steps look translations up under the context string they are given, so
 * a caller passes the same one to each. The sizing helpers measure the texts as they stand, so
 * they run after the texts are set and before the tip is centred.
 */
#include "tips/permissionapplication.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "vzelstyle.h"
#include "ivsecuritydocument.h"
#include "core/comref.h"
#include "tips/vxpermissionnewwebtipdlg.h"
#include "widgets/vxfittocontent.h"

namespace {

// The answer tip's texts are translated in the context of the tip that asked; lupdate learns
// them, for each of those contexts, from these lists.
[[maybe_unused]] const char *const kNoPermissionTipTexts[] = {
    QT_TRANSLATE_NOOP("VxNoPermissionTipDlg", "OK"),
    QT_TRANSLATE_NOOP("VxNoPermissionTipDlg", "Permission Applycation Submitted"),
    QT_TRANSLATE_NOOP("VxNoPermissionTipDlg", "Please waiting for agreement of document owner."),
    QT_TRANSLATE_NOOP("VxNoPermissionTipDlg", "Do not apply permission repeatedly"),
    QT_TRANSLATE_NOOP("VxNoPermissionTipDlg", "Submitted, please do not apply repeatedly."),
    QT_TRANSLATE_NOOP("VxNoPermissionTipDlg", "Permission Application Exception"),
    QT_TRANSLATE_NOOP("VxNoPermissionTipDlg", "Please apply again."),
    QT_TRANSLATE_NOOP("VxNoPermissionTipDlg", "Please tiy it later."),
    QT_TRANSLATE_NOOP("VxNoPermissionTipDlg", "apply again"),
    QT_TRANSLATE_NOOP("VxNoPermissionTipDlg", "Your current logined account:"),
    QT_TRANSLATE_NOOP("VxNoPermissionTipDlg", "Your applying Permission:"),
};
// Holds the same strings as the list above. The lookups below take their context from a variable,
// which lupdate cannot follow, so a text added there has to be entered in both lists.
[[maybe_unused]] const char *const kNotAuthTipTexts[] = {
    QT_TRANSLATE_NOOP("VxPermissonNotAuthTipV3", "OK"),
    QT_TRANSLATE_NOOP("VxPermissonNotAuthTipV3", "Permission Applycation Submitted"),
    QT_TRANSLATE_NOOP("VxPermissonNotAuthTipV3", "Please waiting for agreement of document owner."),
    QT_TRANSLATE_NOOP("VxPermissonNotAuthTipV3", "Do not apply permission repeatedly"),
    QT_TRANSLATE_NOOP("VxPermissonNotAuthTipV3", "Submitted, please do not apply repeatedly."),
    QT_TRANSLATE_NOOP("VxPermissonNotAuthTipV3", "Permission Application Exception"),
    QT_TRANSLATE_NOOP("VxPermissonNotAuthTipV3", "Please apply again."),
    QT_TRANSLATE_NOOP("VxPermissonNotAuthTipV3", "Please tiy it later."),
    QT_TRANSLATE_NOOP("VxPermissonNotAuthTipV3", "apply again"),
    QT_TRANSLATE_NOOP("VxPermissonNotAuthTipV3", "Your current logined account:"),
    QT_TRANSLATE_NOOP("VxPermissonNotAuthTipV3", "Your applying Permission:"),
};

} // namespace

// Tests the six rights one by one and shifts by the server's id, not by the client's bit: a right
// whose id is 3 adds 1u << 3, which is 8. An empty mask gives 0.
unsigned int applicationOperationBits(RightsMask rights)
{
    static const RightsMask kRights[] = {rights::Read,  rights::Edit,   rights::Copy,
                                         rights::Print, rights::SaveAs, rights::Auth};
    unsigned int bits = 0;
    for (RightsMask right : kRights) {
        if (rights & right)
            bits |= 1u << clientToServerRights(right);
    }
    return bits;
}

RightsMask activeDocumentHeldRights()
{
    IVDocumentRights *documentRights = activeDocumentRights();
    if (!documentRights)
        return 0;
    ComRef<IVPermission> permission;
    // A failed call and a missing entry both end as 0, so callers cannot tell them from an account
    // that holds no rights.
    if (FAILED(documentRights->currentPermission(permission.put())) || !permission)
        return 0;
    return permission->rightsBits();
}

void fitButtonToText(QPushButton *button)
{
    // The 24 design pixels leave room around the text. If they scale to 24, a text of 70 needs 94:
    // a button 80 wide is fixed at 94, one 100 wide keeps its width.
    const int needed = button->fontMetrics().horizontalAdvance(button->text())
                       + static_cast<int>(VZELStyle::dpiScaled(24));
    if (needed > button->width())
        button->setFixedWidth(needed);
}

void fitTipToContent(QWidget *tip)
{
    // Polishing applies the style sheet's fonts. Without it, here and for each child, the widths
    // below could be measured with a font that is not the one shown.
    tip->ensurePolished();
    for (QWidget *child : tip->findChildren<QWidget *>()) {
        child->ensurePolished();
        if (auto *button = qobject_cast<QPushButton *>(child)) {
            // A button without text, such as one showing just an icon, keeps its drawn width.
            if (!button->text().isEmpty())
                fitButtonToText(button);
        } else if (auto *box = qobject_cast<QCheckBox *>(child)) {
            // Raises the minimum to the size hint but never lowers a larger one already set.
            if (!box->text().isEmpty())
                box->setMinimumWidth(qMax(box->minimumWidth(), box->sizeHint().width()));
        }
    }
    // Comes last because the layout's needs depend on the widths just set on the children.
    vxfit::growToLayout(tip);
}

ApplicationResultTexts applicationResultTexts(const char *context, int result, int failureCount)
{
    auto translated = [context](const char *text) { return QCoreApplication::translate(context, text); };
    ApplicationResultTexts texts;
    texts.okText = translated("OK");
    if (result == 1) {
        texts.title = translated("Permission Applycation Submitted");
        texts.lastLine = translated("Please waiting for agreement of document owner.");
        texts.telemetryAction = 2;
    } else if (result == 2) {
        texts.title = translated("Do not apply permission repeatedly");
        texts.lastLine = translated("Submitted, please do not apply repeatedly.");
        texts.telemetryAction = 3;
    } else {
        texts.failed = true;
        // Only the first failure offers a retry. With result 5 and failureCount 0 the last line
        // asks to apply again and OK reads "apply again"; with failureCount 1 it asks to try later
        // and OK keeps its plain text.
        texts.retryOffered = failureCount == 0;
        texts.title = translated("Permission Application Exception");
        texts.lastLine = translated("Permission Application Exception") + QStringLiteral("，")
                         + (texts.retryOffered ? translated("Please apply again.") : translated("Please tiy it later."));
        if (texts.retryOffered)
            texts.okText = translated("apply again");
        texts.telemetryAction = 4;
    }
    return texts;
}

int execApplicationResultTip(QWidget *over, const char *context, const ApplicationResultTexts &texts,
                             const QString &accountText, const QString &rightsText, const QString &accountWhole)
{
    auto translated = [context](const char *text) { return QCoreApplication::translate(context, text); };
    VxPermissionNewWebTipDlg tip(over);
    tip.setObjectName(QStringLiteral("applicationResultTip"));
    tip.setOnlyOk(true);
    tip.setOkButtonText(texts.okText);
    tip.setTitleText(texts.title);
    tip.contentLabel()->setTextFormat(Qt::RichText);
    // The account and rights texts are escaped so that a character such as < appears as itself
    // instead of starting a tag. All five texts go into one arg call, so a "%1" inside an account
    // name is not taken for a placeholder.
    tip.setContentText(QStringLiteral("<div style='font-family:微软雅黑;color:rgba(0, 0, 0, 153);'>%1<font "
                                      "color='#5087E5'>%2</font><br/>%3<font color='#5087E5'>%4</font><br/>%5</div>")
                           .arg(translated("Your current logined account:"), accountText.toHtmlEscaped(),
                                translated("Your applying Permission:"), rightsText.toHtmlEscaped(), texts.lastLine));
    if (!accountWhole.isEmpty() && accountWhole != accountText)
        tip.contentLabel()->setToolTip(accountWhole);
    fitButtonToText(tip.okButton());
    fitTipToContent(&tip);
    // Centring follows the growth, since the position depends on the final size.
    centerOnMainWindow(&tip, over);
    return tip.exec();
}
