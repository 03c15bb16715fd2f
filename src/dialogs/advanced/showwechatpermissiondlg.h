#pragma once
// The WeChat entry of the advanced account-protection command.

#include "vcom.h"

// Triggers the main window's "AccountEncyptionAdvanced" with the WeChat entrance flag; 0 when
// it ran, E_FAIL without a main window, command set or command.
HRESULT showWechatPermissionDlg(int type);
