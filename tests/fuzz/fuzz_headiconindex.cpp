// The head-icon cache index ("cacheFile": ';'-separated user ids) as the manager loads it;
// what it keeps and writes back must name files inside the cache folder only.

#include <cstddef>
#include <cstdint>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThreadPool>

#include "fuzzsupport.h"
#include "service/vxcorvaneheadiconmgr.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication(fuzz::App::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QRegularExpression decimal(QStringLiteral("^[0-9]{1,32}$"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const QString index = headIconCacheDir() + QStringLiteral("cacheFile");
    QDir().mkpath(headIconCacheDir());
    fuzz::writeFile(index, bytes);
    {
        // Loads the index on construction and writes it back on destruction.
        VxCorvaneHeadIconMgr manager(nullptr, QThreadPool::globalInstance());
        const QStringList ids = QString::fromUtf8(bytes).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &id : ids) {
            const QString path = VxCorvaneHeadIconMgr::iconFilePath(id);
            fuzz::check(path.isEmpty() == !decimal.match(id).hasMatch(), "an icon path for an id that is not decimal");
            fuzz::check(!manager.hasCachedIcon(id), "an icon counted as cached without its file");
        }
    }
    QFile written(index);
    fuzz::check(written.open(QIODevice::ReadOnly), "the index was not written back");
    const QStringList kept = QString::fromUtf8(written.readAll()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &id : kept)
        fuzz::check(decimal.match(id).hasMatch(), "the index kept an id that is not decimal");
    return 0;
}
