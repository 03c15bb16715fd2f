#pragma once
// Questions about the security state of the host's documents.
//
// Rights answers for a protected document whose rights object reports no permission entry
// for the signed-in account are "no": a missing entry only means "no restriction" on a
// document without protection.

#include <QString>
#include <QVariant>

#include "core/rightsmask.h"

struct IUnknown;
struct IVDocument;
struct IVDocumentRights;

// The core application's active document, borrowed (the core owns it); null without one.
IVDocument *activeDocument();
// The document's security object reports a protection count above 0.
bool isDocumentProtected(IVDocument *document);
bool isActiveDocumentProtected();
// Users and groups on the active document's permission list; false, counts untouched,
// when the core application, the active document or its security object is missing.
bool documentPrincipalCounts(int *users, int *groups);
bool setActiveDocumentPrincipalCounts(const int *users, const int *groups);

// The document's "docguid"; empty without one.
QString documentGuid(IVDocument *document);
bool areDocumentRightsLoaded(IVDocument *document);
bool documentHasRightsList(IVDocument *document);
// Borrowed; null when the active document or one of its objects is missing.
IVDocumentRights *activeDocumentRights();
bool isActiveDocumentSecurityFlagSet();

// The account's rights on the document intersect mask. Without a permission entry:
// true for an unprotected document, false for a protected one.
bool documentHasRight(IVDocument *document, RightsMask mask);
// As documentHasRight, but false whenever the permission entry is missing.
bool documentGrantsRight(IVDocument *document, RightsMask mask);
bool canAuthorizeDocument(IVDocument *document);
// Rights exactly 0xDF; for a PDF, being its creator.
bool hasFullDocumentControl(IVDocument *document);
bool isPdfDocument(IUnknown *document);

// Decimal creator id; empty without the security information.
QString documentCreatorId(IVDocument *document);
// The active document's recorded creator is the signed-in account; false without either.
bool isCurrentUserDocumentCreator();
// What telemetry reports of the active document; false, nothing written, without one.
bool documentProtectionTelemetryState(int *protection, int *notOwner, int *shared, int *canAuthorize, int *users,
                                      int *groups);
QString activeDocumentFileName();
// The document was never saved or its file is gone.
bool isDocumentFileMissing(IVDocument *document);
// Adds or updates one principal. A new principal that would make the list longer than
// *maxPrincipals is refused: false, and *maxPrincipals becomes the length it would need.
// False as well when the host refuses the principal.
bool addPrincipalToDocument(IVDocument *document, RightsMask rights, int principalType, const QString &id,
                            int *maxPrincipals);

// The server's file id of the document, -1 without one.
qint64 documentFileId(IVDocument *document, bool useCache);
// The company id recorded in the document's security information: 0 for an account without
// a company, negative when unknown (-1 without a guid). The host's document service reports
// no company id, so an unknown value stays unknown; useCache is kept for callers.
qint64 documentCompanyId(IVDocument *document, bool useCache);
// Creator's name from the server; empty when the server knows no creator.
QString documentCreatorName(const QString &guid);
// The server's numbers of a document and its creator's name (empty when taken from the cache).
void documentInfoList(const QString &guid, qint64 *first, qint64 *creatorId, qint64 *fileId, QVariant *creatorName,
                      bool useCache);
