/*
 * Reads a document's path from one of two sources, picked by the application name, and lower-cases
 * it so that spellings differing only in case give the same bytes.
 */
#include "core/shelldocumentpath.h"

#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/hostdocumenthelpers.h"
#include "ivdocument.h"
#include "vrtproduct.h"

QByteArray documentPathForShell(IVDocument *document)
{
    if (!document)
        return QByteArray();
    if (vrt::appName() != QLatin1String("zel"))
        return documentFullPath(document).toLower().toUtf8();
    ComRef<IVDocumentName> name;
    if (FAILED(queryInterface(document, name.put())) || !name)
        return QByteArray();
    FileMedium medium;
    if (FAILED(name->fullName(&medium)))
        return QByteArray();
    // Set up before the kind is tested, so it covers the medium on both outcomes; a medium that is
    // not a file gives an empty path.
    FilterMediumHandle holder(&medium);
    const QString path = medium.kind == VFileMediumKindFile ? tlv::fromBstr(medium.path) : QString();
    return path.toLower().toUtf8();
}
