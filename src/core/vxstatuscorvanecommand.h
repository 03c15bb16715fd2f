#pragma once
// The status-bar item "Account-Encrypted" of a protected document.

#include "vstatusitemcommand.h"

class VxStatusCorvaneCommand : public VStatusItemCommand
{
    Q_OBJECT

public:
    VxStatusCorvaneCommand(QObject *host, QObject *parent);
    ~VxStatusCorvaneCommand() override;

    VCommand *clone(QObject *host, QObject *parent) override;

public slots:
    void update() override;
    // Runs the host's "DocumentEncryption".
    void trigger() override;
};
