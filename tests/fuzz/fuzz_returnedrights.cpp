// The rights texts a permission list page reports and returns, compared as the advanced
// dialog does when the page accepts: any two texts, split at the first line feed. Nothing
// crashes, and a returned text that counts as unchanged counts so against itself.

#include <cstddef>
#include <cstdint>

#include "dialogs/advanced/advancedrightscomparison.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication(fuzz::App::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const int split = bytes.indexOf('\n');
    const QString loaded = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    const QString returned = split < 0 ? QString() : QString::fromUtf8(bytes.mid(split + 1));
    if (areReturnedRightsUnchanged(loaded, returned))
        fuzz::check(areReturnedRightsUnchanged(returned, returned), "an unchanged list differs from itself");
    fuzz::check(!areReturnedRightsUnchanged(QString(), QString()), "two empty texts count as unchanged");
    return 0;
}
