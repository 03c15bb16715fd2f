#include "core/vxdocumentsecuritycentercommand.h"

#include <QCoreApplication>

#include "core/hostdocumenthelpers.h"
#include "core/vxcorvanesettings.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/protection/vxdocumentsecuritycenterdlg.h"
#include "ivdocument.h"
#include "vxapplication.h"
#include "vxmainwindow.h"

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
    // Without a document the center has nothing to show.
    if (!doc)
        return;
    if (isDocumentFileMissing(doc)) {
        const QString app = QCoreApplication::applicationName();
        HRESULT (*save)(bool) = nullptr;
        if (app == QLatin1String("zel"))
            save = saveAsNormalDocZel;
        else if (app == QLatin1String("vok"))
            save = saveAsNormalDocVok;
        else if (app == QLatin1String("ux"))
            save = saveAsNormalDocUx;
        // The center reads a document from its file: one that never reached the disk is saved
        // first as an ordinary document. The save-as dialog is the question; cancelling it
        // opens nothing.
        if (!save || save(false) < 0)
            return;
    }
    VxDocumentSecurityCenterDlg dialog(VxApplication::currentMainWindow());
    dialog.exec();
}
