#include "dialogs/protection/protectionswitches.h"

#include "core/modulesettings.h"
#include "core/vxcorvaneconstants.h"

bool isAllowOpenNewPwDlg()
{
    static std::atomic<int> cache{-1};
    return readCachedTextSwitch(corvane::kKeyAllowOpenNewPwDlg, cache);
}

bool isAllowOpenNewAuthentDlg()
{
    static std::atomic<int> cache{-1};
    return readCachedTextSwitch(corvane::kKeyAllowOpenNewAuthentDlg, cache);
}
