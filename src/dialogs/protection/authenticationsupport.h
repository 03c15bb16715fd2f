#pragma once
// Questions and records around document authentication: the evidence author, the
// department protection an authentication adds, the per-user agreement with the
// authentication notice, and removing a document's evidence record.
//
// The switch for the newer authentication dialog is isAllowOpenNewAuthentDlg() in
// protectionswitches.h.

#include <QHash>
#include <QString>

struct IVDocument;

// True without an active document, security object, evidence record or known author;
// otherwise whether the author of the record is the signed-in account.
bool isCurrentUserEvidenceAuthor();
// The document's protection is the signed-in account's department principal (read and
// edit; "0" for a document without company), optionally next to the account itself.
bool isDocumentOfUserDepartment(IVDocument *doc);
// Whether an authentication's save goes to a copy: 1 read-only, 0 not (also when the host
// offers no read-only service), -1 the host could not say.
int authenticationReadOnlyAnswer(IVDocument *doc);

// "isShowEvidenceTip" holds a JSON object: user id -> 1 agreed, 0 not.
// The member of userId; -1 when it is missing or not a number, or the text is no object.
int readEvidenceTipRecord(const QString &userId);
// Sets the member of userId as a JSON integer; the other members are kept.
void writeEvidenceTipRecord(const QString &userId, int value);
// User id -> last known agreement, for the life of the process (GUI thread only).
QHash<QString, int> &evidenceTipCache();
// The cached agreement, else the stored one (which is not cached).
int evidenceTipAgreement(const QString &userId);

// Removes the document's evidence record when it has one.
void clearDocumentEvidence(IVDocument *doc);
