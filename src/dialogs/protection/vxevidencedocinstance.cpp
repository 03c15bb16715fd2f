#include "dialogs/protection/vxevidencedocinstance.h"

#include <QCoreApplication>

#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "vxlogger.h"

VxEvidenceDocInstance *VxEvidenceDocInstance::instance()
{
    static VxEvidenceDocInstance *s_instance = new VxEvidenceDocInstance;
    return s_instance;
}

int VxEvidenceDocInstance::evidenceState(const QString &id)
{
    if (id.isEmpty())
        return EvidenceNone;
    return *m_states.insert(id, m_states.value(id, EvidenceNone));
}

void VxEvidenceDocInstance::setEvidenceState(const QString &id, int state)
{
    if (!id.isEmpty())
        m_states.insert(id, state);
}

void VxEvidenceDocInstance::removeEvidence(const QString &id)
{
    if (!id.isEmpty())
        m_states.remove(id);
}

bool VxEvidenceDocInstance::isSupportDocAuthenticate() const
{
    return QCoreApplication::applicationName() == QLatin1String("zel");
}

void VxEvidenceDocInstance::searchEvidenceDocResult()
{
    // The evidence service client comes with the authentication dialogs; until then the
    // stored states stay as the module set them.
    VxLogger::writeInfo(QStringLiteral("corvane"), QStringLiteral("evidence lookup not available"));
}

QString evidenceIdOfDocument(IVDocument *document)
{
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    if (!security || !security->hasEvidenceRecord())
        return QString();
    BSTR id = nullptr;
    if (FAILED(security->evidenceId(&id)))
        return QString();
    const QString text = tlv::fromBstr(id);
    SysFreeString(id);
    return text;
}
