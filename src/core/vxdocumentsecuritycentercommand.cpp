#include "core/vxdocumentsecuritycentercommand.h"

#include <QCoreApplication>

#include "core/hostdocumenthelpers.h"
#include "core/vxcorvanesettings.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/protection/vxdocumentsecuritycenterdlg.h"
#include "ivdocument.h"
#include "vxapplication.h"
#include "vxmainwindow.h"

VxDocumentSecurityCenterCommand::VxDocumentSecurityCenterCommand(QObject *host, QObject *parent)
    : VTriggerCommand(host, parent)
{
}

VxDocumentSecurityCenterCommand::~VxDocumentSecurityCenterCommand() = default;

void VxDocumentSecurityCenterCommand::update()
{
    VxCorvaneSettings settings;
    setVisible(settings.value(QStringLiteral("ShowSecurityCenter"), QStringLiteral("false")).toString()
               == QLatin1String("true"));
}

void VxDocumentSecurityCenterCommand::onTriggered()
{
    IVDocument *doc = activeDocument();
    if (doc && doc->isModified()) {
        const QString app = QCoreApplication::applicationName();
        if (app == QLatin1String("zel"))
            saveZelDocumentCopy();
        else if (app == QLatin1String("vok"))
            saveVokDocumentCopy();
        else if (app == QLatin1String("ux"))
            saveUxDocumentCopy();
    }
    VxDocumentSecurityCenterDlg dialog(VxApplication::currentMainWindow());
    dialog.exec();
}
