#pragma once
// The security center's verdict on a document: its score and rank, the advice that goes with
// them, and the small helpers the center's parts share (icon paths, file sizes, passwords).

#include <QString>
#include <QtGlobal>

struct IVDocument;

struct SecurityRank
{
    int rank = 1;       // 1 low .. 4 perfect
    QString text;       // source text of the rank, translated in the context "QObject"
    QString advice;     // source text of the advice; empty for none
};

// The rank of a score: roamingAuto is the account's cloud backup mode, accountEncrypted the
// document's account encryption, sensitive whether its path holds a sensitive word.
SecurityRank securityRankForScore(int score, bool roamingAuto, bool accountEncrypted, bool sensitive);
// The score of a document: 40 with cloud backup else 10, 20 when the authentication counts
// as done (always outside the word processor), 10 with a password, 30 with account encryption.
int securityScore(IVDocument *doc, bool roamingAuto);
// The rank of the document, with its translated rank text and advice.
int computeSecurityRank(QString *rankText, IVDocument *doc, QString *advice, bool roamingAuto);
// "#FF6600" for ranks 1 and 2, "#55DA99" for 3 and 4.
QString securityRankColor(int rank);

// ":/corvane/pixmap/documentsecuritycenter/<name>[2].(svg|png)"; the "2" variant on a scaled
// display unless normalOnly, falling back to the plain one when the variant is missing.
QString securityCenterIconPath(const QString &name, bool svg, bool normalOnly);
// "%1KB" below 1024 KB, then "%1MB" and "%1GB" with two decimals (integer steps of 1024).
QString fileSizeText(qint64 bytes);

// The evidence state of the document: 0 without a document, its security object or an
// evidence record; else the evidence client's state of its evidence id.
int documentEvidenceState(IVDocument *doc);
// The active document's passwords; false without a document or password service, else true
// when either is set.
bool activeDocumentPasswords(QString *openPassword, QString *writePassword);

class VCommand;
// The current main window's command of that name; null without the window, its list or it.
VCommand *securityCenterCommand(const QString &name);
// Runs the document-protection command with the security center's entry page set
// (0 account encryption, 1 password, 2 authentication); false without the command.
bool runSecurityCenterEntry(const QString &commandName, int entry);
