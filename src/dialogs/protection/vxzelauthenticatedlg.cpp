#include "dialogs/protection/vxzelauthenticatedlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    if (QFile::exists(copyPath))
        return saveZelProtectedInPlace(doc);
    bool mediumMade = false;
    const HRESULT hr = saveZelDocumentAs(doc, vformat::ZelProtected, 0, copyPath, &mediumMade);
    return mediumMade ? hr : E_FAIL;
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
