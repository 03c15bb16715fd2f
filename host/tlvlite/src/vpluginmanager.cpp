#include "vpluginmanager.h"

#include "vrtdirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

VPlugin::VPlugin(const QString &name, const QString &folder)
    : m_name(name)
    , m_folder(folder)
    , m_library(folder + QLatin1Char('/') + name)
{
}

int VPlugin::load(int mode, int flags)
{
    Q_UNUSED(mode)
    Q_UNUSED(flags)
    if (m_state != StateLoaded)
        m_state = m_library.load() ? StateLoaded : StateFailed;
    return m_state;
}

QFunctionPointer VPlugin::resolve(const char *symbol)
{
    return m_state == StateLoaded ? m_library.resolve(symbol) : nullptr;
}

VPluginManager::VPluginManager(QObject *parent)
    : QObject(parent)
{
}

VPluginManager::~VPluginManager() = default;

VPluginManager *VPluginManager::instance()
{
    static QPointer<VPluginManager> manager;
    if (!manager)
        manager = new VPluginManager(QCoreApplication::instance());
    return manager;
}

QString VPluginManager::libraryFile(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')) || name.startsWith(QLatin1Char('.')))
        return QString();
    const QDir dir(folder);
    const QStringList candidates = {
        QStringLiteral("lib%1.so").arg(name),
        QStringLiteral("%1.so").arg(name),
    };
    for (const QString &candidate : candidates) {
        const QFileInfo info(dir.filePath(candidate));
        if (info.isFile())
            return info.absoluteFilePath();
    }
    return QString();
}

VPlugin *VPluginManager::getPlugin(const QString &name)
{
    const auto it = m_plugins.find(name);
    if (it != m_plugins.end())
        return it->second.get();
    const QString office = vrt::dirs::office();
    if (libraryFile(office, name).isEmpty())
        return nullptr;
    auto plugin = std::make_unique<VPlugin>(name, office);
    VPlugin *result = plugin.get();
    m_plugins.emplace(name, std::move(plugin));
    return result;
}

namespace vrt {

QString hasPlugin(const QString &name)
{
    const QString office = dirs::office();
    return VPluginManager::libraryFile(office, name).isEmpty() ? QString() : office;
}

} // namespace vrt
