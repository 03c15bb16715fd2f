// The document security center at the display factor of the run (ZEL_DPI_FACTOR): an
// unprotected, a protected and an authenticated document, each text fitting its widget, and a
// picture of each; and the title bar's account widget signed out and in.

#include <QtTest>
#include <QtWidgets>

#include "galleryoutput.h"

#include "dialogs/protection/vxdocumentsecuritycenterdlg.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "textfit.h"
#include "tlvtesting.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vroamingmode.h"
#include "vxapplication.h"
#include "vzelstyle.h"
#include "widgets/vxaccountinfowidget.h"

// Shows the real widgets, looks for texts cut off by their widgets and writes a picture of every
// row into the gallery folder. states() prepares account, roaming mode and document in the host
// core and only then builds the dialog, which takes its content from there; accountWidget() does
// the same with the account alone. The core is shared by all rows, so cleanup() lets background
// work end and then resets it.
class TstSecurityCenterShots : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QDir m_out;

    VHostCore *core() { return VHostCore::instance(); }

    // A failed write marks the test as failed, but QVERIFY2 returns only from this helper, so the
    // caller still goes on to its own checks.
    void save(QWidget *w, const QString &state)
    {
        const QString file = m_out.filePath(QStringLiteral("securitycenter-%1.png").arg(state));
        QVERIFY2(w->grab().save(file), qPrintable(file));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
        QVERIFY(openGalleryFolder(&m_out, QStringLiteral("protection")));
    }

    // The order matters: the pool's jobs end first, then the events they posted are delivered, and
    // only then is the core reset. Resetting sooner would let a late job or result meet a core
    // that is already empty.
    void cleanup()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        core()->reset();
        tlv::testing::resetAll();
    }

    void states_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("rank");
        QTest::newRow("unprotected") << "unprotected" << "security rank low";
        // Account protection alone gives 10+30 = 40 points in zel, which ranks as safe only
        // because the document is encrypted.
        QTest::newRow("protected") << "protected" << "security rank safe";
        QTest::newRow("authenticated") << "authenticated" << "security rank perfect";
    }

    void states()
    {
        QFETCH(QString, state);
        core()->signIn(QStringLiteral("1001"), QStringLiteral("Owner"));
        const bool everything = state == QLatin1String("authenticated");
        // The mode is stored by user id, so it must be the id signed in above. The authenticated
        // row needs "auto": without the 30 points for roaming it would stop at 70 and rank as
        // safe, not perfect.
        QVERIFY(vroaming::setMode(QStringLiteral("1001"), everything ? QStringLiteral("auto") : QStringLiteral("manual")));
        const QString path = m_dir.filePath(QStringLiteral("Quarterly review %1.docx").arg(state));
        VHostDocument *doc = core()->newDocument(path);
        QVERIFY(SUCCEEDED(core()->save(doc)));
        if (state != QLatin1String("unprotected"))
            doc->data().docGuid = QStringLiteral("guid-%1").arg(state);
        if (everything) {
            doc->data().openPassword = VPasswordSecret::fromText("Op3n");
            doc->data().modifyPassword = VPasswordSecret::fromText("M0d");
            doc->data().evidence = VEvidence{QStringLiteral("ev-shot"), QString()};
            // The id must equal the one in the document's evidence record; state 1 is the one that
            // scores as authenticated.
            VxEvidenceDocInstance::instance()->setEvidenceState(QStringLiteral("ev-shot"), 1);
        }
        // The dialog is handed no document, so the active one has to be in place before it is
        // built.
        core()->setActiveDocument(doc);

        VxDocumentSecurityCenterDlg dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), VZELStyle::dpiScaledSize(QSize(800, 520)));
        QFETCH(QString, rank);
        auto *rankLabel = dialog.findChild<QLabel *>(QStringLiteral("SecurityRank_Descript_Label"));
        // In the run's language (the galleries also run in Chinese).
        QTRY_COMPARE(rankLabel->text(), QCoreApplication::translate("QObject", rank.toLatin1().constData()));
        QThreadPool::globalInstance()->waitForDone();
        auto *rankIcon = dialog.findChild<QLabel *>(QStringLiteral("SecurityRank_Icon"));
        QVERIFY(rankIcon);
        QTRY_VERIFY(rankIcon->pixmap() && !rankIcon->pixmap()->isNull());
        const QStringList cut = TextFit::clippedTexts(&dialog);
        // The picture is saved before the verdict, because a failing QVERIFY2 leaves the function
        // and the picture is most useful when a text is cut.
        save(&dialog, state);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void accountWidget_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("signed out") << QString();
        QTest::newRow("short name") << "Ann";
        QTest::newRow("long name") << "Bartholomew Featherstonehaugh";
    }

    void accountWidget()
    {
        QFETCH(QString, name);
        // The empty name of the first row means no sign-in at all. The others sign in before the
        // widget exists, so it is built with the name already known.
        if (!name.isEmpty())
            core()->signIn(QStringLiteral("1001"), name);
        QWidget bar;
        auto *layout = new QHBoxLayout(&bar);
        // The bar is the parent and deletes the widget and the layout when it goes out of scope.
        auto *account = new VxAccountInfoWidget(&bar);
        account->setFixedHeight(int(VZELStyle::dpiScaled(40)));
        layout->addWidget(account);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QStringList cut = TextFit::clippedTexts(&bar);
        // Spaces in the row's name become dashes, so "signed out" is written to
        // securitycenter-account-signed-out.png.
        save(&bar, QStringLiteral("account-%1").arg(QString(QTest::currentDataTag()).replace(' ', '-')));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

// The test needs a VxApplication for its initTestCase(), which QTEST_MAIN would not create.
int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstSecurityCenterShots test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_securitycentershots.moc"
