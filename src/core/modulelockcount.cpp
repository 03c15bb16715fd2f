#include "modulelockcount.h"

std::atomic<int> &moduleLockCount()
{
    static std::atomic<int> count{0};
    return count;
}
