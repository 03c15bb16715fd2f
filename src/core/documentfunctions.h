#pragma once
// Document and account helpers shared by the whole module. activeDocument() and
// isDocumentProtected() are in vxdocumentsecurity.h.

#include <QString>

struct IVDocument;

// Folder + separator (unless the folder is empty or ends with one) + file name; empty
// when the document or one of the getters fails.
QString documentFullPath(IVDocument *document);
// The signed-in user's id from the cloud-account service; empty without the service.
QString currentUserId();
bool isHardwareEncrypted(IVDocument *document);
// A spreadsheet whose workbook is shared. The stand-in core's workbooks carry no shared
// flag, so this is false until the host offers one.
bool isSharedWorkbook(IVDocument *document);
// The document has an open password or, failing that, a modify password.
bool documentCipherState(IVDocument *document);
// The open document whose documentFullPath() is exactly path; null without one.
IVDocument *findDocumentByPath(const QString &path);
// The format test of the running application ("zel", "vok", "ux") on the active document.
bool isActiveDocumentFormatUnencryptable();

QString platformName();
QString hostVersionText();
QString applicationNameText();
QString concatTexts(const QString &first, const QString &second);
