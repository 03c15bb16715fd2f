// The permission command's file export in each application: the module asks the host's
// save-as (the word processor's own one, the presentation's and spreadsheet's save-as
// records), the user picks a file in the host's save-as dialog, and an ordinary copy of the
// protected document is written there. The PDF viewer has no export.

#include <QtTest>
#include <QtWidgets>

#include "core/vxcorvaneinstance.h"
#include "tlvtesting.h"
#include "vcacheinfoforfiledialog.h"
#include "vcommand.h"
#include "vcommandfactory.h"
#include "vcommands.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vxmainwindow.h"

namespace {

const QString kOwner = QStringLiteral("10001");

// Answers the host's save-as dialog once it is up: types the file and presses Save. The
// watch ends with its owner.
void answerSaveAsDialog(QObject *owner, const QString &file, bool *answered)
{
    QTimer *timer = new QTimer(owner);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, file, answered] {
        QFileDialog *dialog = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->objectName() == QLatin1String("saveAsDialog"))
                dialog = qobject_cast<QFileDialog *>(w);
        }
        if (!dialog)
            return;
        // The dialog may still be reading its folder and put its own proposal back: press
        // Save only once the typed file is the one it would take.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // A dialog that does not take the file is closed after a while, so the test fails
        // instead of waiting for ever.
        const int ticks = timer->property("ticks").toInt() + 1;
        timer->setProperty("ticks", ticks);
        if (ticks > 250) {
            timer->stop();
            dialog->reject();
            return;
        }
        if (!name)
            return;
        dialog->selectFile(file);
        if (QDir::cleanPath(dialog->selectedFiles().value(0)) != QDir::cleanPath(file))
            name->setText(file);
        if (QDir::cleanPath(dialog->selectedFiles().value(0)) != QDir::cleanPath(file))
            return;
        timer->stop();
        timer->deleteLater();
        *answered = true;
        // Save pressed on a file that does not exist yet (the name completer's popup would
        // swallow a plain accept).
        static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
    });
    timer->start();
}

} // namespace

class TstFileExport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    VHostCore *core() { return VHostCore::instance(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
        QVERIFY(VxCorvaneInstance::instance());
    }

    void init()
    {
        core()->reset();
        tlv::testing::resetAll();
        VCacheInfoForFileDialog::instance().resetParams();
    }

    void cleanup()
    {
        core()->reset();
        tlv::testing::resetAll();
        core()->setAppName(QStringLiteral("zel"));
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
    }

