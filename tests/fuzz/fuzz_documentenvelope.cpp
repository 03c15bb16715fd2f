// The stand-in host's document envelope: what reads is written back and reads the same.

#include <cstddef>
#include <cstdint>

#include "fuzzsupport.h"
#include "vdocumentenvelope.h"

// Qt's JSON parser loses memory on some malformed texts (cmake/lsan.supp); its frames show,
// and the suppression matches, only when stacks are unwound fully.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    VHostDocumentData first;
    QString error;
    if (!VDocumentEnvelope::read(bytes, &first, &error)) {
        fuzz::check(!error.isEmpty(), "an envelope refused without a message");
        return 0;
    }
    const QByteArray written = VDocumentEnvelope::write(first);
    VHostDocumentData second;
    fuzz::check(VDocumentEnvelope::read(written, &second, &error), "a written envelope does not read");
    fuzz::check(VDocumentEnvelope::write(second) == written, "an envelope changed in a round trip");
    return 0;
}
