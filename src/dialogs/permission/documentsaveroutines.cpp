#include "dialogs/permission/documentsaveroutines.h"

#include <json/value.h>
#include <json/writer.h>

#include "core/bstrholder.h"
#include "core/accounthelpers.h"
#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/hostdocumenthelpers.h"
#include "dialogs/permission/docsecuritystateguard.h"
#include "ivappdocuments.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "vdocformats.h"
#include "vsecdocserverhelper.h"
#include "vxdocsecurityclientservices.h"

namespace {

const OLECHAR *utf16(const QString &text)
{
    return reinterpret_cast<const OLECHAR *>(text.utf16());
}

// A medium on path, or the zeroed medium for an empty path; false when the host refuses one.
bool makeMedium(const QString &path, FileMedium *medium)
{
    if (path.isEmpty())
        return true;
    return SUCCEEDED(_tlv_CreateFileMedium(medium, utf16(path), VFileMediumModeReadWrite));
}

IVDocumentRights *rightsOf(IVDocument *document)
{
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    return security ? security->rights() : nullptr;
}

void addOwnerEntry(IVDocument *document, unsigned int rights)
{
    IVDocumentRights *docRights = rightsOf(document);
    if (!docRights)
        return;
    int count = 0;
    if (FAILED(docRights->principalCount(&count)) || count != 0)
        return;
    PrincipalListCopy before;
    before.read(docRights);
    ComRef<IVPrincipalList> list;
    if (FAILED(docRights->principalList(list.put())) || !list)
        return;
    const QString owner = currentUserId();
    // The entry carries the owner's name, as the lists that show it read titles.
    ComRef<IVPermission> entry;
    list->addPrincipalEntry(utf16(owner), 2, rights, entry.put());
    const QString name = currentUserName();
    if (entry && !name.isEmpty())
        entry->setTitle(utf16(name));
    list->setState(1);
    commitPrincipalList(docRights, list.get(), before);
}

} // namespace

HRESULT saveZelDocumentAs(IVDocument *document, int formatCode, int flag, const QString &path, bool *mediumMade)
{
    if (mediumMade)
        *mediumMade = false;
    if (!document)
        return E_FAIL;
    FileMedium medium;
    if (!makeMedium(path, &medium))
        return E_FAIL;
    if (mediumMade)
        *mediumMade = true;
    FilterMediumHandle handle(&medium);
    ZelSaveParams params;
    params.medium = &medium;
    params.formatCode = formatCode;
    params.field3 = params.field5 = params.field6 = params.field7 = params.field14 = 1;
    params.flag = flag;
    return document->saveWithParams(&params);
}

HRESULT saveVokDocumentAs(IVDocument *document, int formatCode, int flag, const QString &path, bool *mediumMade)
{
    if (mediumMade)
        *mediumMade = false;
    if (!document)
        return E_FAIL;
    FileMedium medium;
    if (!makeMedium(path, &medium))
        return E_FAIL;
    if (mediumMade)
        *mediumMade = true;
    FilterMediumHandle handle(&medium);
    VokSaveParams params;
    params.medium = &medium;
    params.formatCode = formatCode;
    params.field3 = params.field5 = params.field6 = params.field7 = 1;
    params.flag = flag;
    params.formatAgain = formatCode;
    return document->saveWithParams(&params);
}

HRESULT saveUxDocumentAs(IVDocument *document, int formatCode, int flag, const QString &path, bool *mediumMade)
{
    if (mediumMade)
        *mediumMade = false;
    if (!document)
        return E_FAIL;
    FileMedium medium;
    if (!makeMedium(path, &medium))
        return E_FAIL;
    if (mediumMade)
        *mediumMade = true;
    FilterMediumHandle handle(&medium);
    UxSaveParams params;
    params.medium = path.isEmpty() ? nullptr : &medium;
    params.formatCode = formatCode;
    params.field3 = params.field5 = params.field6 = params.field7 = 1;
    params.flag = flag;
    params.field11 = -1;
    params.field12 = params.field14 = params.field17 = 1;
    return document->saveWithParams(&params);
}

HRESULT saveZelDocumentOverOwnFile(IVDocument *document, int formatCode, int flag)
{
    ComRef<IVZelDocument> zel = queryRef<IVZelDocument>(document);
    if (!zel)
        return E_FAIL;
    BSTR pathText = nullptr;
    zel->fullName(&pathText);
    FileMedium medium;
    medium.kind = VFileMediumKindFile;
    medium.path = pathText;
    FilterMediumHandle handle(&medium);
    ZelSaveParams params;
    params.medium = &medium;
    params.formatCode = formatCode;
    params.field3 = params.field6 = params.field7 = params.field14 = 1;
    params.flag = flag;
    return document->saveWithParams(&params);
}

void ensureOwnerPrincipal(IVDocument *document)
{
    addOwnerEntry(document, vformat::FullControlRights);
}

void ensurePdfOwnerPrincipal(IUnknown *documentAux)
{
    ComRef<IVDocumentAux> aux = queryRef<IVDocumentAux>(documentAux);
    IVPdfDocument *pdf = aux ? aux->pdfDocument() : nullptr;
    if (!pdf)
        return;
    ComRef<IVDocument> document = queryRef<IVDocument>(documentAux);
    addOwnerEntry(document.get(), static_cast<unsigned int>(pdf->ownerRights()));
}

