#pragma once
// Questions about the security state of the host's documents.

struct IVDocument;

// The core application's active document, borrowed (the core owns it); null without one.
IVDocument *activeDocument();
// The document's security object reports a protection count above 0.
bool isDocumentProtected(IVDocument *document);
bool isActiveDocumentProtected();
// Users and groups on the active document's permission list; false, counts untouched,
// when the core application, the active document or its security object is missing.
bool documentPrincipalCounts(int *users, int *groups);
