/*
 * Answers questions about a document's protection, rights, creator and ids, and adds principals to
 * its rights list. Queries walk from the document to its security object and on to its rights, and
 * a missing link mostly ends in false, an empty string or -1. Rights checks share
 * currentPermissionBits, whose three outcomes keep an unreachable rights object apart from a
 * missing entry. Ids not recorded with the document are asked of the host's service by guid, and
 * two static caches without a lock can hold those answers.
 */
#include "core/vxdocumentsecurity.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QMap>

#include "core/bstrholder.h"
#include "core/documentfunctions.h"
#include "ivappdocuments.h"
#include "ivapplication.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "vxapplication.h"
#include "vxdocsecurityclientservices.h"

namespace {

// The pointers from here and from rightsOf are used without a Release, unlike those obtained
// through out parameters or queryInterface.
IVSecurityDocument *securityOf(IVDocument *document)
{
    return document ? document->securityDocument() : nullptr;
}

IVDocumentRights *rightsOf(IVDocument *document)
{
    IVSecurityDocument *security = securityOf(document);
    return security ? security->rights() : nullptr;
}

// Unreachable means there is no rights object, Missing that no entry came back or the call failed.
// The bits count only with Present.
enum class Permission { Unreachable, Missing, Present };

// The signed-in account's permission bits on the document.
Permission currentPermissionBits(IVDocument *document, RightsMask *bits)
{
    IVDocumentRights *rights = rightsOf(document);
    if (!rights)
        return Permission::Unreachable;
    IVPermission *entry = nullptr;
    const HRESULT hr = rights->currentPermission(&entry);
    if (!entry)
        return Permission::Missing;
    *bits = entry->rightsBits();
    // Released before hr is judged, so an entry handed out along with a failure code is given back
    // too. That case counts as Missing even though the bits were written.
    entry->Release();
    return SUCCEEDED(hr) ? Permission::Present : Permission::Missing;
}

// A missing entry restricts nothing only when the document is not protected.
bool missingEntryAllows(IVDocument *document)
{
    return !isDocumentProtected(document);
}

// -1 marks an unknown number and stays in place for whatever the service does not fill in.
struct DocInfo
{
    qint64 first = -1;
    qint64 creatorId = -1;
    qint64 fileId = -1;
    QString creatorName;
};

DocInfo fetchDocInfo(const QString &guid)
{
    DocInfo info;
    docSecurityClientServ().getDocInfo(guid, &info.first, &info.creatorId, &info.fileId, &info.creatorName);
    return info;
}

QMap<QString, qint64> &fileIdCache()
{
    static QMap<QString, qint64> cache;
    return cache;
}

// Each list holds three numbers in the order first, creator id, file id; documentInfoList reads
// them by position.
QMap<QString, QList<qint64>> &docInfoCache()
{
    static QMap<QString, QList<qint64>> cache;
    return cache;
}

} // namespace

// The result is a borrowed pointer: callers must not release it or keep it after the document
// closes.
IVDocument *activeDocument()
{
    IVApplication *core = VxApplication::coreApplication();
    if (!core)
        return nullptr;
    IVDocument *document = nullptr;
    if (FAILED(core->activeDocument(&document)) || !document)
        return nullptr;
    // The core keeps its documents alive while they are open.
    document->Release();
    return document;
}

bool isDocumentProtected(IVDocument *document)
{
    IVSecurityDocument *security = securityOf(document);
    return security && security->protectionCount() > 0;
}

bool isActiveDocumentProtected()
{
    IVSecurityDocument *security = securityOf(activeDocument());
    return security && security->protectionCount() != 0;
}

bool documentPrincipalCounts(int *users, int *groups)
{
    IVSecurityDocument *security = securityOf(activeDocument());
    if (!security)
        return false;
    // The counts go into locals first, so a failed call leaves the caller's variables untouched.
    // Either pointer may be null when only one count is wanted.
    int u = 0;
    int g = 0;
    if (FAILED(security->principalCounts(&u, &g)))
        return false;
    if (users)
        *users = u;
    if (groups)
        *groups = g;
    return true;
}

bool setActiveDocumentPrincipalCounts(const int *users, const int *groups)
{
    IVSecurityDocument *security = securityOf(activeDocument());
    if (!security || !users || !groups)
        return false;
    return SUCCEEDED(security->setPrincipalCounts(*users, *groups));
}

// The lookups below treat an empty guid as a document the service cannot be asked about.
QString documentGuid(IVDocument *document)
{
    IVSecurityDocument *security = securityOf(document);
    if (!security)
        return QString();
    BSTR guid = nullptr;
    security->guid(&guid);
    return takeBstr(guid);
}

bool areDocumentRightsLoaded(IVDocument *document)
{
    IVDocumentRights *rights = rightsOf(document);
    return rights && rights->isLoaded() != 0;
}

bool documentHasRightsList(IVDocument *document)
{
    IVDocumentRights *rights = rightsOf(document);
    int count = 0;
    return rights && SUCCEEDED(rights->count(&count)) && count > 0;
}

