/*
 * Builds the sentence for each failed open, save, protection or add-person step and shows it in a
 * tip that runs until it is closed. The message functions only join translated pieces, and most
 * show functions pass the result to one shared helper. The save tip differs: it hands its flags to
 * a dialog class of its own. One networkError flag selects both the cause and the advice, so the
 * two halves of a sentence agree.
 */
#include "tips/webtipmessages.h"

#include "core/vxcorvaneutils.h"
#include "tips/vxcorvanetipdlg.h"
#include "tips/vxpermissionnewwebtipdlg.h"
#include "tips/vxpermissionsavefailedtipdlg.h"

namespace {

// "Because of" and the reason, joined without a space.
QString becauseOf(bool networkError)
{
    return VxCorvaneTipDlg::tr("Because of")
        + (networkError ? VxCorvaneTipDlg::tr("network connection exception")
                        : VxCorvaneTipDlg::tr("server connection exception"));
}

QString advice(bool networkError)
{
    // These literals are also the lookup keys of the translations, so changing even one letter
    // here without changing the translation files makes the text appear untranslated.
    return networkError ? VxCorvaneTipDlg::tr("please check you network and try")
                        : VxCorvaneTipDlg::tr("please try it later");
}

QString threePartMessage(bool networkError, const QString &what)
{
    // A single arg() call fills all the markers in one pass, so a "%" sequence inside a translated
    // piece is not taken for a marker, as it could be with chained calls.
    return QStringLiteral("%1，%2，%3。").arg(becauseOf(networkError), what, advice(networkError));
}

QString protectedPrefix()
{
    // Brings its own trailing comma, which is why the templates put %1 and %2 together without a
    // separator.
    return VxCorvaneTipDlg::tr("The document had opened private document protecion,");
}

int showFailureTip(QWidget *parent, const QString &name, const QString &title, const QString &message)
{
    VxPermissionNewWebTipDlg tip(parent);
    tip.setObjectName(name);
    tip.setTitleText(title);
    tip.setContentText(message);
    tip.setOnlyOk(true);
    tip.setOkButtonText(VxCorvaneTipDlg::tr("OK"));
    centerOnMainWindow(&tip, parent);
    return tip.exec();
}

} // namespace

QString openFailedMessage(bool networkError)
{
    return QStringLiteral("%1%2，%3，%4。")
        .arg(protectedPrefix(), becauseOf(networkError), VxCorvaneTipDlg::tr("document can not be opened"),
             advice(networkError));
}

QString openProtectionFailedMessage(bool networkError)
{
    return threePartMessage(networkError, VxCorvaneTipDlg::tr("can not open document protection"));
}

QString addSpecificPersonFailedMessage(bool networkError)
{
    return threePartMessage(networkError, VxCorvaneTipDlg::tr("can not add specifiy person"));
}

QString saveSecurityDocFailedMessage(bool networkError, bool isSaveAs, bool documentProtected)
{
    // For an unprotected document the first marker is replaced by nothing and the sentence starts
    // at the cause.
    return QStringLiteral("%1%2，%3，%4。")
        .arg(documentProtected ? protectedPrefix() : QString(), becauseOf(networkError),
             isSaveAs ? VxCorvaneTipDlg::tr("can not be saved as security document")
                      : VxCorvaneTipDlg::tr("security document can not be saved"),
             advice(networkError));
}

int showSaveSecurityDocFailedTip(QWidget *parent, bool networkError, bool offerSaveAs, bool isSaveAs,
                                 bool documentProtected)
{
    // The dialog takes offerSaveAs before networkError, the reverse of this function's parameters;
    // both are bool, so the compiler would not notice a swap.
    VxPermissionSaveFailedTipDlg tip(parent, offerSaveAs, networkError, isSaveAs, documentProtected);
    centerOnMainWindow(&tip, parent);
    return tip.exec();
}

int showOpenFailedTip(QWidget *parent, bool networkError)
{
    return showFailureTip(parent, QStringLiteral("OpenFailedTip"), VxCorvaneTipDlg::tr("Failed to open document"),
                          openFailedMessage(networkError));
}

int showOpenProtectionFailedTip(QWidget *parent, bool networkError)
{
    return showFailureTip(parent, QStringLiteral("OpenProtectionFailedTip"),
                          VxCorvaneTipDlg::tr("Open document protection failed"),
                          openProtectionFailedMessage(networkError));
}

int showAddSpecificPersonFailedTip(QWidget *parent, bool networkError)
{
    return showFailureTip(parent, QStringLiteral("AddSpecificPersonFailedTip"),
                          VxCorvaneTipDlg::tr("Add specific person failed"),
                          addSpecificPersonFailedMessage(networkError));
}
