#include "faultsweep.h"

#include <algorithm>

#include <QFile>
#include <QJsonArray>
#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

#include "modalanswerer.h"
#include "tlvtesting.h"
#include "vdocumentenvelope.h"
#include "vhostdocument.h"
#include "zelservicesprocess.h"

QString SweepFault::label() const
{
    if (isClean())
        return QStringLiteral("no fault");
    if (isRequest())
        return QStringLiteral("request %1 %2 %3").arg(call).arg(operation, form);
    return QStringLiteral("call %1 %2 %3").arg(call).arg(operation, SUCCEEDED(hr) ? QStringLiteral("empty") : QStringLiteral("E_FAIL"));
}

bool FaultSweep::hasOutParameter(const QString &operation)
{
    static const QStringList getters{
        QStringLiteral("application"),    QStringLiteral("folderPath"),  QStringLiteral("fileName"),
        QStringLiteral("part"),           QStringLiteral("fullName"),    QStringLiteral("principalList"),
        QStringLiteral("permissionList"), QStringLiteral("count"),       QStringLiteral("currentPermission"),
        QStringLiteral("snapshot"),       QStringLiteral("guid"),        QStringLiteral("evidence"),
        QStringLiteral("evidenceId"),     QStringLiteral("evidenceData"), QStringLiteral("documents"),
        QStringLiteral("activeDocument"), QStringLiteral("presentationApplication"),
        QStringLiteral("documentInfo"),   QStringLiteral("info"),        QStringLiteral("formatService"),
        QStringLiteral("sessionId")};
    return getters.contains(operation);
}

QStringList FaultSweep::serverRights(const QString &guid, bool *read) const
{
    *read = true;
    QStringList entries;
    if (m_road.services && !guid.isEmpty())
        *read = m_road.services->keptRights(guid, &entries);
    return entries;
}

int FaultSweep::nthOfItsKind(const SweepFault &fault) const
{
    return m_calls.mid(0, fault.call).count(fault.operation);
}

namespace {

// As the services match a fault's path: one "*" stands for any text.
bool pathMatches(const QString &pattern, const QString &path)
{
    const int star = pattern.indexOf('*');
    if (star < 0)
        return pattern == path;
    const QString head = pattern.left(star);
    const QString tail = pattern.mid(star + 1);
    return path.size() >= head.size() + tail.size() && path.startsWith(head) && path.endsWith(tail);
}

// Each request of a run, "method path", with the pattern its fault names. A path holding the
// document's id stands for the same request on the next run's document, whose id is new: the
// pattern leaves the id open, and the fault lets the answers to it before the request pass.
QList<QPair<QString, QString>> requestPatterns(const QJsonArray &log, QStringList guids)
{
    guids.removeAll(QString());
    QList<QPair<QString, QString>> requests;
    for (const QJsonValue &entry : log) {
        const QJsonObject e = entry.toObject();
        const QString path = e.value(QStringLiteral("path")).toString();
        QString pattern = path;
        for (const QString &guid : guids) {
            const int at = path.indexOf(guid);
            if (at >= 0) {
                pattern = path.left(at) + '*' + path.mid(at + guid.size());
                break;
            }
        }
        requests << qMakePair(e.value(QStringLiteral("method")).toString() + ' ' + path, pattern);
    }
    return requests;
}

} // namespace

