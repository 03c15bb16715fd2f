// Pictures of the compact permission dialog in its three display states at the display factor
// of the run (ZEL_DPI_FACTOR): at least the drawn heights of those states, taller only where a
// text needs more lines, and every text whole.

#include <QtTest>

#include "dialogs/permission/vxzelcorvanedlgv3.h"
#include "galleryoutput.h"
#include "ivdocument.h"
#include "textfit.h"
#include "ivsecuritydocument.h"
#include "tlvtesting.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vzelstyle.h"

class TstCorvaneDlgV3Shots : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QDir m_out;

    VHostCore *core() { return VHostCore::instance(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
        QVERIFY(openGalleryFolder(&m_out, QStringLiteral("permission")));
    }

    // Rights fetches started by the dialog end before the module goes away.
    void cleanupTestCase()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void states_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("textsFit");
        QTest::addColumn<QString>("account");
        QTest::newRow("unprotected") << "unprotected" << 314 << false << "Owner";
        QTest::newRow("owner") << "owner" << 340 << false << "Owner";
        QTest::newRow("reader") << "reader" << 274 << true << "Owner";
        // The account name gives way to the label beside it.
        QTest::newRow("long account") << "unprotected" << 314 << false << QString::fromUtf8("欧阳明月星辰海洋天空大地");
        // Two more accounts and a group named: the counts beside the specify button.
        QTest::newRow("owner specified") << "specified" << 340 << false << "Owner";
        // The owner line of a reader, with a name that leaves the line full.
        QTest::newRow("reader long owner") << "reader" << 274 << true << "Petra Novak-Lindqvist";
        // One too long for the line: cut, with the whole name as tool tip.
        QTest::newRow("reader longest owner") << "reader" << 274 << true
                                              << "Petronella Alexandra Novak-Lindqvist of Brandenburg";
    }

    void states()
    {
        QFETCH(QString, state);
        QFETCH(int, height);
        QFETCH(bool, textsFit);
        QFETCH(QString, account);
        core()->reset();
        tlv::testing::resetAll();
        core()->signIn("1001", account, QString(), QString());
        const QString path = m_dir.filePath(QStringLiteral("Quarterly report %1.docx").arg(state));
        VHostDocument *doc = core()->newDocument(path, 12);
        const bool protect = state != QLatin1String("unprotected");
        QVERIFY(SUCCEEDED(core()->saveAs(doc, path, protect ? core()->protectionFormatCode() : 12)));
        core()->setActiveDocument(doc);
        if (state == QLatin1String("specified"))
            doc->comDocument()->securityDocument()->setPrincipalCounts(3, 1);
        if (state == QLatin1String("reader")) {
            doc->comDocument()->securityDocument()->rights()->setPrincipal(u"2001", 2, 0x03, nullptr);
            core()->signIn("2001", "Reader", QString(), QString());
        }

        VxZelCorvaneDlgV3 dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.height() >= int(VZELStyle::dpiScaled(height)));
        if (textsFit)
            QCOMPARE(dialog.height(), int(VZELStyle::dpiScaled(height)));
        QCOMPARE(dialog.width(), int(VZELStyle::dpiScaled(560)));
        // The gallery folder tells the display factor and, in the other languages' runs, the language.
        const QString file =
            m_out.filePath(QStringLiteral("corvanedlgv3-%1.png").arg(QString(QTest::currentDataTag()).replace(' ', '-')));
        QVERIFY2(dialog.grab().save(file), qPrintable(file));
        const QString cut = TextFit::report(&dialog, QTest::currentDataTag());
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        core()->reset();
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstCorvaneDlgV3Shots test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_corvanedlgv3shots.moc"
