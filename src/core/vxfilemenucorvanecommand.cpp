#include "core/vxfilemenucorvanecommand.h"

#include "core/vxdocumentsecurity.h"
#include "ivdocument.h"
#include "vxmainwindow.h"

VxFileMenuCorvaneCommand::VxFileMenuCorvaneCommand(QObject *host, QObject *parent)
    : VxCorvaneCommand(host, parent)
{
}

VxFileMenuCorvaneCommand::~VxFileMenuCorvaneCommand() = default;

VCommand *VxFileMenuCorvaneCommand::clone(QObject *host, QObject *parent)
{
    auto *window = qobject_cast<VxMainWindow *>(host);
    if (!window)
        return nullptr;
    auto *copy = new VxFileMenuCorvaneCommand(window, parent);
    VTriggerCommand::copyProperties(copy);
    return copy;
}

void VxFileMenuCorvaneCommand::update()
{
    VxCorvaneCommand::update();
    if (defaultPage() != corvane::kPageHardware)
        return;
    if (IVDocument *doc = activeDocument())
        setVisible(doc->hardwareEncryptCount() > 0);
}
