// The security center's command: hidden while the setting does not allow it; a document that
// never reached the disk is saved as an ordinary document only after the user agreed, and the
// center then opens; declined, nothing is saved and nothing opens.

#include <QtTest>
#include <QtWidgets>

#include "core/vxdocumentsecuritycentercommand.h"
#include "core/vxdocumentsecurity.h"
#include "modalanswerer.h"
#include "tips/vxcorvanetipdlg.h"
#include "tips/vxpermissiondlgpushbutton.h"
#include "tlvtesting.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vzelstyle.h"

class TstSecurityCenterCommand : public QObject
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
    }

    void cleanup()
    {
        core()->reset();
        tlv::testing::resetAll();
    }

    // No "ShowSecurityCenter" in the settings: the command hides itself.
    void hiddenWithoutSetting()
    {
        core()->setActiveDocument(core()->newDocument(m_dir.filePath(QStringLiteral("shown.docx"))));
        QVERIFY(!isShowSecurityCenter());
        VxDocumentSecurityCenterCommand command(nullptr, nullptr);
        command.setVisible(true);
        command.update();
        QVERIFY(!command.isVisible());
    }

    void unsavedDocument_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::addColumn<bool>("fileChosen");
        QTest::newRow("agreed, a file chosen") << true << true;
        QTest::newRow("agreed, the save as cancelled") << true << false;
        QTest::newRow("declined") << false << false;
    }

    // Agreed, the host's save as runs: a file chosen in its dialog is written as an ordinary
    // document and the center opens; a cancelled save as leaves the center closed. Declined,
    // no save is tried.
    void unsavedDocument()
    {
        QFETCH(bool, agree);
        QFETCH(bool, fileChosen);
        const QString path = m_dir.filePath(QStringLiteral("never-saved-%1-%2.docx").arg(agree).arg(fileChosen));
        const QString chosenPath = m_dir.filePath(QStringLiteral("chosen-%1.docx").arg(agree));
        core()->setSaveAsChooser([fileChosen, chosenPath](VHostDocument *) {
            return fileChosen ? chosenPath : QString();
        });
        VHostDocument *doc = core()->newDocument(path);
        core()->setActiveDocument(doc);
        QVERIFY(isDocumentFileMissing(doc->comDocument()));
        const int saves = tlv::testing::saveLog().size();

        ModalAnswerer tip;
        tip.setDialogName(QStringLiteral("SecurityCenterSaveFirstTip"));
        int savesBeforeAnswer = -1;
        tip.run([&](QWidget *w) {
            savesBeforeAnswer = tlv::testing::saveLog().size();
            auto *dialog = qobject_cast<VxCorvaneTipDlg *>(w);
            QVERIFY(dialog);
            if (agree)
                dialog->okButton()->click();
            else
                dialog->cancelButton()->click();
        });
        ModalAnswerer center;
        center.setDialogName(QStringLiteral("VxDocumentSecurityCenterDlg"));
        center.setTimeout(1500);
        center.closeWindow();
        VxDocumentSecurityCenterCommand command(nullptr, nullptr);
        command.onTriggered();
        QVERIFY2(tip.answered(), qPrintable(tip.error()));
        QCOMPARE(savesBeforeAnswer, saves);
        const QList<QJsonObject> log = tlv::testing::saveLog().mid(saves);
        core()->setSaveAsChooser(VHostSaveAsChooser());
        QCOMPARE(log.size(), agree ? 1 : 0);
        if (agree) {
            QCOMPARE(log.first().value(QStringLiteral("op")).toString(), QStringLiteral("saveAsDefault"));
            QCOMPARE(log.first().value(QStringLiteral("result")).toString() == QLatin1String("0x00000000"), fileChosen);
            QCOMPARE(log.first().value(QStringLiteral("protected")).toBool(), false);
        }
        if (fileChosen) {
            QVERIFY2(center.answered(), qPrintable(center.error()));
            QVERIFY(QFileInfo::exists(chosenPath));
        } else {
            QTest::qWait(1600);
            QVERIFY(!center.answered());
        }
        QVERIFY(!QFileInfo::exists(path));
    }

    // A document on disk opens the center at once, without the question.
    void savedDocumentOpensAtOnce()
    {
        VHostDocument *doc = core()->newDocument(m_dir.filePath(QStringLiteral("saved.docx")));
        QVERIFY(SUCCEEDED(core()->save(doc)));
        core()->setActiveDocument(doc);
        ModalAnswerer center;
        QString seen;
        center.run([&](QWidget *w) {
            seen = w->objectName();
            w->close();
        });
        VxDocumentSecurityCenterCommand command(nullptr, nullptr);
        command.onTriggered();
        QVERIFY2(center.answered(), qPrintable(center.error()));
        QCOMPARE(seen, QString("VxDocumentSecurityCenterDlg"));
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstSecurityCenterCommand test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_securitycentercommand.moc"
