#pragma once
// Writing protection changes into the host document and telling the host about them.

#include "vcom.h"

namespace Json {
class Value;
}
struct IVDocument;
struct IVPrincipalList;

// The document's security notifier is told source and flag; nothing without one.
void notifyDocumentSecurityChanged(IVDocument *document, const wchar_t *source, int flag);
// Clears the document's rights; false when its security or rights object is missing.
bool clearDocumentRights(IVDocument *document);
// The host says it is a security document; in only-add-permission mode also when its
// rights are enabled.
bool isEncryptedDocument(IVDocument *document);
// One list entry per readable element of the "docrights" array, titled from
// "principaltitle"; *users counts the user entries (kind 2), *groups all others.
void buildPrincipalsJsonWithRights(const Json::Value &docrights, IVPrincipalList *list, bool companyFlag, int *users,
                                   int *groups);
