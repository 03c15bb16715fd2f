#pragma once
// Where the permission avatars are kept on disk and when a stored picture is too old.

#include <QString>

// The host setting "6.0/Common/UserInfo/AvatarOverdue" in seconds (default seven days),
// read once per process.
int avatarOverdueSeconds();
// The avatar folder under the office home, created on the first call.
QString avatarFolder();
// The file of an account (no extension); empty unless the id is a plain decimal id.
QString avatarFilePath(const QString &accountId);
bool isPlainAccountId(const QString &accountId);
// The file is missing, or at least avatarOverdueSeconds() old.
bool isAvatarStale(const QString &accountId);
