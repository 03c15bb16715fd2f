#pragma once
// Telemetry events of the module ("tob_security_" + suffix), posted to the host's
// data-collection service with the standard fields each event asks for.

#include <QHash>
#include <QString>

// Posts the event under its full name, adding the requested standard fields ("apptype",
// "loginmode", "accountstype", "loginstate") over entries of the same key.
void postSecurityEvent(const QString &name, const QHash<QString, QString> &params,
                       bool withAppType = false, bool withLoginMode = false,
                       bool withAccountsType = false, bool withLoginState = false);
// The name and parameters reach the host unchanged (the embedded pages' own events).
void postRawSecurityEvent(const QString &name, const QHash<QString, QString> &params);
// A JSON object's members as event parameters; empty for anything else.
QHash<QString, QString> jsonToEventParams(const QString &jsonText);

// The standard fields: "zel" 0, "ux" 1, "vok" 2, "pdf" 3, other 4.
int currentAppType();
// 50 signed out; the login kind's number; 51 for an unknown kind.
int loginMode();
// 3 for a company account, else 0.
int accountsType();
// 1 without the service or signed out, else 0.
int loginState();

void postSecurityDialogOpenEvent(int sourceofentry, int protection, int role, int receiver,
                                 int user_num, int group_num, int authorization);
void postSecurityDialogCloseEvent(int sourceofentry, int protection, int usergroup,
                                  int usergroupnumber, int personal, int personalnumber,
                                  int user_op_num, int group_op_num, int hover, int role,
                                  int change_status);
void postSecurityDialogClickEvent(int sourceofentry, int action, int role);
void postOpenUnprotectedPromptEvent();
void postCloseUnprotectedPromptEvent(int closetype);
void postApplyMorePrivilegesOpenEvent(int sourceofentry);
void postApplyMorePrivilegesCloseEvent(int sourceofentry);
void postApplyMorePrivilegesClickEvent(int sourceofentry, int edit, int copy, int print, int save,
                                       int authorization);
// sampled: sent about one call in N ("infoColPercentage", else 1000).
void postStatusBarEvent(int protectedstate, int action, bool sampled);
// Always sampled.
void postKeywordBubbleOpenEvent();
void postKeywordBubbleCloseEvent(int dontremind);
void postKeywordBubbleTurnPrivateEvent(int dontremind);
void postPasswordToProtectionOpenEvent();
void postPasswordToProtectionClickEvent(int dontremind, int action);
void postNoAuthorizationOpenEvent();
void postNoAuthorizationCloseEvent();
void postNoAuthorizationClickEvent(int action);
void postGuideBubbleOpenEvent(int triggertype, int role, int receiver, int authorization);
void postGuideBubbleCloseEvent(int triggertype, int role, int receiver, int authorization,
                               int closingmode);
void postGuideBubbleClickEvent(int role, int receiver, int authorization, int action);
void postPasswordDialogEvent(int sourceofentry, int action);
void postApplyPermissionRequestEvent(int type, int action);
void postAuthenticationOpenEvent(int doc_evidence_state);
void postAuthenticationCloseEvent(int doc_evidence_state, int change_status);
void postAuthenticationClickEvent(int action);
void postAuthenticationFailEvent(int fail_type);
void postAuthenticationPromptEvent(int evidence_tip_type);
