#pragma once
// Signed requests to the evidence service and the SM3 digest of document data.
//
// Every request carries "Content-MD5" (MD5 hex of a canonical text, not of the body),
// "Content-Type", "Date", "Authorization" (the scheme tag, ":" and the SHA-1 hex of the
// signing key, the Content-MD5 value, the content type and the date) and "Origin".
//
// The base address is the host installation's string "Server/DocAuthenticateServer"; the
// signing values are the deployment file's group [evidence]:
//
//     [evidence]
//     tag=AB-1            two capital letters, a hyphen and a digit
//     key=...             12 ASCII letters and digits shared with the service
//
// Both are read once per process and never logged.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace Json {
class Value;
}
class CurlEasyHandle;

enum class EvidenceRequestKind : int {
    Plain = 0,          // GET, signs the path
    ExchangeAuthNo = 1, // GET, signs the path
    AuthWithHash = 2,   // POST, signs "fileHash" and the fields
    Search = 3,         // GET, signs the path
    PostFields = 4,     // POST, signs the fields
};

struct EvidenceSigningSettings
{
    QString tag;
    QString key;

    // Both present and of the agreed shape.
    bool isComplete() const;
};

using EvidenceHeaders = QList<QPair<QByteArray, QByteArray>>;

// Whole-transfer limit of one evidence request; they run on the GUI thread and block it.
constexpr long kEvidenceRequestTimeoutSeconds = 10;
// The limit the next requests get; a test lowers it so that an unanswered request ends soon
// (0: kEvidenceRequestTimeoutSeconds again).
void setEvidenceRequestTimeoutSeconds(long seconds);
long evidenceRequestTimeoutSeconds();

// The deployment's signing values, read on first use.
const EvidenceSigningSettings &evidenceSigningSettings();
// "scheme://host[:port]" of the evidence service: the host installation's string
// "Server/DocAuthenticateServer", read once; empty when it is missing or not an http(s) address.
QString evidenceServiceBase();

// SM3 of data as 64 lower-case hexadecimal digits.
QString sm3Hex(const QByteArray &data);
// "Sat, 5 Dec 2026 09:07:03 GMT" for the current time, in UTC.
QString evidenceDateText();

// The five members that take part in signing, from the caller's JSON text: signFields
// "name=value;" per member, jsonFields the members written as JSON, comma-separated, both
// in the fixed order "securityFileID", "zelUserId", "authNo", "fileType", "archivedFileID".
// Only non-empty strings count. False, both outputs empty, when a value holds ";" or "=",
// which would change what the canonical text says. Text that is not a JSON object gives
// true and empty outputs.
bool evidenceRequestFields(const QByteArray &bodyJson, QString *signFields, QString *jsonFields);
// The canonical text a request of this kind signs (its Content-MD5 input): for a GET the
// path with its percent-encoding undone; empty for an unknown kind.
QByteArray evidenceSignedText(EvidenceRequestKind kind, const QString &path, const QString &signFields,
                              const QString &fileHash);
// The JSON body a POST of this kind sends: "fileHash" first for AuthWithHash, then the
// fields. Empty for the GET kinds.
QByteArray evidenceRequestBody(EvidenceRequestKind kind, const QString &fileHash, const QString &jsonFields);
// The signed headers in the order they are sent.
EvidenceHeaders evidenceSignedHeaders(const QByteArray &signInput, const EvidenceSigningSettings &signing,
                                      const QString &date);
// Appends the signed headers with the deployment's values and the current date; false,
// nothing appended, when the values are not deployed.
bool signEvidenceRequest(const QByteArray &signInput, CurlEasyHandle &handle);
// The reply body as JSON (comments allowed); false for anything else.
bool parseEvidenceReply(const QByteArray &body, Json::Value *reply);

// Sends one request of the given kind (EvidenceRequestKind) to the service's base address
// followed by path, whose segments the caller has percent-encoded. data is the document
// data whose SM3 digest becomes "fileHash" (AuthWithHash only). True when the transfer
// completed and the reply parsed as JSON into reply; the HTTP status is not judged.
bool requestDocAuthenticateServer(const QByteArray &bodyJson, Json::Value *reply, const QString &path, int kind,
                                  const QByteArray *data);
bool requestExchangeAuthNo(const QString &path, Json::Value *reply);
bool requestSearchEvidence(const QString &path, Json::Value *reply);
bool requestAuthEvidence(const QString &path, const QByteArray *data, const QString &body, Json::Value *reply);
