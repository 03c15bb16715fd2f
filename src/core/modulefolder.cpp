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

void *moduleLibraryHandle()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&moduleLibraryHandle), &info) == 0 || !info.dli_fname)
        return nullptr;
    // Only looks the loaded library up; the reference this takes is given back at once, the
    // library stays loaded while its code runs.
    void *handle = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle;
}
