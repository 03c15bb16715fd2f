#pragma once
// Where rows that arrive in member order go among the rows a model keeps in member order:
// shared by the member list and the member tree, which store their rows differently.

#include <QVector>

// Fresh rows first..first+count-1 inserted so that the first of them becomes row `at`.
struct MemberInsertRun
{
    int at = 0;
    int first = 0;
    int count = 0;
};

// More separate insertions than this and a merge appends and re-sorts instead.
constexpr int kMemberMergeMaxRuns = 32;

// The insertions that merge freshCount ordered rows into existingCount ordered rows, each
// fresh row after the existing rows equal to it, in the order they are to be made (each `at`
// counts the runs before it). Returns false, with no runs, when the existing rows are out of
// order or the merge would take more than maxRuns insertions: the caller then appends the
// fresh rows and sorts all of them instead.
//   existingInOrder(i): existing row i does not sort before row i - 1 (i >= 1).
//   freshBefore(j, i): fresh row j sorts before existing row i.
template<typename ExistingInOrder, typename FreshBefore>
bool planMemberMerge(int existingCount, int freshCount, ExistingInOrder existingInOrder, FreshBefore freshBefore,
                     QVector<MemberInsertRun> *runs, int maxRuns = kMemberMergeMaxRuns)
{
    runs->clear();
    for (int i = 1; i < existingCount; ++i)
        if (!existingInOrder(i))
            return false;
    int lowest = 0;   // fresh rows are in order: each lands at or after the one before
    for (int j = 0; j < freshCount; ++j) {
        // The first existing row the fresh row sorts before (an upper bound).
        int low = lowest;
        int high = existingCount;
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (freshBefore(j, mid))
                high = mid;
            else
                low = mid + 1;
        }
        lowest = low;
        const int at = j + low;
        if (!runs->isEmpty() && runs->last().at + runs->last().count == at) {
            ++runs->last().count;
            continue;
        }
        if (runs->size() == maxRuns) {
            runs->clear();
            return false;
        }
        runs->append({at, j, 1});
    }
    return true;
}