IVDocumentRights *activeDocumentRights()
{
    return rightsOf(activeDocument());
}

bool isActiveDocumentSecurityFlagSet()
{
    IVSecurityDocument *security = securityOf(activeDocument());
    return security && security->securityFlag() != 0;
}

// One shared bit is enough: with bits 4 and mask 6 the result is true, as 4 & 6 is 4. A caller
// that needs several rights together must test them one by one.
bool documentHasRight(IVDocument *document, RightsMask mask)
{
    RightsMask bits = 0;
    switch (currentPermissionBits(document, &bits)) {
    case Permission::Unreachable:
        return false;
    case Permission::Missing:
        return missingEntryAllows(document);
    case Permission::Present:
        break;
    }
    return (bits & mask) != 0;
}

// The strict form of documentHasRight: a missing entry grants nothing here, even on an unprotected
// document.
bool documentGrantsRight(IVDocument *document, RightsMask mask)
{
    RightsMask bits = 0;
    return currentPermissionBits(document, &bits) == Permission::Present && (bits & mask) != 0;
}

bool canAuthorizeDocument(IVDocument *document)
{
    return documentHasRight(document, rights::Auth);
}

bool hasFullDocumentControl(IVDocument *document)
{
    if (!securityOf(document))
        return false;
    // For a PDF only the creator counts, not the permission bits. The test for an empty id keeps a
    // document without creator information from matching an empty user id when nobody is signed
    // in.
    if (isPdfDocument(document)) {
        const QString creator = documentCreatorId(document);
        return !creator.isEmpty() && creator == currentUserId();
    }
    RightsMask bits = 0;
    switch (currentPermissionBits(document, &bits)) {
    case Permission::Unreachable:
        return false;
    case Permission::Missing:
        return missingEntryAllows(document);
    case Permission::Present:
        break;
    }
    // An exact comparison, unlike the mask tests above: one bit less or more than Full and the
    // answer is false.
    return bits == rights::Full;
}

// Decides by whether the object offers the IVDocumentAux interface. Only its presence matters, so
// the reference is released at once.
bool isPdfDocument(IUnknown *document)
{
    IVDocumentAux *pdf = nullptr;
    if (!document || FAILED(queryInterface(document, &pdf)) || !pdf)
        return false;
    pdf->Release();
    return true;
}

QString documentCreatorId(IVDocument *document)
{
    IVSecurityDocument *security = securityOf(document);
    IVDocSecurityInfo *info = nullptr;
    if (!security || FAILED(queryInterface(security, &info)) || !info)
        return QString();
    // A creator id of 0 becomes the text "0", not an empty string, so callers have to check for
    // both.
    const QString id = QString::number(info->creatorId());
    info->Release();
    return id;
}

bool isCurrentUserDocumentCreator()
{
    IVDocument *document = activeDocument();
    if (!document)
        return false;
    // No recorded creator ("0" or nothing) and nobody signed in (empty id) name nobody: such
    // a document belongs to no one, not to whoever looks at it.
    const QString creator = documentCreatorId(document);
    if (creator.isEmpty() || creator == QLatin1String("0"))
        return false;
    return creator == currentUserId();
}

// False means there is no document or an output pointer is null, not that the document is
// unprotected. users and groups are written only for a protected document whose counts can be
// read, so callers should set them beforehand. For a creator with one user and no group the first
// four values are 1, 0, 0, 1; a second user turns shared into 1.
bool documentProtectionTelemetryState(int *protection, int *notOwner, int *shared, int *canAuthorize, int *users,
                                      int *groups)
{
    IVDocument *document = activeDocument();
    if (!document || !protection || !notOwner || !shared || !canAuthorize || !users || !groups)
        return false;
    IVSecurityDocument *security = securityOf(document);
    if (security && security->protectionCount() != 0) {
        documentPrincipalCounts(users, groups);
        const bool creator = isCurrentUserDocumentCreator();
        *protection = 1;
        *notOwner = creator ? 0 : 1;
        *shared = (*users > 1 || *groups > 0) ? 1 : 0;
        *canAuthorize = (creator || canAuthorizeDocument(document)) ? 1 : 0;
        return true;
    }
    *protection = 0;
    *notOwner = 0;
    *shared = 0;
    *canAuthorize = 0;
    return true;
}

QString activeDocumentFileName()
{
    IVDocument *document = activeDocument();
    if (!document)
        return QString();
    BSTR name = nullptr;
    document->fileName(&name);
    return takeBstr(name);
}

// A document without a folder counts as missing, while a null document does not.
bool isDocumentFileMissing(IVDocument *document)
{
    if (!document)
        return false;
    BSTR folderText = nullptr;
    document->folderPath(&folderText);
    const QString folder = takeBstr(folderText);
    if (folder.isEmpty())
        return true;
    BSTR nameText = nullptr;
    document->fileName(&nameText);
    const QString name = takeBstr(nameText);
    // Without a name the folder itself would pass for the file.
    return name.isEmpty() || !QFileInfo::exists(QDir(folder).filePath(name));
}