HRESULT saveZelProtectedInPlace(IVDocument *document)
{
    ensureOwnerPrincipal(document);
    return saveZelDocumentAs(document, vformat::ZelProtected, 0, QString());
}

HRESULT saveVokProtectedInPlace(IVDocument *document)
{
    ensureOwnerPrincipal(document);
    return saveVokDocumentAs(document, vformat::VokProtected, 0, QString());
}

HRESULT saveUxProtectedInPlace(IVDocument *document)
{
    ensureOwnerPrincipal(document);
    return saveUxDocumentAs(document, vformat::UxProtected, 0, QString());
}

HRESULT saveZelProtectedToOwnPath(IVDocument *document)
{
    return saveZelDocumentAs(document, vformat::ZelProtected, 0, documentFullPath(document));
}

HRESULT saveVokProtectedToOwnPath(IVDocument *document)
{
    return saveVokDocumentAs(document, vformat::VokProtected, 0, documentFullPath(document));
}

HRESULT saveUxProtectedToOwnPath(IVDocument *document)
{
    return saveUxDocumentAs(document, vformat::UxProtected, 0, documentFullPath(document));
}

HRESULT saveProtectedZelDocument(IVDocument *document, bool wasModified)
{
    ComRef<IVZelApiDocument> api = queryRef<IVZelApiDocument>(document);
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    if (!api || !security)
        return E_FAIL;
    if (!wasModified && security->hasEvidenceRecord() != 0) {
        const HRESULT hr = uploadDocumentRights(document);
        if (hr == 0)
            document->setModified(0);
        return hr;
    }
    return api->save();
}

HRESULT saveProtectedVokDocument(IVDocument *document)
{
    ComRef<IVVokPresentation> presentation = queryRef<IVVokPresentation>(document);
    if (!presentation)
        return E_FAIL;
    return presentation->save();
}

namespace {

QString documentGuid(IVSecurityDocument *security)
{
    BSTR guidText = nullptr;
    if (FAILED(security->guid(&guidText)))
        return QString();
    return takeBstr(guidText);
}

} // namespace

HRESULT uploadDocumentRights(IVDocument *document)
{
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    IVDocumentRights *rights = security ? security->rights() : nullptr;
    if (!rights)
        return E_FAIL;
    ComRef<IVPrincipalList> list;
    if (FAILED(rights->principalList(list.put())) || !list)
        return E_FAIL;
    Json::Value root(Json::objectValue);
    principalListToJson(list.get(), &root);
    // A list the host could not read is not sent as an empty one.
    if (root.isMember("docrights") && root["docrights"].isNull())
        return E_FAIL;
    BSTR name = nullptr;
    document->fileName(&name);
    root["docName"] = takeBstr(name).toStdString();
    Json::FastWriter writer;
    // A list without entries is still a list: the server takes no rights without one.
    if (!root.isMember("docrights"))
        root["docrights"] = Json::Value(Json::arrayValue);
    const std::string text = writer.write(root);
    const QString guid = documentGuid(security);
    if (guid.isEmpty())
        return E_FAIL;
    return docSecurityClientServ().updateDocRights(guid, QString::fromStdString(text)) ? 0 : E_FAIL;
}

bool ensureRightsOnServer(IVDocument *document, bool listChanged)
{
    if (SecDocServerHelper::getDomain().isEmpty())
        return true;
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    const QString guid = security ? documentGuid(security) : QString();
    // Without the document's id there is nothing to ask the server about: the host's save
    // registered what it could.
    if (guid.isEmpty())
        return true;
    if (!listChanged && docSecurityClientServ().getDocInfo(guid, nullptr, nullptr, nullptr, nullptr))
        return true;
    return uploadDocumentRights(document) == 0;
}

void principalListToJson(IVPrincipalList *list, Json::Value *out)
{
    int count = 0;
    if (!list || !out || FAILED(list->count(&count)) || count <= 0)
        return;
    Json::Value docrights(Json::arrayValue);
    bool produced = false;
    for (int i = 0; i < count; ++i) {
        ComRef<IVPermission> entry;
        if (FAILED(list->item(i, entry.put())) || !entry) {
            docrights[i] = Json::Value();
            continue;
        }
        produced = true;
        Json::Value element(Json::objectValue);
        element["principalid"] = tlv::fromBstr(entry->principalId()).toStdString();
        element["principaltype"] = entry->principalType();
        const unsigned int bits = entry->rightsBits();
        Json::Value &ids = element["operationids"];
        // Full control is one operation of its own: its bits one by one are less than it.
        if (bits == vformat::FullControlRights) {
            ids.append(Client2ServerRightsOperation(bits));
        } else {
            for (unsigned int bit = 0; bit < 32; ++bit) {
                if (bits & (1u << bit))
                    ids.append(Client2ServerRightsOperation(1u << bit));
            }
        }
        docrights[i] = element;
    }
    // Not one entry could be read: no list at all rather than a list of nulls.
    (*out)["docrights"] = produced ? docrights : Json::Value();
}
