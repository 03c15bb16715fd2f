#pragma once
// A command that does something when triggered: trigger() ends in onTriggered().

#include "vcommand.h"

class VTriggerCommand : public VCommand
{
    Q_OBJECT

public:
    VTriggerCommand(QObject *host, QObject *parent);

    void trigger() override;
    virtual void onTriggered();
};
