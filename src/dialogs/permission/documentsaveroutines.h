#pragma once
// Saves of a document made to protect it: in a format code over its own file or at a path,
// the owner entry before a first protected save, and the save of an already protected one.

#include <QString>

#include "vcom.h"

namespace Json {
class Value;
}
struct IVDocument;
struct IVPrincipalList;

// Format code over the document's own file (empty path) or into a file at path; *mediumMade
// tells whether the host gave a medium for path.
HRESULT saveZelDocumentAs(IVDocument *document, int formatCode, int flag, const QString &path,
                          bool *mediumMade = nullptr);
HRESULT saveVokDocumentAs(IVDocument *document, int formatCode, int flag, const QString &path,
                          bool *mediumMade = nullptr);
HRESULT saveUxDocumentAs(IVDocument *document, int formatCode, int flag, const QString &path,
                         bool *mediumMade = nullptr);
HRESULT saveZelDocumentOverOwnFile(IVDocument *document, int formatCode, int flag);

// A document without principals gets the signed-in account with full control.
void ensureOwnerPrincipal(IVDocument *document);
void ensurePdfOwnerPrincipal(IUnknown *documentAux);

// The owner entry, then the protection code over the document's own file.
HRESULT saveZelProtectedInPlace(IVDocument *document);
HRESULT saveVokProtectedInPlace(IVDocument *document);
HRESULT saveUxProtectedInPlace(IVDocument *document);

// The protection code at the document's full path (no owner entry).
HRESULT saveZelProtectedToOwnPath(IVDocument *document);
HRESULT saveVokProtectedToOwnPath(IVDocument *document);
HRESULT saveUxProtectedToOwnPath(IVDocument *document);

// An authenticated document without unsaved changes only uploads its rights.
HRESULT saveProtectedZelDocument(IVDocument *document, bool wasModified);
HRESULT saveProtectedVokDocument(IVDocument *document);

HRESULT uploadDocumentRights(IVDocument *document);
// After a protected save: true when the rights server knows the document, its rights sent
// again when it did not (the host keeps a save whose registration did not reach the server);
// true without a rights server. A document the server knew before the save whose list changed
// has its list sent again whatever the server knows: the server may still hold the old list.
bool ensureRightsOnServer(IVDocument *document, bool listChanged = false);
// {"docrights": [{"principalid", "principaltype", "operationids"}, ...]}, a null element for an
// entry the host cannot produce and "docrights": null when it produces none; nothing for an
// empty list.
void principalListToJson(IVPrincipalList *list, Json::Value *out);
