#pragma once
// Writing protection changes into the host document and telling the host about them.

#include <functional>

#include <QString>

#include "vcom.h"

namespace Json {
class Value;
}
class QWidget;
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
// "principaltitle"; *users counts the user entries (kind 2), *groups all others. False when the
// host refused an entry.
bool buildPrincipalsJsonWithRights(const Json::Value &docrights, IVPrincipalList *list, bool companyFlag, int *users,
                                   int *groups);
// Clears the list (entries and owner), refills it as buildPrincipalsJsonWithRights does and
// sets its former owner entry again, so the owner keeps its entry whatever the page returned.
// False when the host refused an entry.
bool refillPrincipalsKeepingOwner(const Json::Value &docrights, IVPrincipalList *list, bool companyFlag, int *users,
                                  int *groups);

// Putting account protection on: the steps the dialogs share. Records whether the document
// was modified, keeps the signed-in account in the member history, writes the rights through
// `writeRights`, recounts the open protected documents and makes the protected copy through
// `prepare`; on success tells the document's notifier `source` and keeps the changes, otherwise
// the document's list, modified flag and company value go back. When `prepare` names a
// protected copy in `*savedCopy` (cleared first), the open document is put back as well: its
// file did not change. False without a document, when `writeRights` returns false (then
// `prepare` is not called) or when `prepare` fails.
bool encryptWithRights(IVDocument *document, const std::function<bool()> &writeRights,
                       const std::function<HRESULT()> &prepare, const wchar_t *source, bool *wasModified,
                       QString *savedCopy = nullptr);

// Taking account protection off: the steps the dialogs share; each brings its own texts.
struct AccountDecryptTexts
{
    QString teamTitle;
    QString teamMessage;
    QString notCreatorTitle;
    QString notCreatorMessage;
    QString okText;
};

// After a protect that saved a protected copy: the user is told where it is.
void tellProtectedCopySaved(QWidget *parent, const QString &copyPath);

// After a protect: the user is told when the rights server knows nothing of the document (or,
// for a changed list, may hold the old one) and sending its rights again failed too (the file
// stays protected).
void tellWhenRightsMissOnServer(QWidget *parent, IVDocument *document, bool listChanged = false);

// Tells the user that a team document keeps its protection; true when it is one (known
// to the caller already or by the host's team list).
bool refuseTeamDocumentDecrypt(QWidget *parent, IVDocument *document, bool knownTeamDocument,
                               const AccountDecryptTexts &texts);

// After the user confirmed: records whether the document was modified, refuses a document
// the current user did not create, and saves it without protection through `save` while
// the instance's save-as-retry and export flags are set; tells the document's notifier
// `source` on success. False when the document is not protected, refused or not saved.
bool decryptAfterConfirm(QWidget *parent, IVDocument *document, const AccountDecryptTexts &texts,
                         const std::function<HRESULT()> &save, const wchar_t *source, bool *wasModified);
