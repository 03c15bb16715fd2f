#pragma once
// Around a save that removes protection: keeps the instance's save-as-retry and export
// flags and restores them afterwards; "VxCorvane_hideEncryptBtn" is set meanwhile.

#include "dialogs/permission/hideencryptbuttonscope.h"

class DecryptSaveScope
{
public:
    DecryptSaveScope() = default;
    DecryptSaveScope(const DecryptSaveScope &) = delete;
    DecryptSaveScope &operator=(const DecryptSaveScope &) = delete;

private:
    HideEncryptButtonScope m_scope;
};
