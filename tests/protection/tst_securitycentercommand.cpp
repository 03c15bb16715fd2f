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
        QTest::addColumn<bool>("choose");
        QTest::newRow("file chosen") << true;
        QTest::newRow("save-as cancelled") << false;
    }

    // A document without a file is saved at once as an ordinary document, through the
    // application's save-as dialog (no question before it); once it is on disk the center
    // opens. Cancelling the save-as opens nothing.
    void unsavedDocument()
    {
        QFETCH(bool, choose);
        const QString path = m_dir.filePath(QStringLiteral("never-saved-%1.docx").arg(choose));
        const QString chosen = m_dir.filePath(QStringLiteral("chosen-%1.docx").arg(choose));
        VHostDocument *doc = core()->newDocument(path);
        core()->setActiveDocument(doc);
        QVERIFY(isDocumentFileMissing(doc->comDocument()));
        int asked = 0;
        core()->setSaveAsChooser([&](VHostDocument *) {
            ++asked;
            return choose ? chosen : QString();
        });
        const int saves = tlv::testing::saveLog().size();

        ModalAnswerer center;
        center.setTimeout(choose ? 10000 : 1500);
        QString seen;
        center.run([&](QWidget *w) {
            seen = w->objectName();
            w->close();
        });
        VxDocumentSecurityCenterCommand command(nullptr, nullptr);
        command.onTriggered();
        core()->setSaveAsChooser(nullptr);
        QCOMPARE(asked, 1);
        const QList<QJsonObject> log = tlv::testing::saveLog().mid(saves);
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().value(QStringLiteral("protected")).toBool(), false);
        QCOMPARE(center.answered(), choose);
        if (choose) {
            QCOMPARE(seen, QString("VxDocumentSecurityCenterDlg"));
            QCOMPARE(log.first().value(QStringLiteral("result")).toString(), QString("0x00000000"));
            QVERIFY(QFileInfo::exists(chosen));
        } else {
            QCOMPARE(log.first().value(QStringLiteral("result")).toString(), QString("0x80004004"));
            QVERIFY(!QFileInfo::exists(chosen));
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
