/*
 * Button command that records a usage event and then opens the authentication page through an
 * inner protection command, which it creates and deletes itself.
 */
#include "core/vxdocauthenticationcommand.h"

#include "core/vxcorvanecommand.h"
#include "core/vxcorvaneusage.h"
#include "dialogs/protection/vxevidencedocinstance.h"

VxDocAuthenticationCommand::VxDocAuthenticationCommand(QObject *host, QObject *parent)
    : VTriggerCommand(host, parent)
    , m_inner(new VxCorvaneCommand(host, parent))
{
    m_inner->setDefaultPage(corvane::kPageDocumentAuthenticate);
}

VxDocAuthenticationCommand::~VxDocAuthenticationCommand()
{
    delete m_inner;
}

void VxDocAuthenticationCommand::update()
{
    // Support is asked once per process; later updates reuse the first answer.
    static const bool supported = VxEvidenceDocInstance::instance()->isSupportDocAuthenticate();
    setVisible(supported);
}

void VxDocAuthenticationCommand::trigger()
{
    sendUsageEventArgs(7, 21, QString(), QString());
    VxCorvaneCommand::triggerAuthentication(m_inner);
}
