#pragma once
// Feature switches of the module settings, read once per process.

#include <QString>

// 1 for the text "1", 0 for "0", 2 for anything else or nothing; the first value read
// stays for the life of the process.
int readFeatureSwitch(const QString &key);
// The apply-for-more-permission feature is on unless its switch is "0".
bool isApplyPermissionEnabled();
