#include "faultsweep.h"

#include <algorithm>

#include <QFile>
#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

#include "modalanswerer.h"
#include "tlvtesting.h"
#include "vdocumentenvelope.h"
#include "vhostdocument.h"

QString SweepFault::label() const
{
    if (isClean())
        return QStringLiteral("no fault");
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

bool FaultSweep::runOnce(const SweepFault &fault)
{
    tlv::testing::startCallRecord();
    if (!fault.isClean())
        tlv::testing::failCall(QString(), fault.call, fault.hr);
    bool told = false;
    m_lastTold = false;
    try {
        told = m_road.run();
    } catch (...) {
        QTest::qFail("an exception left the road", __FILE__, __LINE__);
    }
    m_lastTold = told;
    // A run that took another way may not reach the k-th call: the checks' own calls must not
    // meet the failure.
    m_lastCalls = tlv::testing::recordedCalls();
    const bool reached = fault.isClean() || m_lastCalls.size() >= fault.call;
    tlv::testing::startCallRecord();
    const QString row = QStringLiteral("%1 | %2%3 | %4").arg(m_road.name, fault.label(), reached ? QString() : QStringLiteral(" (not reached)"),
                                 told ? QStringLiteral("told success") : QStringLiteral("told failure"));
    if (!QTest::currentTestFailed()) {
        if (fault.isClean() && !told)
            QTest::qFail(qPrintable(row + QStringLiteral(": the road without a fault did not succeed")), __FILE__, __LINE__);
    }
    if (!QTest::currentTestFailed())
        m_road.verify(fault, told);
    m_rows << row + (QTest::currentTestFailed() ? QStringLiteral(" | FAILED") : QStringLiteral(" | ok"));
    if (QTest::currentTestFailed()) {
        qWarning("fault sweep row failed: %s; the road's calls: %s", qPrintable(row), qPrintable(m_calls.join(' ')));
        return false;
    }
    return true;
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
    if (!runOnce(SweepFault()))
        return;
    m_calls = m_lastCalls;
    QVERIFY2(!m_calls.isEmpty(), qPrintable(m_road.name + QStringLiteral(": the road made no host call")));
    for (int k = 1; k <= m_calls.size(); k += kSweepStride) {
        QList<HRESULT> results{E_FAIL};
        if (hasOutParameter(m_calls.at(k - 1)))
            results << S_OK;
        for (HRESULT hr : results) {
            m_road.prepare();
            if (QTest::currentTestFailed() || !runOnce({k, m_calls.at(k - 1), hr}))
                return;
            // Nothing is left half-done: the same road again, without a fault, succeeds; after
            // a failure from the state the failure left, after a success from the start.
            if (m_lastTold)
                m_road.prepare();
            if (QTest::currentTestFailed() || !runOnce(SweepFault()))
                return;
        }
    }
    tlv::testing::startCallRecord();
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
