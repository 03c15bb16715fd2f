#pragma once
// A road run once per host call it makes, that call failing, and the same checks after each
// run and after the clean run that follows it.

#include <functional>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "vcom.h"

class VHostDocument;
class ZelServicesProcess;
struct VHostDocumentData;

// What a run of a road fails: the k-th host call of the road's clean run, or the k-th request
// it made to the services (0: none).
struct SweepFault
{
    int call = 0;
    QString operation;
    // E_FAIL, or S_OK with the out parameter left empty.
    HRESULT hr = S_OK;
    // A request's fault: the services' fault script entry, its path and skip filled in.
    QJsonObject request;
    QString form;

    bool isClean() const { return call == 0; }
    bool isRequest() const { return !request.isEmpty(); }
    QString label() const;
};

struct SweepRoad
{
    QString name;
    // Puts the state the road starts from (a saved document, no dialog open).
    std::function<void()> prepare;
    // Runs the road once; true when the user was told it worked.
    std::function<bool()> run;
    // The road's own checks after a run (QVERIFY/QCOMPARE): what the user saw, what the
    // document and its file hold. Success told after a failed call must leave the outcome
    // whole (the call's result is one the road may ignore); failure told must leave the
    // document as its file is.
    std::function<void(const SweepFault &fault, bool toldSuccess)> verify;
    // A road the host refuses also without a fault (a save over a read-only file): its clean
    // runs must tell failure, and the checks hold for that refusal.
    bool refusedWithoutFault = false;

    // A road that talks to the rights server: its services, and the guid of the road's
    // document. The server's list for the document is read past the services' log and faults
    // before every run and after it: entries of principals ("id/type") other than those the
    // road is asked to change ("*": all) must be as they were.
    const ZelServicesProcess *services = nullptr;
    std::function<QString()> docGuid;
    std::function<QStringList()> serverMayChange;
    // Ids beside the document's that a run's requests name and the next run is given anew (an
    // auth number): a request sweep names the path up to such an id.
    std::function<QStringList()> requestIds;
    // Calls beside the getters that hand out what they make (an added entry): also run once
    // answering success with the out parameter left empty.
    QStringList emptyAnswers;
};

// A way the services answer a request badly: a name and the fault script's settings.
struct RequestForm
{
    QString name;
    QJsonObject fault;
};

// The ways a server fails an answer: 500, cut off, an empty or malformed body, the other forms
// servers send; with a delay beyond the road's time-out also "timed out".
QList<RequestForm> requestForms(int timedOutDelayMs = 0);
// The host's own requests give up after this in the sweeps of requests (see requestForms()).
constexpr int kSweepServicesTimeoutMs = 800;

class FaultSweep
{
public:
    explicit FaultSweep(SweepRoad road) : m_road(std::move(road)) {}

    // The clean run, then one run per recorded call failing (twice for calls with an out
    // parameter), each followed by a clean run that must succeed. Stops at the first row whose
    // checks fail, with the row named in the test output.
    void run();
    // Clean runs until their requests settle (at least two), then one run per request of the
    // last and form, that request answered in that form, each followed by a clean run that
    // must succeed; the same checks.
    void runRequests(const QList<RequestForm> &forms);
    // "road | call | told | checks" for every run made.
    const QStringList &rows() const { return m_rows; }
    const QStringList &calls() const { return m_calls; }

    // Host getters whose forced success leaves their out parameter empty.
    static bool hasOutParameter(const QString &operation);

private:
    bool runOnce(const SweepFault &fault);
    // Which call of its operation a fault names in the clean run (1: the first).
    int nthOfItsKind(const SweepFault &fault) const;
    bool cleanRunAfter();
    QStringList serverRights(const QString &guid, bool *read) const;

    SweepRoad m_road;
    QStringList m_calls;
    QStringList m_rows;
    bool m_lastTold = false;
    QStringList m_lastCalls;
    QJsonArray m_lastRequests;
    bool m_lastReached = false;
};

// While it lives, answers every message a road shows with its one button ("i know", "OK")
// and keeps what each said: its class and its texts.
class MessageWatch
{
public:
    MessageWatch();
    const QStringList &seen() const { return m_seen; }
    bool saw(const QString &text) const;

private:
    QTimer m_timer;
    QStringList m_seen;
};

// What the server's list after a run lost or gained beside the principals a road may change
// ("*": all), empty when nothing else changed. Entries as ZelServicesProcess::keptRights().
QString serverRightsChange(const QStringList &before, const QStringList &after, const QStringList &mayChange);

// Runs a protect while the rights server takes no rights (every registration answered 500).
// Empty when the run told what was expected and the file ends protected, equal to the document,
// unknown to the server, after the host's registration and the road's one more; otherwise what
// went wrong.
QString protectWithRightsRefused(const ZelServicesProcess &services, VHostDocument *doc,
                                 const std::function<bool()> &run, bool expectedRun);

// What differs between the open document and its file on disk, empty when they agree:
// principals with rights and titles, owner, protection, passwords, encryption type and evidence.
QString differenceFromFile(VHostDocument *doc);

// Reads a document file as the host does; empty, or why it could not.
QString readDocumentFile(const QString &path, VHostDocumentData *data);
