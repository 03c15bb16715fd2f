#pragma once
// Process-wide count of the module's live COM-style objects.

#include <atomic>

// +1 when a COM-style object of the module is created, -1 when one is destroyed.
std::atomic<int> &moduleLockCount();
