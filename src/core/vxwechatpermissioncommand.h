#pragma once
// The WeChat permission command: registered like the others, never shown, does nothing.

#include "vtriggercommand.h"

class VxWechatPermissionCommand : public VTriggerCommand
{
    Q_OBJECT

public:
    VxWechatPermissionCommand(QObject *host, QObject *parent);
    ~VxWechatPermissionCommand() override;

public slots:
    void update() override;
    void trigger() override;
};