bool FaultSweep::runOnce(const SweepFault &fault)
{
    bool serverRead = true;
    // The list of the document's id before the run; a road that gives the document its first
    // id (a protect) starts from none.
    const QString guidBefore = m_road.services && m_road.docGuid ? m_road.docGuid() : QString();
    const QStringList serverBefore = serverRights(guidBefore, &serverRead);
    if (!serverRead)
        QTest::qFail("the rights server's list could not be read before the run", __FILE__, __LINE__);
    tlv::testing::startCallRecord();
    if (fault.isRequest()) {
        if (!m_road.services || !m_road.services->resetControl() || !m_road.services->addFault(fault.request))
            QTest::qFail("the request's fault could not be set", __FILE__, __LINE__);
    } else if (!fault.isClean()) {
        // The fault goes to the named call (its n-th of that kind), so that a run whose calls
        // shift (work of an earlier step landing or not) fails the call its row names, and a
        // success with the out parameter left empty never reaches a setter.
        tlv::testing::failCall(fault.operation, nthOfItsKind(fault), fault.hr);
    }
    bool told = false;
    m_lastTold = false;
    if (!QTest::currentTestFailed()) {
        try {
            told = m_road.run();
        } catch (...) {
            QTest::qFail("an exception left the road", __FILE__, __LINE__);
        }
    }
    m_lastTold = told;
    // A run that took another way may not reach the k-th call: the checks' own calls must not
    // meet the failure.
    m_lastCalls = tlv::testing::recordedCalls();
    // The road's own requests, before the checks make theirs.
    m_lastRequests = m_road.services ? m_road.services->requestLog() : QJsonArray();
    bool reached = fault.isClean() || m_lastCalls.count(fault.operation) >= nthOfItsKind(fault);
    if (fault.isRequest()) {
        // Reached when the services answered a request with the fault.
        reached = std::any_of(m_lastRequests.begin(), m_lastRequests.end(), [](const QJsonValue &entry) {
            return entry.toObject().value(QStringLiteral("fault")).toBool();
        });
    }
    m_lastReached = reached;
    tlv::testing::startCallRecord();
    if (fault.isRequest() && !m_road.services->clearFaults())
        QTest::qFail("the request's fault could not be cleared", __FILE__, __LINE__);
    const QString row = QStringLiteral("%1 | %2%3 | %4").arg(m_road.name, fault.label(), reached ? QString() : QStringLiteral(" (not reached)"),
                                 told ? QStringLiteral("told success") : QStringLiteral("told failure"));
    if (!QTest::currentTestFailed()) {
        if (fault.isClean() && told == m_road.refusedWithoutFault)
            QTest::qFail(qPrintable(row + (told ? QStringLiteral(": the road the host refuses told success")
                                                : QStringLiteral(": the road without a fault did not succeed"))),
                         __FILE__, __LINE__);
    }
    if (!QTest::currentTestFailed())
        m_road.verify(fault, told);
    if (!QTest::currentTestFailed() && m_road.services) {
        const QString guidAfter = guidBefore.isEmpty() && m_road.docGuid ? m_road.docGuid() : guidBefore;
        const QStringList serverAfter = serverRights(guidAfter, &serverRead);
        const QStringList mayChange = m_road.serverMayChange ? m_road.serverMayChange() : QStringList();
        const QString change = serverRead ? serverRightsChange(serverBefore, serverAfter, mayChange)
                                          : QStringLiteral("the list could not be read");
        if (!change.isEmpty())
            QTest::qFail(qPrintable(row + QStringLiteral(": the rights server ") + change), __FILE__, __LINE__);
    }
    m_rows << row + (QTest::currentTestFailed() ? QStringLiteral(" | FAILED") : QStringLiteral(" | ok"));
    if (QTest::currentTestFailed()) {
        qWarning("fault sweep row failed: %s; the road's calls: %s; the row's run: %s", qPrintable(row),
                 qPrintable(m_calls.join(' ')), qPrintable(m_lastCalls.join(' ')));
        return false;
    }
    return true;
}

bool FaultSweep::cleanRunAfter()
{
    // Nothing is left half-done: the same road again, without a fault, succeeds; after a
    // failure from the state the failure left, after a success from the start.
    if (m_lastTold)
        m_road.prepare();
    return !QTest::currentTestFailed() && runOnce(SweepFault());
}

// The sanitizer build fails one call in CORVANE_SWEEP_STRIDE (the first, and every Nth after
// it), so that its sweeps stay within their time-out; the main build fails every call.
#ifdef CORVANE_SWEEP_STRIDE
constexpr int kSweepStride = CORVANE_SWEEP_STRIDE;
#else
constexpr int kSweepStride = 1;
#endif

void FaultSweep::run()
{
    m_rows.clear();
    // The table of rows, also when a row failed.
    const auto print = qScopeGuard([this] { qInfo().noquote() << m_rows.join('\n'); });
    m_road.prepare();
    // The calls of the second clean run: the first may make calls of its own (a lookup cached
    // for the runs after it).
    if (!runOnce(SweepFault()) || !cleanRunAfter())
        return;
    m_calls = m_lastCalls;
    QVERIFY2(!m_calls.isEmpty(), qPrintable(m_road.name + QStringLiteral(": the road made no host call")));
    for (int k = 1; k <= m_calls.size(); k += kSweepStride) {
        QList<HRESULT> results{E_FAIL};
        if (hasOutParameter(m_calls.at(k - 1)) || m_road.emptyAnswers.contains(m_calls.at(k - 1)))
            results << S_OK;
        for (HRESULT hr : results) {
            m_road.prepare();
            SweepFault fault;
            fault.call = k;
            fault.operation = m_calls.at(k - 1);
            fault.hr = hr;
            if (QTest::currentTestFailed() || !runOnce(fault) || !cleanRunAfter())
                return;
        }
    }
    tlv::testing::startCallRecord();
}

