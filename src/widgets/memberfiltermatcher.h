#pragma once
// Case-insensitive fixed-string search over member rows, quick on every keystroke.
//
// Each row keeps its searchable texts folded once (MemberSearchKey). The matcher remembers,
// per row, the verdict of the last pattern; when the next pattern only adds characters
// (narrowing) rows that failed before fail again without a search, and when it only drops
// characters (widening) rows that matched before match again.

#include <QString>
#include <QStringMatcher>
#include <QVector>

struct MemberItem;

// The verdict of the last pattern a test ran for, tagged with the pattern's generation.
struct MemberMatchCache
{
    mutable quint32 generation = 0;
    mutable bool matched = false;
};

struct MemberSearchKey : MemberMatchCache
{
    QString text;         // folded nickname, e-mail and phone number, separated by U+0001
    QString sortMail;     // folded e-mail, the sort key of member rows

    static MemberSearchKey forMember(const MemberItem &member);
    // The keys of a whole list, in its order; a long list is folded on several threads.
    static QVector<MemberSearchKey> forMembers(const QVector<MemberItem> &members);
    static MemberSearchKey forName(const QString &name);
};

class MemberFilterMatcher
{
public:
    bool isEmpty() const { return m_pattern.isEmpty(); }
    QString pattern() const { return m_pattern; }
    // Returns false when the folded pattern is unchanged.
    bool setPattern(const QString &text);
    // Whether the key's texts contain the pattern; true for an empty pattern.
    bool accepts(const MemberSearchKey &key) const;
    // Any test whose verdict can only shrink as the pattern narrows and grow as it widens
    // (a group holding a matching member), cached in cache like a key's own verdict.
    template<typename Test>
    bool acceptsCached(const MemberMatchCache &cache, Test test) const
    {
        if (m_pattern.isEmpty())
            return true;
        if (cache.generation == m_generation)
            return cache.matched;
        bool matched;
        if (cache.generation == m_previousGeneration && m_relation == Relation::Narrower && !cache.matched)
            matched = false;
        else if (cache.generation == m_previousGeneration && m_relation == Relation::Wider && cache.matched)
            matched = true;
        else
            matched = test();
        cache.generation = m_generation;
        cache.matched = matched;
        return matched;
    }

private:
    enum class Relation { Unrelated, Narrower, Wider };

    QString m_pattern;
    QStringMatcher m_matcher;
    quint32 m_generation = 0;
    quint32 m_previousGeneration = 0;
    Relation m_relation = Relation::Unrelated;
};
