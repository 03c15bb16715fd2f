#pragma once
// The checks and document steps the bridge objects share for their commands.

// The signed-in account may change the active document's rights: it holds the manage right
// (any account on a document without protection) or created the document.
bool mayManageActiveDocumentRights();
// The signed-in account may save the active document as an unprotected copy: the save-as
// right, or its creator.
bool maySaveActiveDocumentAsCopy();
// Saves the active document as an unprotected copy in the word processor, the presentation
// program and the spreadsheet; nothing elsewhere.
void saveActiveDocumentAsNormal();
