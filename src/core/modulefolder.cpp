#include "modulefolder.h"

#include <dlfcn.h>

#include <QFileInfo>

QString moduleFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&moduleFolder), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}
