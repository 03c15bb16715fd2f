#include "vxpluginssettings.h"
#include "vxcommonsettings.h"
#include "vxsecdocsettings.h"

#include "vrtproduct.h"
#include "vrtregistry.h"

namespace {

// The INI file and group that the runtime library maps a registry key to.
QPair<QString, QString> locate(const QString &keyPath)
{
    const auto settings = vrt::registry::open(keyPath);
    if (!settings)
        return {};
    return {settings->fileName(), settings->group()};
}

QString officeKey(const QString &subKey)
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\%1\\%2\\6.0\\%3")
        .arg(vrt::organization(), vrt::productName(), subKey);
}

} // namespace

VSettings::VSettings(const QString &keyPath, QObject *parent)
    : VSettings(locate(keyPath), keyPath, parent)
{
}

VSettings::VSettings(const QPair<QString, QString> &fileAndGroup, const QString &keyPath,
                     QObject *parent)
    : QSettings(fileAndGroup.first, QSettings::IniFormat, parent)
    , m_keyPath(keyPath)
{
    setIniCodec("UTF-8");
    // An unknown hive gives no file: QSettings then keeps the values in memory only.
    if (!fileAndGroup.second.isEmpty())
        beginGroup(fileAndGroup.second);
}

VSettings::~VSettings() = default;

VxPluginsSettings::VxPluginsSettings(QObject *parent)
    : VSettings(registryPath(), parent)
{
}

QString VxPluginsSettings::registryPath()
{
    return officeKey(QStringLiteral("plugins"));
}

VxCommonSettings::VxCommonSettings(QObject *parent)
    : VSettings(registryPath(), parent)
{
}

QString VxCommonSettings::registryPath()
{
    return officeKey(QStringLiteral("Common"));
}

VxSecdocSettings::VxSecdocSettings(QObject *parent)
    : VSettings(registryPath(), parent)
{
}

QString VxSecdocSettings::registryPath()
{
    return officeKey(QStringLiteral("Common\\Secdoc"));
}
