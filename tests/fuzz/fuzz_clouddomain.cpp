// The cloud domain configuration file (INI) as its values are read: a numbered key of the
// default section and of a named one.

#include <cstddef>
#include <cstdint>

#include "fuzzsupport.h"
#include "service/clouddomain.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication(fuzz::App::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const QString path = fuzz::rootFolder() + QStringLiteral("/domain_fala.cfg");
    fuzz::writeFile(path, bytes);
    // The key comes from the input too, so that the fuzzer finds the values it wrote.
    const int key = size > 0 ? data[0] % (kCloudDomainLastKey + 1) : 0;
    readProfileString(QStringLiteral("default"), path, QString::number(key));
    readProfileString(QStringLiteral("zh_CN"), path, QString::number(kCloudDomainLastKey - key));
    fuzz::check(readProfileString(QString(), path, QStringLiteral("1")).isEmpty(), "a value without a section");
    return 0;
}
