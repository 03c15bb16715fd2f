#pragma once
// Native registry paths of the suite, kept in INI files under the root.

#include <memory>

#include <QSettings>
#include <QString>
#include <QVariant>

namespace vrt {
namespace registry {

// INI file holding one hive ("HKEY_CURRENT_USER", "HKCU", ...); empty for an unknown hive.
QString hiveFile(const QString &hive);

// Settings opened on a key path such as "HKEY_CURRENT_USER\Software\Lumivard\Office\6.0":
// its values are the settings' child keys, its sub-keys their groups. Key names compare
// without regard to case, as in the registry. Null for a path without a known hive.
std::unique_ptr<QSettings> open(const QString &keyPath);

// The per-user store of an organisation and application, as a native QSettings would
// open it: HKEY_CURRENT_USER\Software\<organization>\<application>.
std::unique_ptr<QSettings> userSettings(const QString &organization, const QString &application);

// One named value of a key; the default when the key or value is missing.
QVariant value(const QString &keyPath, const QString &name, const QVariant &defaultValue = QVariant());
// Writes one named value; false when the path has no known hive or the file cannot be written.
bool setValue(const QString &keyPath, const QString &name, const QVariant &value);
// Removes one named value.
void remove(const QString &keyPath, const QString &name);

} // namespace registry
} // namespace vrt
