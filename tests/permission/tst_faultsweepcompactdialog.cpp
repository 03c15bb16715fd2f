// The compact permission dialog's protect and unprotect in the word processor, the presentation
// program and the spreadsheet, and the PDF viewer's account page (the dialog its account entry
// opens), with each host call failing in turn: the dialog shows the new state only when the file
// holds it, the open document is what its file holds, and the rights server keeps every
// principal it held.

#include <memory>

#include <QtTest>
#include <QtWidgets>

#include "applicationfixture.h"
#include "dialogsweep.h"
#include "core/vxcorvaneinstance.h"
#include "dialogs/permission/vxpdfcorvanedlgv2.h"
#include "faultsweep.h"
#include "tlvtesting.h"
#include "vdocformats.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vzelstyle.h"

namespace {

const char kOwner[] = "petra.personal";
const char kOwnerId[] = "20001";

QStringList idsOfServerList(const QStringList &serverList)
{
    QStringList out;
    for (const QString &entry : serverList)
        out << entry.section(QLatin1Char('/'), 0, 1);
    out.sort();
    return out;
}

} // namespace

using namespace dialogsweep;

class TstFaultSweepCompactDialog : public QObject
{
    Q_OBJECT

private:
    applyfixture::Services m_services;
    QTemporaryDir m_dir;
    VHostDocument *m_doc = nullptr;
    // The guid the file held before the run, and what the rights server held for it.
    QString m_guid;
    QStringList m_serverBefore;
    // The messages the last run answered.
    QStringList m_seen;
    VHostCore *core() { return VHostCore::instance(); }

    // A saved document of the application: unprotected, or protected by the owner with an
    // account, a reader and a group beside the owner's entry, its rights on the server.
    void prepare(const QString &app, bool protect)
    {
        const AppFiles files = filesOf(app);
        saveOwnerDocument(m_dir.filePath(QStringLiteral("sweep") + files.suffix), files.openFormat, QLatin1String(kOwnerId),
                          protect, &m_doc);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(differenceFromFile(m_doc).isEmpty());
        m_guid = m_doc->docGuid();
        m_serverBefore = protect ? m_services.serverPrincipals(m_guid, QLatin1String(kOwner)) : QStringList();
        if (protect)
            QCOMPARE(m_serverBefore.size(), 4);
    }

    static std::unique_ptr<QDialog> dialogOf(const QString &app)
    {
        if (app == QLatin1String("pdf"))
            return std::make_unique<VxPdfCorvaneDlgV2>(nullptr, TabPageIndex::Account, QString());
        return compactDialogOf(app);
    }

    // The PDF viewer's account page: its protect button, or its decrypt link and the question.
    static bool runPdfPage(QDialog *dialog, bool decrypt, const MessageWatch &watch)
    {
        const char *start = decrypt ? "accountDecrypt" : "applyAccountEncryptBtn";
        const char *done = decrypt ? "applyAccountEncryptBtn" : "accountDecrypt";
        if (!shown(dialog, start))
            return shown(dialog, done);
        QTest::mouseClick(dialog->findChild<QWidget *>(QLatin1String(start)), Qt::LeftButton);
        if (decrypt && !watch.saw(QStringLiteral("VxAskDecryptDlg")))
            return false;
        return shown(dialog, done);
    }