    void exportWritesAnOrdinaryCopy_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("openFormat");
        QTest::newRow("word processor: its own save-as, no record") << "zel" << "saveAsDefault" << "" << 12;
        QTest::newRow("presentation: the save-as record") << "vok" << "saveWithParams" << "VokSaveParams" << 6;
        QTest::newRow("spreadsheet: the save-as record") << "ux" << "saveWithParams" << "UxSaveParams" << 10;
        // The export knows three applications; the PDF viewer's is a failure.
        QTest::newRow("PDF viewer: nothing") << "pdf" << "" << "" << 0;
    }

    void exportWritesAnOrdinaryCopy()
    {
        QFETCH(QString, app);
        QFETCH(QString, op);
        QFETCH(QString, record);
        QFETCH(int, openFormat);
        QCoreApplication::setApplicationName(app);
        core()->setAppName(app);
        core()->signIn(kOwner, QStringLiteral("Alice Marsh"));

        const QString original = m_dir.filePath(QStringLiteral("plan.") + app);
        const QString target = m_dir.filePath(QStringLiteral("plan-export.") + app);
        QFile::remove(original);
        QFile::remove(target);
        VHostDocument *doc = core()->newDocument(original);
        doc->setContent(QStringLiteral("the plan"));
        QCOMPARE(core()->saveAs(doc, original, core()->protectionFormatCode(), 0,
                                nullptr), S_OK);
        if (app != QLatin1String("pdf"))
            QVERIFY(doc->isProtected());
        tlv::testing::resetAll();

        VxMainWindow window;
        window.show();
        VCommand *command = VCommandFactory::createCommand(QStringLiteral("VxCorvaneCommand"), &window, window.commands());
        QVERIFY(command);
        bool answered = false;
        answerSaveAsDialog(&window, target, &answered);
        VCacheInfoForFileDialog::instance().activateSaveAsCache();
        QVERIFY(QMetaObject::invokeMethod(command, "onFileExportRequired"));

        if (app == QLatin1String("pdf")) {
            QTest::qWait(300); // nothing is to happen: no save-as dialog, no save
            QVERIFY(!answered);
            QVERIFY(tlv::testing::saveLog().isEmpty());
            QVERIFY(!QFileInfo::exists(target));
            delete command;
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!tlv::testing::saveLog().isEmpty(), 5000);
        QVERIFY(answered);
        const QJsonObject entry = tlv::testing::saveLog().constLast();
        QCOMPARE(entry.value("op").toString(), op);
        QCOMPARE(entry.value("result").toString(), QStringLiteral("0x00000000"));
        QCOMPARE(QFileInfo(entry.value("path").toString()), QFileInfo(target));
        QCOMPARE(entry.value("format").toInt(), openFormat);
        if (record.isEmpty()) {
            QVERIFY(!entry.contains("record"));
        } else {
            QCOMPARE(entry.value("record").toString(), record);
            QVERIFY(entry.value("medium").isNull());
            QCOMPARE(tlv::testing::saveField(entry, 2), 0);
            for (int n : {3, 5, 6, 7})
                QCOMPARE(tlv::testing::saveField(entry, n), 1);
            QCOMPARE(tlv::testing::saveField(entry, 9), 0);
        }
        QVERIFY(QFileInfo(target).size() > 0);
        // The copy is ordinary; the document is now the copy; the original stays protected.
        QCOMPARE(QFileInfo(doc->filePath()), QFileInfo(target));
        QVERIFY(!doc->isProtected());
        QCOMPARE(VCacheInfoForFileDialog::instance().hasSaveAsCache(), true);
        QCOMPARE(QFileInfo(VCacheInfoForFileDialog::instance().saveAsPath()), QFileInfo(target));
        QString error;
        VHostDocument *again = core()->openDocument(original, &error);
        QVERIFY2(again, qPrintable(error));
        QVERIFY(again->isProtected());
        delete command;
    }

    // An account that may read and save as, but has no full control, cannot take the
    // protection off through the export: the host refuses and writes nothing.
    void exportWithoutFullControlIsRefused()
    {
        core()->signIn(kOwner, QStringLiteral("Alice Marsh"));
        const QString original = m_dir.filePath(QStringLiteral("shared.zel"));
        const QString target = m_dir.filePath(QStringLiteral("shared-export.zel"));
        QFile::remove(original);
        QFile::remove(target);
        VHostDocument *doc = core()->newDocument(original);
        doc->data().principals.append(std::make_shared<VPrincipal>(VPrincipal{kOwner, 2, 0xDF, QString()}));
        doc->data().principals.append(std::make_shared<VPrincipal>(VPrincipal{"10002", 2, 0x13, QString()}));
        QCOMPARE(core()->saveAs(doc, original, core()->protectionFormatCode()), S_OK);
        core()->closeDocument(doc);
        core()->signIn(QStringLiteral("10002"), QStringLiteral("Bob Lindqvist"));
        doc = core()->openDocument(original);
        QVERIFY(doc);
        QCOMPARE(doc->currentRights(), 0x13u);
        tlv::testing::resetAll();

        VxMainWindow window;
        window.show();
        VCommand *command = VCommandFactory::createCommand(QStringLiteral("VxCorvaneCommand"), &window, window.commands());
        QVERIFY(command);
        bool answered = false;
        answerSaveAsDialog(&window, target, &answered);
        QVERIFY(QMetaObject::invokeMethod(command, "onFileExportRequired"));
        QTRY_VERIFY_WITH_TIMEOUT(!tlv::testing::saveLog().isEmpty(), 5000);
        QVERIFY(answered);
        QCOMPARE(tlv::testing::saveLog().constLast().value("result").toString(), QStringLiteral("0xfff40012"));
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(doc->isProtected());
        QCOMPARE(QFileInfo(doc->filePath()), QFileInfo(original));
        delete command;
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstFileExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fileexport.moc"