void FaultSweep::runRequests(const QList<RequestForm> &forms)
{
    m_rows.clear();
    const auto print = qScopeGuard([this] { qInfo().noquote() << m_rows.join('\n'); });
    QVERIFY2(m_road.services, qPrintable(m_road.name + QStringLiteral(": no services")));
    // The requests of a clean run like the runs after it: the first runs may make requests of
    // their own (lookups and pictures cached for the runs after them). From the second run on,
    // the first run that makes the requests the run before it made, else the fourth.
    QList<QPair<QString, QString>> requests;
    QStringList previous;
    for (int cleanRun = 1; cleanRun <= 4; ++cleanRun) {
        m_road.prepare();
        QVERIFY(m_road.services->resetControl());
        // The document's id before the run (a decrypt removes it) and after it (a protect gives it).
        QStringList guids;
        if (m_road.docGuid)
            guids << m_road.docGuid();
        if (!runOnce(SweepFault()))
            return;
        if (m_road.docGuid)
            guids << m_road.docGuid();
        if (m_road.requestIds)
            guids << m_road.requestIds();
        requests = requestPatterns(m_lastRequests, guids);
        QStringList made;
        for (const auto &request : requests)
            made << request.first.section(' ', 0, 0) + ' ' + request.second;
        if (cleanRun > 1 && made == previous)
            break;
        previous = made;
    }
    QVERIFY2(!requests.isEmpty(), qPrintable(m_road.name + QStringLiteral(": the road made no request")));
    for (int k = 1; k <= requests.size(); k += kSweepStride) {
        const QString pattern = requests.at(k - 1).second;
        int skip = 0;
        for (int i = 0; i < k - 1; ++i)
            skip += pathMatches(pattern, requests.at(i).first.section(' ', 1));
        // A request no form reached was never swept.
        bool reachedOnce = false;
        for (const RequestForm &form : forms) {
            SweepFault fault;
            fault.call = k;
            fault.operation = requests.at(k - 1).first;
            fault.form = form.name;
            fault.request = form.fault;
            fault.request.insert(QStringLiteral("path"), pattern);
            fault.request.insert(QStringLiteral("skip"), skip);
            m_road.prepare();
            if (QTest::currentTestFailed() || !runOnce(fault))
                return;
            reachedOnce = reachedOnce || m_lastReached;
            if (!cleanRunAfter())
                return;
        }
        QVERIFY2(reachedOnce || forms.isEmpty(),
                 qPrintable(QStringLiteral("%1: request %2 %3 was never answered with a fault").arg(m_road.name).arg(k).arg(requests.at(k - 1).first)));
    }
}

QList<RequestForm> requestForms(int timedOutDelayMs)
{
    QList<RequestForm> forms{
        {QStringLiteral("500"), QJsonObject{{"status", 500}}},
        {QStringLiteral("cut off"), QJsonObject{{"drop", true}}},
        {QStringLiteral("empty body"), QJsonObject{{"body", "empty"}}},
        {QStringLiteral("malformed body"), QJsonObject{{"body", "malformed"}}},
        {QStringLiteral("other forms"), QJsonObject{{"forms", QJsonArray{"numeric_ids", "text_types", "no_docguid", "text_data"}}}}};
    if (timedOutDelayMs > 0)
        forms << RequestForm{QStringLiteral("timed out"), QJsonObject{{"delay_ms", timedOutDelayMs}}};
    return forms;
}

QString serverRightsChange(const QStringList &before, const QStringList &after, const QStringList &mayChange)
{
    if (mayChange.contains(QStringLiteral("*")))
        return QString();
    auto others = [&](const QStringList &entries) {
        QStringList out;
        for (const QString &entry : entries)
            if (!mayChange.contains(entry.section('=', 0, 0)))
                out << entry;
        return out;
    };
    const QStringList kept = others(before);
    const QStringList now = others(after);
    QStringList changes;
    for (const QString &entry : kept)
        if (!now.contains(entry))
            changes << QStringLiteral("lost %1").arg(entry);
    for (const QString &entry : now)
        if (!kept.contains(entry))
            changes << QStringLiteral("gained %1").arg(entry);
    return changes.join(QStringLiteral(", "));
}

MessageWatch::MessageWatch()
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        QWidget *modal = ModalAnswerer::activeModal();
        if (!modal || !modal->isVisible())
            return;
        QStringList texts{QString::fromLatin1(modal->metaObject()->className())};
        for (const QLabel *label : modal->findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty())
                texts << label->text();
        for (const QAbstractButton *button : modal->findChildren<QAbstractButton *>())
            if (button->isVisible() && !button->text().isEmpty())
                texts << button->text();
        for (const char *button : {"i know", "OK", "btnOK"}) {
            if (ModalAnswerer::pressNow(QLatin1String(button))) {
                m_seen << texts.join(QStringLiteral(": "));
                return;
            }
        }
    });
    m_timer.start();
}

