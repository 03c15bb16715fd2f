#pragma once
// Questions about accounts that the services answer: whether one is signed in, the login
// types bound to an account and its display name.

#include <QString>

struct MemberItem;

bool isCurrentUserMember(const MemberItem &member);
// The preferred login type bound to the account (a network request); *hasWechat tells
// whether WeChat is bound, untouched when nothing is bound.
QString loginTypeKey(const QString &userId, bool *hasWechat);
// Display name and "<login type label><login word>" of an account, cached per process;
// false, outputs untouched, when the nickname lookup fails.
bool loginTypeDisplayName(const QString &userId, QString *name, QString *display, bool withLoginWord);
// True when the host reports an account; otherwise opens the sign-in prompt (not waited for).
bool checkAccountOrPromptSignIn();
