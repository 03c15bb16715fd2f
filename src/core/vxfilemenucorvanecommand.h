#pragma once
// The protection command of the file menu.

#include "vxcorvanecommand.h"

class VxFileMenuCorvaneCommand : public VxCorvaneCommand
{
    Q_OBJECT

public:
    VxFileMenuCorvaneCommand(QObject *host, QObject *parent);
    ~VxFileMenuCorvaneCommand() override;
};