bool MessageWatch::saw(const QString &text) const
{
    for (const QString &message : m_seen)
        if (message.contains(text))
            return true;
    return false;
}

namespace {

QStringList principalTexts(const VHostDocumentData &d)
{
    QStringList out;
    for (const VPrincipalPtr &p : d.principals)
        out << QStringLiteral("%1/%2/%3=%4").arg(p->id).arg(p->type).arg(p->rights, 0, 16).arg(p->title);
    std::sort(out.begin(), out.end());
    return out;
}

QString ownerText(const VHostDocumentData &d)
{
    return d.owner ? QStringLiteral("%1/%2/%3").arg(d.owner->id).arg(d.owner->type).arg(d.owner->rights, 0, 16)
                   : QStringLiteral("none");
}

QString evidenceText(const VHostDocumentData &d)
{
    return d.evidence ? QStringLiteral("%1 %2").arg(d.evidence->id, d.evidence->contentDigest) : QStringLiteral("none");
}

// The same password: none on either side, or the document's text matching the file's digest.
QString passwordDifference(const VPasswordSecret &open, const VPasswordSecret &onDisk)
{
    if (open.isSet() == onDisk.isSet() && (!open.isSet() || onDisk.matches(open.text)))
        return QString();
    return QStringLiteral("document %1, file %2")
        .arg(open.isSet() ? QStringLiteral("set") : QStringLiteral("none"),
             onDisk.isSet() ? QStringLiteral("another or set") : QStringLiteral("none"));
}

} // namespace

QString readDocumentFile(const QString &path, VHostDocumentData *data)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the file %1 cannot be read").arg(path);
    QString error;
    if (!VDocumentEnvelope::read(file.readAll(), data, &error))
        return QStringLiteral("the file cannot be read: %1").arg(error);
    return QString();
}

QString protectWithRightsRefused(const ZelServicesProcess &services, VHostDocument *doc,
                                 const std::function<bool()> &run, bool expectedRun)
{
    if (!services.resetControl()
        || !services.addFault(QJsonObject{{"path", "/api/v4/docs/*"}, {"status", 500}, {"count", -1}}))
        return QStringLiteral("the services took no fault");
    const auto reset = qScopeGuard([&services] { services.resetControl(); });
    if (run() != expectedRun)
        return QStringLiteral("the run told %1").arg(expectedRun ? "failure" : "success");
    if (!doc->isProtected())
        return QStringLiteral("the document is not protected");
    const QString difference = differenceFromFile(doc);
    if (!difference.isEmpty())
        return difference;
    QStringList held;
    bool known = true;
    if (!services.keptRights(doc->data().docGuid, &held, &known) || known)
        return QStringLiteral("the rights server knows the document");
    int puts = 0;
    for (const QJsonValue &entry : services.requestLog())
        puts += entry.toObject().value(QStringLiteral("method")).toString() == QLatin1String("PUT");
    return puts == 2 ? QString() : QStringLiteral("%1 registrations instead of 2").arg(puts);
}

QString differenceFromFile(VHostDocument *doc)
{
    if (!doc)
        return QStringLiteral("no document");
    VHostDocumentData onDisk;
    const QString unread = readDocumentFile(doc->filePath(), &onDisk);
    if (!unread.isEmpty())
        return unread;
    const VHostDocumentData &open = doc->data();
    QStringList differences;
    auto compare = [&](const char *what, const QString &inDocument, const QString &inFile) {
        if (inDocument != inFile)
            differences << QStringLiteral("%1: document %2, file %3").arg(QLatin1String(what), inDocument, inFile);
    };
    compare("protection", open.docGuid, onDisk.docGuid);
    compare("principals", principalTexts(open).join(' '), principalTexts(onDisk).join(' '));
    compare("owner", ownerText(open), ownerText(onDisk));
    compare("company", QString::number(open.companyId), QString::number(onDisk.companyId));
    for (const auto &secret : {std::make_pair("open password", passwordDifference(open.openPassword, onDisk.openPassword)),
                               std::make_pair("modify password", passwordDifference(open.modifyPassword, onDisk.modifyPassword))})
        if (!secret.second.isEmpty())
            differences << QStringLiteral("%1: %2").arg(QLatin1String(secret.first), secret.second);
    compare("encryption", QStringLiteral("%1/%2/%3").arg(open.encryption.provider, open.encryption.algorithm).arg(open.encryption.keyLength),
            QStringLiteral("%1/%2/%3").arg(onDisk.encryption.provider, onDisk.encryption.algorithm).arg(onDisk.encryption.keyLength));
    compare("evidence", evidenceText(open), evidenceText(onDisk));
    return differences.join(QStringLiteral("; "));
}
