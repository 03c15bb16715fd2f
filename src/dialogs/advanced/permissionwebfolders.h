#pragma once
// Where the permission web views keep their local storage and disk cache: one folder per
// account under the office data folder, so that one account's pages never read another's.

#include <QString>

// The folder name of the signed-in account: its user id, "default" without one.
QString permissionWebAccountFolder();
// <office data>/securitydoc/qt/storage/<account>/
QString permissionWebStoragePath();
// <office data>/securitydoc/qt/cache/<account>/
QString permissionWebCachePath();
// The disk cache's maximum size: 10 MiB.
constexpr qint64 kPermissionWebCacheBytes = 10 * 1024 * 1024;
