// The second-generation dialog's protect and decrypt in the word processor, the presentation
// program and the spreadsheet with each host call failing in turn, and each request answered in
// each way a server fails: the page shows the new state only when the file holds it, the open
// document is what its file holds, and the rights server loses nothing.

#include <memory>

#include <QJsonArray>
#include <QJsonObject>

#include <QtTest>
#include <QtWidgets>

#include "core/vxcorvaneinstance.h"
#include "dialogsweep.h"
#include "faultsweep.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "tlvtesting.h"
#include "vdocformats.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vsecdocserverhelper.h"
#include "vzelstyle.h"
#include "zelservicesprocess.h"

class TstFaultSweepV2Protection : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    ZelServicesProcess m_services;
    VHostDocument *m_doc = nullptr;
    VHostCore *core() { return VHostCore::instance(); }

    void prepare(const QString &app, bool protect)
    {
        core()->closeAll();
        const int format = dialogsweep::filesOf(app).openFormat;
        const QString path = m_dir.filePath(QStringLiteral("sweep") + dialogsweep::filesOf(app).suffix);
        QFile::remove(path);
        m_doc = core()->newDocument(path, format);
        m_doc->setContent(QStringLiteral("text"));
        if (protect) {
            // The owner and a reader, on the rights server once saved.
            IVDocumentRights *rights = m_doc->comDocument()->securityDocument()->rights();
            QVERIFY(SUCCEEDED(rights->setPrincipal(u"10001", 2, 0xDF, nullptr)));
            QVERIFY(SUCCEEDED(rights->setPrincipal(u"10007", 2, 0x01, nullptr)));
        }
        QVERIFY(SUCCEEDED(core()->saveAs(m_doc, path, protect ? core()->protectionFormatCode() : format)));
        core()->setActiveDocument(m_doc);
        QCOMPARE(m_doc->isProtected(), protect);
        if (protect) {
            QStringList held;
            QVERIFY(m_services.keptRights(m_doc->data().docGuid, &held));
            QCOMPARE(held.size(), 2);
        }
        QVERIFY(differenceFromFile(m_doc).isEmpty());
    }

    // CORVANE_SWEEP_PART ("calls" or "requests") keeps the other part for a test of its own.
    static bool partRuns(const char *part)
    {
        const QString only = qEnvironmentVariable("CORVANE_SWEEP_PART");
        return only.isEmpty() || only == QLatin1String(part);
    }

    // Presses the account page's protect button, or its decrypt link and the question's Ok;
    // true when the page then shows the other state.
    bool runRoad(const QString &app, bool decrypt)
    {
        MessageWatch watch;
        std::unique_ptr<QDialog> dialog = dialogsweep::secondGenerationDialogOf(app);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            return false;
        const char *start = decrypt ? "accountDecrypt" : "applyAccountEncryptBtn";
        // A dialog reopened over a road that went through shows the other state at once.
        const char *done = decrypt ? "applyAccountEncryptBtn" : "accountDecrypt";
        if (!dialogsweep::shown(dialog.get(), start))
            return dialogsweep::shown(dialog.get(), done);
        // The watch answers the decrypt question with its Ok.
        QTest::mouseClick(dialog->findChild<QWidget *>(QLatin1String(start)), Qt::LeftButton);
        if (decrypt && !watch.saw(QStringLiteral("VxAskDecryptDlg")))
            return false;
        // A file protected with rights the server did not take is no success.
        if (watch.saw(QStringLiteral("the rights server did not receive its rights")))
            return false;
        return dialogsweep::shown(dialog.get(), done);
    }

    void verifyRun(const SweepFault &fault, bool told, bool decrypt)
    {
        const QString row = fault.label();
        QVERIFY2(core()->documents().contains(m_doc), qPrintable(row));
        const QString difference = differenceFromFile(m_doc);
        QVERIFY2(difference.isEmpty(), qPrintable(row + QStringLiteral(": ") + difference));
        // A page that shows the new state shows what the file holds. (A road that went through
        // after the page stopped listening shows the old state until the dialog is reopened.)
        if (told)
            QVERIFY2(m_doc->isProtected() != decrypt, qPrintable(row));
    }

    // The page shows the new state only when the file holds it, and a document shown protected
    // is known to the rights server; a protect gives a new document its first list there, a
    // decrypt leaves the server's list alone.
    SweepRoad road(const QString &app, bool decrypt)
    {
        dialogsweep::useApp(app);
        SweepRoad road;
        road.name = QStringLiteral("%1 second generation %2").arg(app, decrypt ? QStringLiteral("decrypt") : QStringLiteral("protect"));
        road.prepare = [this, app, decrypt] { prepare(app, decrypt); };
        road.run = [this, app, decrypt] { return runRoad(app, decrypt); };
        road.verify = [this, decrypt](const SweepFault &fault, bool told) {
            verifyRun(fault, told, decrypt);
            if (told && !decrypt) {
                QStringList held;
                bool known = false;
                QVERIFY(m_services.keptRights(m_doc->data().docGuid, &held, &known));
                QVERIFY2(known, qPrintable(fault.label() + QStringLiteral(": shown protected, the rights server does not know the document")));
            }
        };
        road.services = &m_services;
        road.docGuid = [this] { return m_doc ? m_doc->data().docGuid : QString(); };
        road.serverMayChange = [decrypt] { return decrypt ? QStringList() : QStringList{QStringLiteral("*")}; };
        return road;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        dialogsweep::startHost();
        // The roads run against the rights server, which the host's save registers rights with.
        dialogsweep::signInAlice(m_services);
        if (QTest::currentTestFailed())
            return;
        VxCorvaneInstance::instance()->setProperty("VxCorvaneInstance_OnlyAddPermission", false);
    }

    void cleanupTestCase()
    {
        dialogsweep::stopHost();
        SecDocServerHelper::setDomain(QString());
    }

    void account_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("decrypt");
        // One road per run when CORVANE_SWEEP_ROAD names it ("zel protect"), so they run side by side.
        for (const char *app : {"zel", "vok", "ux"}) {
            for (const char *road : {"protect", "decrypt"}) {
                const QString name = QStringLiteral("%1 %2").arg(QLatin1String(app), QLatin1String(road));
                if (dialogsweep::roadSelected(name))
                    QTest::newRow(qPrintable(name)) << QString::fromLatin1(app) << (qstrcmp(road, "decrypt") == 0);
            }
        }
    }

    void account()
    {
        if (!partRuns("calls"))
            QSKIP("the host calls run in a test of their own");
        QFETCH(QString, app);
        QFETCH(bool, decrypt);
        FaultSweep sweep(road(app, decrypt));
        sweep.run();
    }

    // The road against the services: each request of its clean run answered in each way a
    // server fails, then the road without a fault.
    void requests_data() { account_data(); }

    void requests()
    {
        if (!partRuns("requests"))
            QSKIP("the requests run in a test of their own");
        QFETCH(QString, app);
        QFETCH(bool, decrypt);
        // An unanswered request ends at a short time-out.
        tlv::testing::setServicesTimeoutMs(kSweepServicesTimeoutMs);
        auto restore = qScopeGuard([] { tlv::testing::setServicesTimeoutMs(0); });
        FaultSweep sweep(road(app, decrypt));
        sweep.runRequests(requestForms(3 * kSweepServicesTimeoutMs));
    }

    // A rights server that takes no rights at all: the file stays protected (the host keeps the
    // save) and the user hears the rights did not arrive.
    void rightsNeverReachServer()
    {
        if (!partRuns("requests") || !dialogsweep::roadSelected(QStringLiteral("zel protect")))
            QSKIP("runs with the word processor's protect");
        dialogsweep::useApp(QStringLiteral("zel"));
        prepare(QStringLiteral("zel"), false);
        const QString problem =
            protectWithRightsRefused(m_services, m_doc, [this] { return runRoad(QStringLiteral("zel"), false); }, false);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstFaultSweepV2Protection test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faultsweepv2protection.moc"
