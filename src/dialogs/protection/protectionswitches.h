#pragma once
// The switches that choose the newer password and authentication dialogs.

// "isAllowOpenNewPwDlg" of the group corvane; absent counts as "true". Read once per process.
bool isAllowOpenNewPwDlg();
// "isAllowOpenNewAuthentDlg" of the group corvane; absent counts as "true". Read once.
bool isAllowOpenNewAuthentDlg();