    // The compact dialog's switch, pressed whatever the dialog shows first; true when it then
    // shows the state the road asked for. The owner's line shows only over a protected document.
    static bool runSwitch(QDialog *dialog, bool decrypt, const MessageWatch &watch)
    {
        QTest::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("pushButton_protect")), Qt::LeftButton);
        if (decrypt && !watch.saw(QStringLiteral("VxAskDecryptDlg")))
            return false;
        return shown(dialog, "owner_widget") != decrypt;
    }

    bool runRoad(const QString &app, const QString &road)
    {
        MessageWatch watch;
        const auto keep = qScopeGuard([&] { m_seen = watch.seen(); });
        std::unique_ptr<QDialog> dialog = dialogOf(app);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            return false;
        const bool decrypt = road == QLatin1String("unprotect");
        if (app == QLatin1String("pdf"))
            return runPdfPage(dialog.get(), decrypt, watch);
        return runSwitch(dialog.get(), decrypt, watch);
    }

    void verifyRun(const SweepFault &fault, bool told, const QString &road)
    {
        const QString row = fault.label();
        QVERIFY2(core()->documents().contains(m_doc), qPrintable(row));
        const QString difference = differenceFromFile(m_doc);
        QVERIFY2(difference.isEmpty(), qPrintable(row + QStringLiteral(": ") + difference));
        if (told)
            QVERIFY2(m_doc->isProtected() != (road == QLatin1String("unprotect")), qPrintable(row));
        // The rights server keeps what it held for the file's document; a protected file's list
        // is the server's.
        if (!m_guid.isEmpty())
            QVERIFY2(m_services.serverPrincipals(m_guid, QLatin1String(kOwner)) == m_serverBefore, qPrintable(row));
        if (m_doc->isProtected()) {
            const QStringList server = m_services.serverPrincipals(m_doc->docGuid(), QLatin1String(kOwner));
            QVERIFY2(idsOfServerList(server) == principalIds(m_doc->data().principals),
                     qPrintable(row + QStringLiteral(": server ") + server.join(' ')));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        startHostSignedIn(m_services, QLatin1String(kOwner));
        if (QTest::currentTestFailed())
            return;
    }

    void cleanupTestCase() { stopHost(); }

    void roads_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("road");
        // One road per run when CORVANE_SWEEP_ROAD names it ("zel protect"), so they run side by side.
        const QList<QPair<const char *, const char *>> roads{
            {"zel", "protect"}, {"zel", "unprotect"}, {"vok", "protect"}, {"vok", "unprotect"},
            {"ux", "protect"},  {"ux", "unprotect"},  {"pdf", "protect"}, {"pdf", "unprotect"}};
        for (const auto &road : roads) {
            const QString name = QStringLiteral("%1 %2").arg(QLatin1String(road.first), QLatin1String(road.second));
            if (roadSelected(name))
                QTest::newRow(qPrintable(name)) << QString::fromLatin1(road.first) << QString::fromLatin1(road.second);
        }
    }

    void roads()
    {
        QFETCH(QString, app);
        QFETCH(QString, road);
        useApp(app);
        const bool startProtected = road == QLatin1String("unprotect");
        SweepRoad sweepRoad;
        sweepRoad.name = QStringLiteral("%1 %2 %3").arg(app, app == QLatin1String("pdf") ? QStringLiteral("account page")
                                                                                           : QStringLiteral("compact dialog"),
                                                        road);
        sweepRoad.prepare = [&] { prepare(app, startProtected); };
        sweepRoad.run = [&] { return runRoad(app, road); };
        sweepRoad.verify = [&](const SweepFault &fault, bool told) { verifyRun(fault, told, road); };
        FaultSweep sweep(sweepRoad);
        sweep.run();
    }

    // A protect whose rights never reach the server: the file stays protected and the user is
    // told, after the dialog sent the rights once more.
    void rightsNeverReachServer()
    {
        if (!roadSelected(QStringLiteral("zel protect")))
            QSKIP("runs with the word processor's protect");
        useApp(QStringLiteral("zel"));
        prepare(QStringLiteral("zel"), false);
        const QString problem = protectWithRightsRefused(
            m_services.process(), m_doc, [this] { return runRoad(QStringLiteral("zel"), QStringLiteral("protect")); },
            true);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // The run's own watch answers the message (a second watch would race it for the button).
        QVERIFY2(m_seen.join('\n').contains(QStringLiteral("the rights server did not receive")), qPrintable(m_seen.join('\n')));
    }

    // Each request of a road answered in each way a server fails, then the road without a
    // fault; CORVANE_SWEEP_PART=requests runs them (as tests of their own).
    void requests_data() { roads_data(); }

    void requests()
    {
        if (qEnvironmentVariable("CORVANE_SWEEP_PART") != QLatin1String("requests"))
            QSKIP("the requests run in tests of their own");
        QFETCH(QString, app);
        QFETCH(QString, road);
        useApp(app);
        const bool unprotect = road == QLatin1String("unprotect");
        SweepRoad sweepRoad;
        sweepRoad.name = QStringLiteral("%1 %2 %3 requests")
                             .arg(app, app == QLatin1String("pdf") ? QStringLiteral("account page") : QStringLiteral("compact dialog"), road);
        sweepRoad.prepare = [&] { prepare(app, unprotect); };
        // A file protected with rights the server never took is no success.
        sweepRoad.run = [&] {
            return runRoad(app, road) && !m_seen.join('\n').contains(QStringLiteral("the rights server did not receive"));
        };
        sweepRoad.verify = [&](const SweepFault &fault, bool told) {
            verifyRun(fault, told, road);
            // Shown protected: the rights server knows the document (its list may be empty).
            if (told && !unprotect) {
                QStringList held;
                bool known = false;
                QVERIFY(m_services.process().keptRights(m_doc->docGuid(), &held, &known));
                QVERIFY2(known, qPrintable(fault.label() + QStringLiteral(": shown protected, the rights server does not know the document")));
            }
            // A road that did not go through says so.
            QVERIFY2(told || !m_seen.isEmpty(), qPrintable(fault.label() + QStringLiteral(": failed without a notice")));
        };
        sweepRoad.services = &m_services.process();
        sweepRoad.docGuid = [this] { return m_doc ? m_doc->data().docGuid : QString(); };
        // A protect gives a new document its first list; an unprotect keeps the server's list.
        sweepRoad.serverMayChange = [unprotect] { return unprotect ? QStringList() : QStringList{QStringLiteral("*")}; };
        tlv::testing::setServicesTimeoutMs(kSweepServicesTimeoutMs);
        const auto restore = qScopeGuard([] { tlv::testing::setServicesTimeoutMs(0); });
        FaultSweep sweep(sweepRoad);
        sweep.runRequests(requestForms(3 * kSweepServicesTimeoutMs));
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstFaultSweepCompactDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faultsweepcompactdialog.moc"
