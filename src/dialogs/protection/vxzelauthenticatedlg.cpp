#include "dialogs/protection/vxzelauthenticatedlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QHash>
#include <QPair>

#include "core/comref.h"
#include "core/hostdocumenthelpers.h"
#include "core/vxcorvaneusage.h"
#include "dialogs/permission/documentsaveroutines.h"
#include "dialogs/permission/protectioncopypaths.h"
#include "dialogs/permission/protectionhooks.h"
#include "dialogs/protection/authenticationsupport.h"
#include "ivappdocuments.h"
#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "vdocformats.h"


VxZelAuthenticateDlg::VxZelAuthenticateDlg(QWidget *parent)
    : VxDocumentAuthenticateDlg(parent)
{
}

VxZelAuthenticateDlg::~VxZelAuthenticateDlg() = default;

HRESULT VxZelAuthenticateDlg::prepareAuthenticateCopy(IVDocument *doc)
{
    return prepareZelAuthenticateCopy(doc);
}

namespace {

// The copies authentications of read-only documents saved in this process, with their time
// and size: a later run of the same document saves into its copy again (it would be refused
// in place), unless something else has written that file since.
QHash<QString, QPair<QDateTime, qint64>> &savedCopies()
{
    static QHash<QString, QPair<QDateTime, qint64>> copies;
    return copies;
}

QPair<QDateTime, qint64> fileStamp(const QString &path)
{
    const QFileInfo info(path);
    return qMakePair(info.lastModified(), info.size());
}

} // namespace

HRESULT prepareZelAuthenticateCopy(IVDocument *doc)
{
    ComRef<IVZelDocument> zel;
    if (!doc || FAILED(queryInterface(doc, zel.put())) || !zel)
        return E_FAIL;
    int kind = 0;
    QString path;
    if (!documentMedium(doc, &kind, &path))
        return E_FAIL;
    if (kind == VFileMediumKindNone)
        return saveZelProtectedInPlace(doc);
    if (!genericDocumentReadOnly(doc))
        return saveZelProtectedToOwnPath(doc);
    const QFileInfo info(path);
    const QString copyPath = QDir(info.absolutePath()).filePath(info.baseName() + QStringLiteral(".docx"));
    const QString copyKey = QFileInfo(copyPath).absoluteFilePath();
    if (QFile::exists(copyPath) && savedCopies().value(copyKey) != fileStamp(copyPath))
        return saveZelProtectedInPlace(doc);
    bool mediumMade = false;
    const HRESULT hr = saveZelDocumentAs(doc, vformat::ZelProtected, 0, copyPath, &mediumMade);
    if (!mediumMade)
        return E_FAIL;
    if (SUCCEEDED(hr))
        savedCopies().insert(copyKey, fileStamp(copyPath));
    return hr;
}

HRESULT VxZelAuthenticateDlg::saveBeforeAuthenticate(IVDocument *doc)
{
    if (!doc)
        return E_FAIL;
    if (!isDocumentOfUserDepartment(doc))
        return saveZelDocumentOverOwnFile(doc, vformat::ZelProtected, 1);
    return zelSaveInOpenFormat(doc, genericDocumentReadOnly);
}

QStringList VxZelAuthenticateDlg::supportedSuffixes()
{
    return zelProtectableSuffixes();
}
