#pragma once
// The host's user-information service as the sign-in-aware tips use it.

class QDialog;
class VCloudAccountService;

// The service of the host application object; null without one.
VCloudAccountService *tipAccountService();
// The service reports a signed-in user; false without the service.
bool isTipUserSignedIn();
// Connects the service's userInfoChange(int), logincancel() and disconnected() to the tip's
// slots onUserInfoChanged(int), onLogincancel() and onDisconnected(); false without the service.
bool connectTipAccountSignals(QDialog *tip);
// Asks the service for the host's sign-in prompt (kind 1, no texts); nothing without it.
void showTipSignIn();
