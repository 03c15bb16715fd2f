#pragma once
// The document-authentication button.

#include "vtriggercommand.h"

class VxCorvaneCommand;

class VxDocAuthenticationCommand : public VTriggerCommand
{
    Q_OBJECT

public:
    VxDocAuthenticationCommand(QObject *host, QObject *parent);
    ~VxDocAuthenticationCommand() override;

    VxCorvaneCommand *innerCommand() const { return m_inner; }

public slots:
    // Visible in the word processor only.
    void update() override;
    // Opens the authentication page through the inner protection command.
    void trigger() override;

private:
    VxCorvaneCommand *m_inner;
};
