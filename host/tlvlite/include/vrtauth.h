#pragma once
// Installation switches of the host, read from its installation file under the root.

#include <QString>

namespace vrt {
namespace auth {

// The installation file: "install.ini" under the root (INI, UTF-8).
QString installationFile();

// Value of "section/key" in the installation file; the default when absent.
QString getStringInfo(const QString &key, const QString &defaultValue = QString());
// Same key read as a switch: "true" or a non-zero number is on; absent is the default.
bool getBoolInfo(const QString &key, bool defaultValue = false);

} // namespace auth
} // namespace vrt
