// The security center's command on a document that never reached the disk, with each host
// call of the road failing in turn: the center opens only over a document saved whole, and
// the open document is what its file holds, or still has no file.

#include <QScopeGuard>
#include <QtTest>
#include <QtWidgets>

#include "core/vxdocumentsecurity.h"
#include "core/vxdocumentsecuritycentercommand.h"
#include "faultsweep.h"
#include "modalanswerer.h"
#include "tlvtesting.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vzelstyle.h"

// saveFirst sets the two paths for its row; prepare, the save-as chooser and verifyRun work from
// them, and m_doc carries the document from prepare to verifyRun. A run is prepare, runRoad and
// verifyRun, in that order.
class TstFaultSweepSecurityCenter : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    VHostDocument *m_doc = nullptr;
    QString m_neverSaved;
    QString m_chosen;
    VHostCore *core() { return VHostCore::instance(); }

    void prepare()
    {
        core()->closeAll();
        // verifyRun takes this file's existence as the sign that the run saved, so one left by an
        // earlier run must go.
        QFile::remove(m_chosen);
        m_doc = core()->newDocument(m_neverSaved);
        m_doc->setContent(QStringLiteral("text"));
        core()->setActiveDocument(m_doc);
        QVERIFY(isDocumentFileMissing(m_doc->comDocument()));
    }

    // The command; true when the center opened.
    bool runRoad()
    {
        ModalAnswerer center;
        // Set up before the command is triggered, because the center has to be answered while
        // onTriggered is still running.
        center.setDialogName(QStringLiteral("VxDocumentSecurityCenterDlg"));
        center.closeWindow();
        VxDocumentSecurityCenterCommand command(nullptr, nullptr);
        command.onTriggered();
        return center.answered();
    }

    void verifyRun(const SweepFault &fault, bool told)
    {
        const QString row = fault.label();
        // Checked first: on failure the macro returns, and the lines below do not use a document
        // the core no longer lists.
        QVERIFY2(core()->documents().contains(m_doc), qPrintable(row));
        // A call that fails after the write can leave a file although the center stayed shut; that
        // case has to meet the same checks as a full success.
        if (told || QFileInfo::exists(m_chosen)) {
            // Saved: as an ordinary document, and the open document is that file.
            QVERIFY2(QFileInfo::exists(m_chosen), qPrintable(row));
            // Both sides are made absolute, so the place counts and not how the path is spelled.
            QCOMPARE(QFileInfo(m_doc->filePath()).absoluteFilePath(), QFileInfo(m_chosen).absoluteFilePath());
            const QString difference = differenceFromFile(m_doc);
            QVERIFY2(difference.isEmpty(), qPrintable(row + QStringLiteral(": ") + difference));
            QVERIFY2(m_doc->data().docGuid.isEmpty(), qPrintable(row));
        } else {
            QVERIFY2(!QFileInfo::exists(m_neverSaved), qPrintable(row));
            QVERIFY2(isDocumentFileMissing(m_doc->comDocument()), qPrintable(row));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
        tlv::testing::resetAll();
    }

    void cleanupTestCase()
    {
        // The chooser captures this, so it is taken out of the core before the test object ends.
        core()->setSaveAsChooser(nullptr);
        core()->closeAll();
    }

    void saveFirst_data()
    {
        QTest::addColumn<QString>("app");
        for (const char *app : {"zel", "vok", "ux"})
            QTest::newRow(app) << QString::fromLatin1(app);
    }

    void saveFirst()
    {
        QFETCH(QString, app);
        QCoreApplication::setApplicationName(app);
        core()->setAppName(app);
        // Restores the names also when a check below returns early.
        auto restore = qScopeGuard([this] {
            QCoreApplication::setApplicationName(QStringLiteral("zel"));
            core()->setAppName(QStringLiteral("zel"));
        });
        m_neverSaved = m_dir.filePath(QStringLiteral("never-saved-%1.docx").arg(app));
        m_chosen = m_dir.filePath(QStringLiteral("chosen-%1.docx").arg(app));
        core()->setSaveAsChooser([this](VHostDocument *) { return m_chosen; });

        SweepRoad road;
        road.name = QStringLiteral("security center, %1").arg(app);
        road.prepare = [this] { prepare(); };
        road.run = [this] { return runRoad(); };
        road.verify = [this](const SweepFault &fault, bool told) { verifyRun(fault, told); };
        FaultSweep sweep(road);
        sweep.run();

        // The file write itself refused, whichever call comes before it.
        prepare();
        // Forced after prepare, so that only the command can meet it.
        tlv::testing::forceNextResult(QStringLiteral("write"), E_FAIL);
        const bool told = runRoad();
        QVERIFY(!told);
        // The fault only supplies the label for the messages here; verifyRun reads nothing else
        // from it.
        verifyRun(SweepFault{1, QStringLiteral("write"), E_FAIL}, told);
        QVERIFY(!QFileInfo::exists(m_chosen));
        // No prepare in between: the same document must save at the second try, so the refusal may
        // leave nothing behind that blocks it.
        QVERIFY(runRoad());
        verifyRun(SweepFault(), true);
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstFaultSweepSecurityCenter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faultsweepsecuritycenter.moc"
