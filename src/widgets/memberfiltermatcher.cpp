#include "widgets/memberfiltermatcher.h"

#include <atomic>

#include "service/memberitem.h"

namespace {

// Generations are unique in the process, so keys never mistake another matcher's verdict.
quint32 nextGeneration()
{
    static std::atomic<quint32> counter{0};
    quint32 g = ++counter;
    if (g == 0)
        g = ++counter;
    return g;
}

const QChar kSeparator(0x0001);

} // namespace

MemberSearchKey MemberSearchKey::forMember(const MemberItem &member)
{
    MemberSearchKey key;
    key.text = (member.nickname + kSeparator + member.email + kSeparator + member.phonenumber).toCaseFolded();
    key.sortMail = member.email.toCaseFolded();
    return key;
}

MemberSearchKey MemberSearchKey::forName(const QString &name)
{
    MemberSearchKey key;
    key.text = name.toCaseFolded();
    key.sortMail = key.text;
    return key;
}

bool MemberFilterMatcher::setPattern(const QString &text)
{
    const QString folded = text.toCaseFolded();
    if (folded == m_pattern)
        return false;
    if (!m_pattern.isEmpty() && !folded.isEmpty() && folded.contains(m_pattern))
        m_relation = Relation::Narrower;
    else if (!m_pattern.isEmpty() && !folded.isEmpty() && m_pattern.contains(folded))
        m_relation = Relation::Wider;
    else
        m_relation = Relation::Unrelated;
    m_pattern = folded;
    m_matcher.setPattern(folded);
    m_matcher.setCaseSensitivity(Qt::CaseSensitive);
    m_previousGeneration = m_generation;
    m_generation = nextGeneration();
    return true;
}

bool MemberFilterMatcher::accepts(const MemberSearchKey &key) const
{
    return acceptsCached(key, [&] { return m_matcher.indexIn(key.text) >= 0; });
}
