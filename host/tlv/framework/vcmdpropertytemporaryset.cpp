#include "vcmdpropertytemporaryset.h"

#include <QObject>

VCmdPropertyTemporarySet::VCmdPropertyTemporarySet(QObject *object, const char *name,
                                                   const QVariant &value)
    : m_object(object)
    , m_name(name)
{
    if (!m_object || m_name.isEmpty())
        return;
    m_previous = m_object->property(name);
    m_object->setProperty(name, value);
}

VCmdPropertyTemporarySet::~VCmdPropertyTemporarySet()
{
    // An invalid previous value removes a dynamic property again.
    if (m_object && !m_name.isEmpty())
        m_object->setProperty(m_name.constData(), m_previous);
}
