#pragma once
// Folders of the host: the root that holds its per-user state, and the suite's folders.

#include <QString>

namespace vrt {
namespace dirs {

// The folder under which the host keeps all its per-user state: set by the host,
// else the environment variable ZEL_ROOT, else a folder in the system's temp location.
QString root();
void setRoot(const QString &path);

// The installation folder holding the suite's libraries: set by the host, else the
// environment variable ZEL_OFFICE, else the folder of the runtime library itself.
QString office();
void setOffice(const QString &path);

// The maker's per-user folders (roaming and local) under the root.
QString lumivardHome();
QString localLumivardHome();

// The office's per-user folder, under the maker's roaming folder.
QString officeHome();

// The office's data folder: local (false) or roaming (true).
QString officeData(bool roaming);

} // namespace dirs
} // namespace vrt
