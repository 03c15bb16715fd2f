#pragma once
// A road run once per host call it makes, that call failing, and the same checks after each
// run and after the clean run that follows it.

#include <functional>

#include <QString>
#include <QStringList>
#include <QTimer>

#include "vcom.h"

class VHostDocument;
struct VHostDocumentData;

// The call a run of a road fails: the k-th host call of the road's clean run (0: none).
struct SweepFault
{
    int call = 0;
    QString operation;
    // E_FAIL, or S_OK with the out parameter left empty.
    HRESULT hr = S_OK;

    bool isClean() const { return call == 0; }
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
};

class FaultSweep
{
public:
    explicit FaultSweep(SweepRoad road) : m_road(std::move(road)) {}

    // The clean run, then one run per recorded call failing (twice for calls with an out
    // parameter), each followed by a clean run that must succeed. Stops at the first row whose
    // checks fail, with the row named in the test output.
    void run();
    // "road | call | told | checks" for every run made.
    const QStringList &rows() const { return m_rows; }
    const QStringList &calls() const { return m_calls; }

    // Host getters whose forced success leaves their out parameter empty.
    static bool hasOutParameter(const QString &operation);

private:
    bool runOnce(const SweepFault &fault);

    SweepRoad m_road;
    QStringList m_calls;
    QStringList m_rows;
    bool m_lastTold = false;
    QStringList m_lastCalls;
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

// What differs between the open document and its file on disk, empty when they agree:
// principals with rights and titles, owner, protection, passwords, encryption type and evidence.
QString differenceFromFile(VHostDocument *doc);

// Reads a document file as the host does; empty, or why it could not.
QString readDocumentFile(const QString &path, VHostDocumentData *data);
