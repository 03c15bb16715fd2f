// The presentation program's password dialog with each host call of its Apply failing in turn:
// it closes accepted only with both passwords on the document; otherwise the document keeps what
// its file holds.

#include <memory>

#include <QtTest>
#include <QtWidgets>

#include "dialogs/protection/vxvokpasswordencrydlg.h"
#include "faultsweep.h"
#include "tlvtesting.h"
#include "vdocformats.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vzelstyle.h"

namespace {

const QString kOpen = QStringLiteral("s3cret");
const QString kModify = QStringLiteral("wr1te-it");

} // namespace

// The three callbacks work on one document: prepare puts a new one into m_doc, run drives the
// dialog over it and reports whether it closed accepted, and verify holds that answer against the
// document.
class TstFaultSweepPasswordDialogVok : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    VHostDocument *m_doc = nullptr;
    VHostCore *core() { return VHostCore::instance(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("vok"));
        VxApplication::instance()->initCore();
        core()->reset();
        // The name goes in after the reset, so nothing the reset does can override it.
        core()->setAppName(QStringLiteral("vok"));
        tlv::testing::resetAll();
    }

    void cleanupTestCase() { core()->closeAll(); }

    // Both passwords at once: a refusal of the second must not leave the first behind.
    void openAndModifyPassword()
    {
        QStringList messages;
        SweepRoad road;
        road.name = QStringLiteral("vok password dialog");
        road.prepare = [&] {
            // Each run needs a document and a file without passwords; leftovers of the run before
            // would let the later checks judge the wrong state.
            core()->closeAll();
            const QString path = m_dir.filePath(QStringLiteral("sweep.pptx"));
            QFile::remove(path);
            m_doc = core()->newDocument(path, vformat::VokOpenXml);
            // A failing QVERIFY returns from this lambda only, not from the test method.
            QVERIFY(SUCCEEDED(core()->save(m_doc)));
            core()->setActiveDocument(m_doc);
        };
        road.run = [&] {
            MessageWatch watch;
            VxVokPasswordEncryDlg dialog(nullptr);
            dialog.show();
            // The page reads the document in a queued call after construction.
            QCoreApplication::sendPostedEvents(&dialog, QEvent::MetaCall);
            for (const char *name : {"edPassword", "edConfirmPassword"})
                dialog.findChild<QLineEdit *>(QLatin1String(name))->setText(kOpen);
            for (const char *name : {"edWritePassword", "edConfirmWritePassword"})
                dialog.findChild<QLineEdit *>(QLatin1String(name))->setText(kModify);
            // click() returns after the connected slots have run, so the result can be read right
            // below.
            dialog.findChild<QPushButton *>(QStringLiteral("pushButton_apply"))->click();
            messages = watch.seen();
            // result() is Rejected until the dialog is accepted, so one that stayed open counts as
            // not accepted.
            return dialog.result() == int(QDialog::Accepted);
        };
        road.verify = [&](const SweepFault &fault, bool told) {
            if (told) {
                QVERIFY2(m_doc->data().openPassword.matches(kOpen), qPrintable(fault.label()));
                QVERIFY2(m_doc->data().modifyPassword.matches(kModify), qPrintable(fault.label()));
            } else {
                const QString difference = differenceFromFile(m_doc);
                // The text of the difference goes into the message, next to the fault that led to
                // it.
                QVERIFY2(difference.isEmpty(), qPrintable(fault.label() + QStringLiteral(": ") + difference));
            }
        };
        FaultSweep sweep(road);
        sweep.run();
    }
};

int main(int argc, char **argv)
{
    // Comes before the application object, since some Qt application attributes take effect only
    // then.
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstFaultSweepPasswordDialogVok test;
    // The exit code is nonzero when a test function failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faultsweeppassworddialogvok.moc"
