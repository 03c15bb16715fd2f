// The password pages of the first- and second-generation dialogs (word processor and
// spreadsheet) with every host call they make failing in turn: the user is told it worked only
// when the password is on the document, and otherwise the document keeps what its file holds.

#include <functional>
#include <memory>

#include <QtTest>
#include <QtWidgets>

#include "core/vxcorvaneinstance.h"
#include "dialogs/permission/vxuxcorvanedlg.h"
#include "dialogs/permission/vxuxcorvanedlgv2.h"
#include "dialogs/permission/vxzelcorvanedlg.h"
#include "dialogs/permission/vxzelcorvanedlgv2.h"
#include "dialogs/protection/vxuxpasswordencrydlg.h"
#include "dialogs/protection/vxzelpasswordencrydlg.h"
#include "faultsweep.h"
#include "tlvtesting.h"
#include "vdocformats.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vzelstyle.h"

namespace {

const QString kPassword = QStringLiteral("s3cret");

// Types the new open password into the page (or the password dialog) and presses its Apply.
void applyOpenPassword(QDialog *dialog, bool passwordDialog)
{
    const QStringList fields = passwordDialog ? QStringList{"edPassword", "edConfirmPassword"}
                                              : QStringList{"lineEditOpenFilePassword", "lineEditOpenFilePasswordAgain"};
    for (const QString &name : fields) {
        auto *edit = dialog->findChild<QLineEdit *>(name);
        QVERIFY(edit);
        edit->setText(kPassword);
    }
    auto *apply = dialog->findChild<QPushButton *>(passwordDialog ? QStringLiteral("pushButton_apply")
                                                                  : QStringLiteral("applyPasswordEncryptionBtn"));
    QVERIFY(apply);
    apply->click();
}

} // namespace

class TstFaultSweepPasswordPages : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    VHostCore *core() { return VHostCore::instance(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
        QVERIFY(VxCorvaneInstance::instance());
        core()->reset();
        tlv::testing::resetAll();
    }

    void cleanupTestCase()
    {
        core()->closeAll();
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        core()->setAppName(QStringLiteral("zel"));
    }

    void passwordPage_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<int>("generation");
        // One application per run when CORVANE_SWEEP_APP names it, so the two run side by side.
        const QString only = qEnvironmentVariable("CORVANE_SWEEP_APP");
        for (const char *app : {"zel", "ux"}) {
            if (!only.isEmpty() && only != QLatin1String(app))
                continue;
            // Generation 0: the password dialog of its own.
            QTest::addRow("%s password dialog", app) << QString::fromLatin1(app) << 0;
            QTest::addRow("%s first generation", app) << QString::fromLatin1(app) << 1;
            QTest::addRow("%s second generation", app) << QString::fromLatin1(app) << 2;
        }
    }

    void passwordPage()
    {
        QFETCH(QString, app);
        QFETCH(int, generation);
        QCoreApplication::setApplicationName(app);
        core()->setAppName(app);
        const bool workbook = app == QLatin1String("ux");
        VHostDocument *doc = nullptr;
        QStringList messages;

        SweepRoad road;
        road.name = generation == 0 ? QStringLiteral("%1 password dialog").arg(app)
                                    : QStringLiteral("%1 password page %2").arg(app).arg(generation);
        road.prepare = [&] {
            core()->closeAll();
            const QString path = m_dir.filePath(workbook ? QStringLiteral("sweep.xlsx") : QStringLiteral("sweep.docx"));
            QFile::remove(path);
            doc = core()->newDocument(path, workbook ? vformat::UxOpenXml : vformat::ZelOpenXml);
            QVERIFY(SUCCEEDED(core()->save(doc)));
            core()->setActiveDocument(doc);
        };
        road.run = [&] {
            MessageWatch watch;
            std::unique_ptr<QDialog> dialog;
            if (generation == 0) {
                if (workbook)
                    dialog = std::make_unique<VxUxPasswordEncryDlg>(nullptr);
                else
                    dialog = std::make_unique<VxZelPasswordEncryDlg>(nullptr);
            } else if (generation == 1) {
                if (workbook)
                    dialog = std::make_unique<VxUxCorvaneDlg>(nullptr, 2, QString());
                else
                    dialog = std::make_unique<VxZelCorvaneDlg>(nullptr, 2, QString());
            } else {
                if (workbook)
                    dialog = std::make_unique<VxUxCorvaneDlgV2>(nullptr, TabPageIndex::Password, QString());
                else
                    dialog = std::make_unique<VxZelCorvaneDlgV2>(nullptr, TabPageIndex::Password, QString());
            }
            dialog->show();
            // Without the rights server the first generation opens on its account page: the user
            // goes to the password page.
            if (generation == 1)
                static_cast<VxCorvaneDlg *>(dialog.get())->setListWidgetCurrentRow(2);
            applyOpenPassword(dialog.get(), generation == 0);
            messages = watch.seen();
            // The first generation says so in a tip and stays; the others close accepted.
            return generation == 1 ? watch.saw(QStringLiteral("Setup finished"))
                                   : dialog->result() == int(QDialog::Accepted);
        };
        road.verify = [&](const SweepFault &fault, bool told) {
            if (told) {
                QVERIFY2(doc->data().openPassword.matches(kPassword), qPrintable(fault.label()));
            } else {
                const QString difference = differenceFromFile(doc);
                QVERIFY2(difference.isEmpty(), qPrintable(difference));
                // A refusal is said, not swallowed.
                if (!fault.isClean() && FAILED(fault.hr) && generation == 1)
                    QVERIFY2(!messages.isEmpty(), qPrintable(fault.label()));
            }
        };
        FaultSweep sweep(road);
        sweep.run();
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstFaultSweepPasswordPages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faultsweeppasswordpages.moc"
