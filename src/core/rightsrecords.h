#pragma once
// Principal records ({"principalid", "principaltype", "operationids", "principaltitle"})
// and the host's rights object of a document.

#include <QStringList>

#include "vcom.h"

namespace Json {
class Value;
}

struct IVDocument;
struct IVDocumentRights;

// A "principaltype" as servers and pages send it: any scalar, its text read as a decimal
// ("2", 2, 2.0). False (and *type untouched) for anything else.
bool principalTypeOf(const Json::Value &value, int *type);
// True when principals is an array holding at least one element the host can take: an
// object with a non-empty "principalid" and a "principaltype" principalTypeOf reads.
bool hasUsablePrincipal(const Json::Value &principals);
// Sets every principal of the array on the rights object. Elements that are not objects
// are skipped; the host decides what it keeps of the others. The first failure of the host
// to take an entry or its title (an entry it rejects as invalid is left out, no failure);
// the entries after it are still set.
HRESULT applyPrincipalsToRights(const Json::Value &principals, IVDocumentRights *rights, bool useHostConversion);
// As applyPrincipalsToRights; counts the elements the host took that carry rights and an
// integer type:
// type 2 in *users, any other type in *others.
HRESULT applyPrincipalsToRightsCounting(const Json::Value &principals, IVDocumentRights *rights,
                                        bool useHostConversion, int *users, int *others);
// The entries of a rights object that carry rights: type 2 in *users, any other in *others.
// False when the host could not hand out the list or one of its entries.
bool documentListCounts(IVDocumentRights *rights, int *users, int *others);
// Applies the principals to the document's rights object and enables it when it lists any.
void applyPrincipalsToDocument(IVDocument *document, const Json::Value &principals, bool useHostConversion);
// (*out)["docrights"] = the rights object's entries; an empty object leaves *out untouched.
void rightsToDocRightsJson(IVDocumentRights *rights, Json::Value *out);
// The signed-in account's permission as an "operationids" array; untouched without one.
void currentRightsJson(IVDocumentRights *rights, Json::Value *out);
// True unless the rights answer names another document: an answer without "docguid" (or
// with a null one) is about the document asked for.
bool answersForDocument(const Json::Value &answer, const QString &docGuid);
// Translated names of the account's rights on the document, in the order read, edit,
// copy, print, save as, auth.
QStringList currentRightDisplayNames(IVDocument *document);
