#pragma once
// Around a save that removes protection: keeps the instance's save-as-retry and export
// flags and restores them afterwards; "VxCorvane_hideEncryptBtn" is set meanwhile.

#include "dialogs/permission/hideencryptbuttonscope.h"

class DecryptSaveScope
{
public:
    DecryptSaveScope();
    ~DecryptSaveScope();
    DecryptSaveScope(const DecryptSaveScope &) = delete;
    DecryptSaveScope &operator=(const DecryptSaveScope &) = delete;

private:
    bool m_saveAsRetryPending = false;
    bool m_fileExportPending = false;
    HideEncryptButtonScope m_hideButton;
};
