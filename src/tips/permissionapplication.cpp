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
    if (FAILED(documentRights->currentPermission(permission.put())) || !permission)
        return 0;
    return permission->rightsBits();
}

void fitButtonToText(QPushButton *button)
{
    const int needed = button->fontMetrics().horizontalAdvance(button->text())
                       + static_cast<int>(VZELStyle::dpiScaled(24));
    if (needed > button->width())
        button->setFixedWidth(needed);
}

void fitTipToContent(QWidget *tip)
{
    tip->ensurePolished();
    for (QWidget *child : tip->findChildren<QWidget *>()) {
        child->ensurePolished();
        if (auto *button = qobject_cast<QPushButton *>(child)) {
            if (!button->text().isEmpty())
                fitButtonToText(button);
        } else if (auto *box = qobject_cast<QCheckBox *>(child)) {
            if (!box->text().isEmpty())
                box->setMinimumWidth(qMax(box->minimumWidth(), box->sizeHint().width()));
        }
    }
    vxfit::growToLayout(tip);
}

ApplicationResultTexts applicationResultTexts(const char *context, int result, int failureCount)
{
    auto tr = [context](const char *text) { return QCoreApplication::translate(context, text); };
    ApplicationResultTexts texts;
    texts.okText = tr("OK");
    if (result == 1) {
        texts.title = tr("Permission Applycation Submitted");
        texts.lastLine = tr("Please waiting for agreement of document owner.");
        texts.telemetryAction = 2;
    } else if (result == 2) {
        texts.title = tr("Do not apply permission repeatedly");
        texts.lastLine = tr("Submitted, please do not apply repeatedly.");
        texts.telemetryAction = 3;
    } else {
        texts.failed = true;
        texts.retryOffered = failureCount == 0;
        texts.title = tr("Permission Application Exception");
        texts.lastLine = tr("Permission Application Exception") + QStringLiteral("，")
                         + (texts.retryOffered ? tr("Please apply again.") : tr("Please tiy it later."));
        if (texts.retryOffered)
            texts.okText = tr("apply again");
        texts.telemetryAction = 4;
    }
    return texts;
}

int execApplicationResultTip(QWidget *over, const char *context, const ApplicationResultTexts &texts,
                             const QString &accountText, const QString &rightsText)
{
    auto tr = [context](const char *text) { return QCoreApplication::translate(context, text); };
    VxPermissionNewWebTipDlg tip(over);
    tip.setObjectName(QStringLiteral("applicationResultTip"));
    tip.setOnlyOk(true);
    tip.setOkButtonText(texts.okText);
    tip.setTitleText(texts.title);
    tip.contentLabel()->setTextFormat(Qt::RichText);
    tip.setContentText(QStringLiteral("<div style='font-family:微软雅黑;color:rgba(0, 0, 0, 153);'>%1<font "
                                      "color='#5087E5'>%2</font><br/>%3<font color='#5087E5'>%4</font><br/>%5</div>")
                           .arg(tr("Your current logined account:"), accountText.toHtmlEscaped(),
                                tr("Your applying Permission:"), rightsText.toHtmlEscaped(), texts.lastLine));
    fitButtonToText(tip.okButton());
    fitTipToContent(&tip);
    centerOnMainWindow(&tip, over);
    return tip.exec();
}
