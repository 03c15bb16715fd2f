/*
 * Prepares folded search keys for members and tells whether a key contains the current pattern.
 * Keys and pattern are folded the same way, so the search itself can be an exact one. Each pattern
 * change draws a new generation number and records how the new pattern relates to the old, which
 * lets verdicts stored in the keys be reused.
 */
#include "widgets/memberfiltermatcher.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include "service/memberitem.h"

namespace {

// Generations are unique in the process, so keys never mistake another matcher's verdict.
quint32 nextGeneration()
{
    static std::atomic<quint32> counter{0};
    quint32 g = ++counter;
    // Zero marks a cache that has never been filled, so it is skipped when the counter wraps.
    if (g == 0)
        g = ++counter;
    return g;
}

// Keeps a match from running across two fields: nickname "ab" and e-mail "cd" are not found by
// "bc".
const QChar kSeparator(0x0001);

// Below this many members one thread folds them faster than several start.
constexpr int kParallelFrom = 4096;
constexpr int kMaxThreads = 8;

} // namespace

MemberSearchKey MemberSearchKey::forMember(const MemberItem &member)
{
    MemberSearchKey key;
    key.text = (member.nickname + kSeparator + member.email + kSeparator + member.phonenumber).toCaseFolded();
    key.sortMail = member.email.toCaseFolded();
    return key;
}

QVector<MemberSearchKey> MemberSearchKey::forMembers(const QVector<MemberItem> &members)
{
    QVector<MemberSearchKey> keys(members.size());
    // Taken once before any thread starts, so the vector detaches here and the workers write to
    // separate ranges of plain memory.
    MemberSearchKey *out = keys.data();
    const MemberItem *in = members.constData();
    const int count = members.size();
    auto fold = [out, in](int begin, int end) {
        for (int i = begin; i < end; ++i)
            out[i] = forMember(in[i]);
    };
    // hardware_concurrency() may return 0 when the count is unknown; the clamp turns that into one
    // thread.
    const int threads =
        count < kParallelFrom ? 1 : std::clamp(int(std::thread::hardware_concurrency()), 1, kMaxThreads);
    if (threads == 1) {
        fold(0, count);
        return keys;
    }
    // Rounded up so that no member is left over: 4097 members on 8 threads give slices of 513, and
    // the last one is cut to 3591..4097.
    const int slice = (count + threads - 1) / threads;
    std::vector<std::thread> workers;
    workers.reserve(threads - 1);
    for (int t = 1; t < threads; ++t) {
        const int begin = std::min(count, t * slice);
        const int end = std::min(count, (t + 1) * slice);
        try {
            workers.emplace_back(fold, begin, end);
        } catch (const std::system_error &) {
            fold(begin, end);   // no thread to be had: this one does the slice
        }
    }
    fold(0, std::min(count, slice));
    for (std::thread &worker : workers)
        worker.join();
    return keys;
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
    // Going from "an" to "ann" is narrower, and back again is wider. An empty pattern on either
    // side counts as unrelated, since it is accepted without storing verdicts.
    if (!m_pattern.isEmpty() && !folded.isEmpty() && folded.contains(m_pattern))
        m_relation = Relation::Narrower;
    else if (!m_pattern.isEmpty() && !folded.isEmpty() && m_pattern.contains(folded))
        m_relation = Relation::Wider;
    else
        m_relation = Relation::Unrelated;
    m_pattern = folded;
    m_matcher.setPattern(folded);
    m_matcher.setCaseSensitivity(Qt::CaseSensitive);
    // Only verdicts of the directly preceding pattern can be carried over; a row last tested
    // earlier is searched afresh.
    m_previousGeneration = m_generation;
    m_generation = nextGeneration();
    return true;
}

bool MemberFilterMatcher::accepts(const MemberSearchKey &key) const
{
    return acceptsCached(key, [&] { return m_matcher.indexIn(key.text) >= 0; });
}
