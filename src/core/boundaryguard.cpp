#include "core/boundaryguard.h"

#include <QString>

#include "vxlogger.h"

namespace {

const QString kCategory = QStringLiteral("corvane");

} // namespace

void logBoundaryFailure(const char *file, int line, const char *what) noexcept
{
    try {
        const QString reason = what ? QString::fromUtf8(what) : QStringLiteral("unknown exception");
        VxLogger::writeError(kCategory, QStringLiteral("failure kept from the host at %1:%2: %3")
                                            .arg(QString::fromUtf8(file ? file : "?"))
                                            .arg(line)
                                            .arg(reason));
    } catch (...) {
        // The log is best effort; the host must still not see the failure.
    }
}
