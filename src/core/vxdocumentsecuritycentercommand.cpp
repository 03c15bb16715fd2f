#include "core/vxdocumentsecuritycentercommand.h"

#include <QCoreApplication>

#include "core/hostdocumenthelpers.h"
#include "core/vxcorvanesettings.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/protection/vxdocumentsecuritycenterdlg.h"
#include "ivdocument.h"
#include "tips/vxcorvanetipdlg.h"
#include "vxapplication.h"
#include "vxmainwindow.h"

namespace {

// The center reads a document from its file: a document that never reached the disk is
// saved first, as an ordinary document, once the user agreed to it.
bool askToSaveFirst()
{
    VxCorvaneTipDlg tip(VxApplication::currentMainWindow());
    tip.setObjectName(QStringLiteral("SecurityCenterSaveFirstTip"));
    tip.setTitleText(VxDocumentSecurityCenterCommand::tr("Document security Center"));
    tip.setContentText(VxDocumentSecurityCenterCommand::tr(
        "The document has not been saved yet. Save it as an ordinary document to open the security center?"));
    return tip.exec() == 1;
}

} // namespace

bool isShowSecurityCenter()
{
    static const bool shown = [] {
        VxCorvaneSettings settings;
        return settings.value(QStringLiteral("ShowSecurityCenter"), QStringLiteral("false")).toString()
               == QLatin1String("true");
    }();
    return shown;
}

VxDocumentSecurityCenterCommand::VxDocumentSecurityCenterCommand(QObject *host, QObject *parent)
    : VTriggerCommand(host, parent)
{
}

VxDocumentSecurityCenterCommand::~VxDocumentSecurityCenterCommand() = default;

void VxDocumentSecurityCenterCommand::update()
{
    if (!isShowSecurityCenter()) {
        setVisible(false);
        return;
    }
    if (!QCoreApplication::instance() || !VxApplication::coreApplication()) {
        setEnabled(false);
        return;
    }
    // Without a document window the center has nothing to show.
    if (!activeDocument()) {
        setVisible(false);
        return;
    }
    setEnabled(true);
}

void VxDocumentSecurityCenterCommand::onTriggered()
{
    IVDocument *doc = activeDocument();
    if (doc && isDocumentFileMissing(doc)) {
        const QString app = QCoreApplication::applicationName();
        HRESULT (*save)(bool) = nullptr;
        if (app == QLatin1String("zel"))
            save = saveAsNormalDocZel;
        else if (app == QLatin1String("vok"))
            save = saveAsNormalDocVok;
        else if (app == QLatin1String("ux"))
            save = saveAsNormalDocUx;
        if (!save || !askToSaveFirst() || save(false) < 0)
            return;
    }
    VxDocumentSecurityCenterDlg dialog(VxApplication::currentMainWindow());
    dialog.exec();
}