// maxPrincipals carries the limit in and, when the list is full, the size that would have been
// needed out. With a limit of 400 and 400 entries, a new id sets it to 401 and returns false, so a
// changed value tells a full list from the other failures.
bool addPrincipalToDocument(IVDocument *document, RightsMask rightsMask, int principalType, const QString &id,
                            int *maxPrincipals)
{
    IVSecurityDocument *security = securityOf(document);
    IVDocumentRights *rights = security ? security->rights() : nullptr;
    if (!rights || !maxPrincipals)
        return false;
    // A document that already has a guid must have its rights loaded before its list is changed;
    // one without a guid passes.
    if (!documentGuid(document).isEmpty() && rights->isLoaded() == 0)
        return false;
    const OLECHAR *idText = reinterpret_cast<const OLECHAR *>(id.utf16());
    int count = 0;
    rights->count(&count);
    if (*maxPrincipals < count + 1) {
        IVPermission *listed = nullptr;
        // A principal already listed adds no entry, so its rights can still be changed when the
        // list is full.
        rights->findPrincipal(idText, principalType, &listed);
        if (!listed) {
            *maxPrincipals = count + 1;
            return false;
        }
        listed->Release();
    }
    // A principal the host refuses (no manage right, a bad id or type) is a failure.
    if (FAILED(rights->setPrincipal(idText, principalType, rightsMask, nullptr)))
        return false;
    // Both flags are set only once the host has accepted the principal, so a refusal does not mark
    // the rights as changed.
    rights->setEnabled(1);
    security->setRightsChanged(1);
    return true;
}

// Tries the id recorded with the document, then the cache, then the service. With useCache false
// the cache is neither read nor filled.
qint64 documentFileId(IVDocument *document, bool useCache)
{
    if (!document)
        return -1;
    IVSecurityDocument *security = securityOf(document);
    IVDocSecurityInfo *info = nullptr;
    if (security && SUCCEEDED(queryInterface(security, &info)) && info) {
        const qint64 id = info->fileId();
        info->Release();
        // 0 is accepted as a recorded id; only a negative one leads on to the guid lookup.
        if (id >= 0)
            return id;
    }
    const QString guid = documentGuid(document);
    if (guid.isEmpty())
        return -1;
    if (useCache) {
        auto it = fileIdCache().constFind(guid);
        if (it != fileIdCache().constEnd())
            return it.value();
    }
    const qint64 fileId = fetchDocInfo(guid).fileId;
    // An unknown id is not cached, so the next call asks the service again.
    if (useCache && fileId != -1)
        fileIdCache().insert(guid, fileId);
    return fileId;
}

qint64 documentCompanyId(IVDocument *document, bool useCache)
{
    IVSecurityDocument *security = securityOf(document);
    const QString guid = documentGuid(document);
    IVDocSecurityInfo *info = nullptr;
    // The interface query stands last, so a return caused by an earlier test leaves no reference
    // to release.
    if (!security || guid.isEmpty() || FAILED(queryInterface(security, &info)) || !info)
        return -1;
    const qint64 id = info->companyId();
    info->Release();
    if (id >= 0)
        return id;
    // Not recorded with the document: the host's document service knows it by the guid.
    qint64 docId = -1;
    qint64 creatorId = -1;
    qint64 companyId = -1;
    QVariant creatorName;
    documentInfoList(guid, &docId, &creatorId, &companyId, &creatorName, useCache);
    return companyId < 0 ? -1 : companyId;
}

// Asks the service on each call. Without a known creator id the name is dropped and an empty
// string returned.
QString documentCreatorName(const QString &guid)
{
    const DocInfo info = fetchDocInfo(guid);
    return info.creatorId == -1 ? QString() : info.creatorName;
}

// With an empty guid or a null pointer nothing is written, so callers should preset their
// variables, for example to -1.
void documentInfoList(const QString &guid, qint64 *first, qint64 *creatorId, qint64 *fileId, QVariant *creatorName,
                      bool useCache)
{
    if (guid.isEmpty() || !first || !creatorId || !fileId || !creatorName)
        return;
    *creatorName = QVariant();
    if (useCache) {
        auto it = docInfoCache().constFind(guid);
        if (it != docInfoCache().constEnd()) {
            *first = it->at(0);
            *creatorId = it->at(1);
            *fileId = it->at(2);
            // The cache keeps numbers only, so creatorName stays an invalid QVariant on a hit;
            // pass useCache false when the name is needed.
            return;
        }
    }
    const DocInfo info = fetchDocInfo(guid);
    // Only an answer with a known file id is kept, so an unsuccessful lookup can be repeated
    // later.
    if (useCache && info.fileId != -1)
        docInfoCache().insert(guid, {info.first, info.creatorId, info.fileId});
    *first = info.first;
    *creatorId = info.creatorId;
    *fileId = info.fileId;
    *creatorName = info.creatorName;
}
