#pragma once
// The offline page package of the permission pages: a resource file in the office folder
// that is registered only when its SHA-256 digest matches the configured one, and then
// under a prefix of its own so that it can neither replace nor pose as a module resource.

#include <QString>

// The package file: <office>/addons/corvane/webdlg/webdlg.data, native separators.
QString webPagePackagePath();
// The resource prefix the package is registered under ("/webdlgpackage/").
QString webPagePackagePrefix();
// Lower-case hexadecimal SHA-256 the package must have, as the installer wrote it into the
// deployment file (group [webdlg], key "sha256"); empty (no package accepted) without it.
QString configuredWebPagePackageDigest();

// Registers the package once per process when the file exists, its digest matches and it
// holds nothing but the folder "webdlg"; true when it is registered (now or before). Its
// pages are then trusted page addresses.
bool registerWebPagePackage();
// "qrc:<prefix><page>" for a page inside the package, e.g. "webdlg/myright.html"; empty
// when the package is not registered.
QString webPagePackageUrl(const QString &page);
