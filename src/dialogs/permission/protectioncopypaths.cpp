/*
 * Both paths lie in the document's absolute folder; they differ in the dots they keep: plan.v2.doc
 * with ".docx" becomes plan.docx as protected copy, plan.v2.docx as converted copy.
 */
#include "dialogs/permission/protectioncopypaths.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString join(const QFileInfo &info, const QString &name)
{
    return QDir::toNativeSeparators(info.absoluteDir().path() + QLatin1Char('/') + name);
}

} // namespace

QString protectedCopyPath(const QString &documentPath, const QString &suffix)
{
    const QFileInfo info(documentPath);
    return join(info, info.baseName() + suffix);
}

QString convertedCopyPath(const QString &documentPath, const QString &suffix)
{
    const QFileInfo info(documentPath);
    return join(info, info.completeBaseName() + suffix);
}
