#pragma once
// Test controls of the stand-in host: reference balance, forced results, switched-off interfaces.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include "vcom.h"

class VHostDocument;

namespace tlv::testing {

// References handed out through IUnknown and not yet released.
long outstandingReferences();
// Host COM objects alive.
long liveComObjects();
// Release calls on an object that had no outstanding reference (a caller bug).
long overReleases();

// The next call of the named operation returns hr without doing anything. Names are the
// operation names ("save", "saveWithParams", "principalList", "guid", "sessionId", ...);
// "save" covers every document save, "write" fails a save after the temporary file was
// written (the old file stays), "open" fails the next openDocument, "reachable" answers the
// next rights-server reachability question (success: reachable).
void forceNextResult(const QString &operation, HRESULT hr);

// The k-th call from now (1: the next) of the named operation, or of any operation when the
// name is empty, returns hr without doing anything. A forced success leaves out parameters
// as the caller passed them.
void failCall(const QString &operation, int k, HRESULT hr);
// Starts a new record of the names of the calls that failCall and forceNextResult can reach,
// in the order they are made, and drops the failCall failures not reached yet; resetAll()
// stops the recording.
void startCallRecord();
QStringList recordedCalls();

// Switches an interface off: QueryInterface and the getters that hand it out answer
// E_NOINTERFACE or null.
void disableInterface(REFIID riid);
void enableInterface(REFIID riid);
template<class I>
void disableInterface() { disableInterface(iidOf<I>()); }

// Messages the security service reports as suppressed for a file name.
void setMessageSuppressed(const QString &fileName, bool suppressed);
bool isMessageSuppressed(const QString &fileName);

// Every save the host ran, oldest first; each entry has "op", "app", "path", "format",
// "flag", "protected", "hr", "result", "error", "time" and, when the caller passed a
// save-parameter record, "record" (its struct name), "medium" (null, or an object with
// "kind", "path", "host3", "host4", "host5") and "fields": every numbered field after the
// medium, keyed by its number ("2" .. "17", "18" or "19"). saveField reads one of them.
// "principals" is the document's list as the save found it (the host adds none of its own):
// [{"id", "type", "rights"}]. "recordProblem", when present, says how the record differs from
// every kind of save of its application (the nearest kind and the fields that differ).
// The same entries go, one JSON object a line, to <root>/logs/savelog.jsonl.
QList<QJsonObject> saveLog();
// Field `number` (2 and up) of the record a save-log entry holds; -1 when absent.
qint64 saveField(const QJsonObject &entry, int number);

// Every IVSecurityNotifier::securityChanged call, oldest first: "operation" (the name the
// caller passed), "flag", "app", "path", "guid" and "time". Also written, one JSON object a
// line, to <root>/logs/securitylog.jsonl.
QList<QJsonObject> securityChangeLog();

// Every copy and print the host was asked for, oldest first: "op" ("copy" or "print"),
// "app", "path", "guid", "rights" (the account's rights the host judged by), "hr" and
// "time". Also written, one JSON object a line, to <root>/logs/operationlog.jsonl.
QList<QJsonObject> operationLog();

// What the module last set with IVDocumentRights::setCurrentPermission on the document:
// {"id", "type", "rights"}; empty when it set nothing (or the account changed since).
QJsonObject recordedCurrentPermission(const VHostDocument *doc);

// Sets the host's offline policy for protected documents ("SecdocOfflinePolicy" of its
// security-document settings, what GetActualSecdocOfflinePolicy reads); resetAll() removes it.
void setOfflinePolicy(int policy);
// The host's blocking requests to the web services give up after at most ms (0: after their
// own time-out), so that a test's unanswered request ends soon; resetAll() removes it.
void setServicesTimeoutMs(int ms);

// Clears forced results, switched-off interfaces, suppressed messages, the logs and the
// offline policy.
void resetAll();

} // namespace tlv::testing
