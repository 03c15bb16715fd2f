#include "vrtdirs.h"

#include <dlfcn.h>

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace {

QMutex s_mutex;
QString s_root;
QString s_office;

QString cleaned(const QString &path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QDir(path).absolutePath());
}

QString ownLibraryFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&vrt::dirs::office), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

} // namespace

namespace vrt {
namespace dirs {

QString root()
{
    QString path;
    {
        QMutexLocker lock(&s_mutex);
        path = s_root;
    }
    if (path.isEmpty())
        path = cleaned(qEnvironmentVariable("ZEL_ROOT"));
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/zelhost-root");
    QDir().mkpath(path);
    return path;
}

void setRoot(const QString &path)
{
    QMutexLocker lock(&s_mutex);
    s_root = cleaned(path);
}

QString office()
{
    {
        QMutexLocker lock(&s_mutex);
        if (!s_office.isEmpty())
            return s_office;
    }
    const QString env = cleaned(qEnvironmentVariable("ZEL_OFFICE"));
    return env.isEmpty() ? ownLibraryFolder() : env;
}

void setOffice(const QString &path)
{
    QMutexLocker lock(&s_mutex);
    s_office = cleaned(path);
}

QString lumivardHome()
{
    return root() + QStringLiteral("/appdata/roaming/Lumivard");
}

QString localLumivardHome()
{
    return root() + QStringLiteral("/appdata/local/Lumivard");
}

QString officeHome()
{
    return lumivardHome() + QStringLiteral("/office6");
}

QString officeData(bool roaming)
{
    return (roaming ? lumivardHome() : localLumivardHome()) + QStringLiteral("/office6/data");
}

} // namespace dirs
} // namespace vrt
