// A team's protected document cannot be decrypted in the compact or the second-generation
// dialog: the refusal is shown and nothing is saved. With the host's offline policy on and no
// rights server to reach, the second-generation dialog's advanced permission shows the
// host's offline tip instead of the advanced dialog.

#include <QtTest>
#include <QtWidgets>

#include "core/vxcorvaneinstance.h"
#include "dialogs/permission/vxzelcorvanedlgv2.h"
#include "dialogs/permission/vxzelcorvanedlgv3.h"
#include "hostcorefixture.h"
#include "modalanswerer.h"
#include "teamsecurityfixture.h"
#include "tlvtesting.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vzelstyle.h"

namespace {

QString labelsOf(QWidget *dialog)
{
    QStringList texts;
    for (QLabel *label : dialog->findChildren<QLabel *>())
        texts << label->text();
    return texts.join(QLatin1Char('\n'));
}

} // namespace

class TstTeamRefusal : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    HostCoreFixture m_host;

    VHostCore *core() { return VHostCore::instance(); }

    VHostDocument *protectedDocument(const QString &name)
    {
        VHostDocument *doc = HostCoreFixture::protectedDocument(m_dir.filePath(name));
        if (doc)
            core()->setActiveDocument(doc);
        return doc;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(TeamSecurityFixture::enable());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
    }

    void init()
    {
        m_host.reset(QStringLiteral("1001"), QStringLiteral("Owner"));
        VxCorvaneInstance::instance()->setSecurityCenterEntry(-1);
    }

    void cleanup()
    {
        tlv::testing::resetAll();
        core()->reset();
    }

    void teamDocumentIsNotDecrypted_data()
    {
        QTest::addColumn<int>("generation");
        QTest::addColumn<QString>("message");
        QTest::newRow("compact dialog") << 3 << "The team has opened protection, not allow to decry the document.";
        QTest::newRow("second generation")
            << 2 << "Prohibition of decryption, the team turned on automatic document encryption";
    }

    void teamDocumentIsNotDecrypted()
    {
        QFETCH(int, generation);
        QFETCH(QString, message);
        VHostDocument *doc = protectedDocument(QStringLiteral("team-%1.docx").arg(generation));
        QVERIFY(doc);
        QVERIFY(TeamSecurityFixture::listDocument(doc));
        const QByteArray before = [&] {
            QFile f(doc->filePath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        const int savesBefore = tlv::testing::saveLog().size();

        // The second generation asks first; the refusal follows.
        ModalAnswerer confirm;
        confirm.setDialogName(QStringLiteral("VxAskDecryptDlg"));
        confirm.setTimeout(10000);
        confirm.pressText(QStringLiteral("Ok"));
        QString shown;
        ModalAnswerer refusal;
        refusal.setDialogName(QStringLiteral("NativeMsgBox"));
        refusal.setTimeout(10000);
        refusal.run([&shown](QWidget *box) {
            shown = labelsOf(box);
            ModalAnswerer::pressNow(QStringLiteral("OK"));
        });
        if (generation == 3) {
            VxZelCorvaneDlgV3 dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_protect")), Qt::LeftButton);
            QTRY_VERIFY(refusal.answered());
        } else {
            VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex::Account, QString());
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.onApplyAccountDecryptClicked();
            QVERIFY2(confirm.answered(), qPrintable(confirm.error()));
            QTRY_VERIFY(refusal.answered());
        }
        QVERIFY2(shown.contains(message), qPrintable(shown));
        QVERIFY(doc->isProtected());
        QCOMPARE(tlv::testing::saveLog().size(), savesBefore);
        QFile f(doc->filePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    // Offline policy on, the rights server out of reach: the host's offline tip, and no
    // advanced dialog.
    void offlineAdvancedPermissionShowsTheTip()
    {
        VHostDocument *doc = protectedDocument(QStringLiteral("offline.docx"));
        QVERIFY(doc);
        tlv::testing::setOfflinePolicy(1);
        ModalAnswerer tip;
        tip.setDialogName(QStringLiteral("offlineStateTipDlg"));
        tip.setTimeout(10000);
        tip.closeWindow();
        // Should the advanced dialog open instead, it is closed so that the test ends.
        ModalAnswerer advanced;
        advanced.setDialogName(QStringLiteral("DlgAdvancedPermission"));
        advanced.setTimeout(10000);
        advanced.closeWindow();
        VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex::Account, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.onAdvancedPermissionLabelClicked();
        QVERIFY2(tip.answered(), qPrintable(tip.error()));
        QVERIFY(!advanced.answered());
        QVERIFY(dialog.isVisible());
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstTeamRefusal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_teamrefusal.moc"
