#include "core/vxwechatpermissioncommand.h"

VxWechatPermissionCommand::VxWechatPermissionCommand(QObject *host, QObject *parent)
    : VTriggerCommand(host, parent)
{
}

VxWechatPermissionCommand::~VxWechatPermissionCommand() = default;

void VxWechatPermissionCommand::update()
{
    setVisible(false);
}

void VxWechatPermissionCommand::trigger()
{
}
