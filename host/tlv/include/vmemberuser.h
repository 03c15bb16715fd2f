#pragma once
// The account that is signed in to the core application, read afresh on each call.

#include "vzeluserinfo.h"

class VMemberUser
{
public:
    // Fills the record from the core's account; cleared when nobody is signed in.
    static void fillUserInfo(VZELUserInfo *info);
    static VZELUserInfo current();
    static bool isLogined();
};
