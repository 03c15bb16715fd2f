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
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "vzelstyle.h"
#include "zelservicesprocess.h"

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

    // A file in the folder of a team whose automatic protection is on, not on the suite's list:
    // the compact dialog asks the cloud client for the file's group and the services for the
    // team's switch, and refuses to decrypt.
    void teamFolderDocumentIsNotDecrypted()
    {
        ZelServicesProcess services;
        QVERIFY2(services.start(), qPrintable(services.errorOutput()));
        const QString domain = SecDocServerHelper::getDomain();
        SecDocServerHelper::setDomain(services.baseUrl());
        const auto restore = qScopeGuard([domain] { SecDocServerHelper::setDomain(domain); });
        core()->signIn("10003", "chen.falk", QString(), "5001", services.signIn(QStringLiteral("chen.falk")));
        const QString path = TeamSecurityFixture::teamFolderPath(QStringLiteral("3001"), QStringLiteral("folder.docx"));
        QVERIFY(!path.isEmpty());
        VHostDocument *doc = core()->newDocument(path);
        QString error;
        QVERIFY2(SUCCEEDED(core()->saveAs(doc, path, core()->protectionFormatCode(), 0, &error)), qPrintable(error));
        core()->setActiveDocument(doc);
        QVERIFY(core()->securityTeamDocuments().isEmpty());
        const int savesBefore = tlv::testing::saveLog().size();

        QString shown;
        ModalAnswerer refusal;
        refusal.setDialogName(QStringLiteral("NativeMsgBox"));
        refusal.setTimeout(10000);
        refusal.run([&shown](QWidget *box) {
            shown = labelsOf(box);
            ModalAnswerer::pressNow(QStringLiteral("OK"));
        });
        // Should the decrypt be asked for instead, it is declined so that the test ends.
        ModalAnswerer confirm;
        confirm.setDialogName(QStringLiteral("VxAskDecryptDlg"));
        confirm.setTimeout(10000);
        confirm.closeWindow();
        VxZelCorvaneDlgV3 dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_protect")), Qt::LeftButton);
        QTRY_VERIFY(refusal.answered() || confirm.answered());
        QVERIFY2(shown.contains("The team has opened protection, not allow to decry the document."), qPrintable(shown));
        QVERIFY(doc->isProtected());
        QCOMPARE(tlv::testing::saveLog().size(), savesBefore);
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
