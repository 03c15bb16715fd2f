#pragma once
// Installation switches of the host, read from its installation file under the root.

#include <QString>

namespace vrt {
namespace auth {

// The installation file: "install.ini" under the root (INI, UTF-8), unless one was set.
QString installationFile();
// Reads the installation from `path` from now on; an empty path goes back to the default.
void setInstallationFile(const QString &path);

// Value of "section/key" in the installation file; the default when absent.
QString getStringInfo(const QString &key, const QString &defaultValue = QString());
// Same key read as a switch: "true" or a non-zero number is on; absent is the default.
bool getBoolInfo(const QString &key, bool defaultValue = false);

} // namespace auth
} // namespace vrt
