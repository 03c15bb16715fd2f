// The document-authentication dialog at the display factor of the run (ZEL_DPI_FACTOR): its
// size, every text fitting its widget on each page and in each evidence state, the DNA line,
// and a picture of each.

#include <QtTest>
#include <QtWidgets>

#include "galleryoutput.h"

#include "dialogs/protection/vxevidencedocinstance.h"
#include "dialogs/protection/vxzelauthenticatedlg.h"
#include "textfit.h"
#include "tlvtesting.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vzelstyle.h"

// Each row of pages_data drives one run of pages: it saves a fresh document, writes the row's
// evidence straight into the client's table with no service involved, opens the dialog on it,
// checks the layout and saves a picture to m_out, which initTestCase has to open first.
class TstDocumentAuthenticateDlgShots : public QObject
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
        QVERIFY(openGalleryFolder(&m_out, QStringLiteral("protection")));
    }

    // name ends up in both the evidence id and the picture's file name, so two rows with the same
    // name would overwrite each other's picture. Pages 1 and 2 are reached by index, not by a
    // running authentication, so their rows carry no evidence.
    void pages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("unauthenticated") << "unauthenticated" << int(EvidenceNone) << 0 << "contract.zel";
        QTest::newRow("authenticated") << "authenticated" << int(EvidenceAuthenticated) << 0 << "contract.zel";
        QTest::newRow("tampered") << "tampered" << int(EvidenceTampered) << 0 << "contract.zel";
        QTest::newRow("not verified") << "notverified" << int(EvidenceNotVerified) << 0 << "contract.zel";
        QTest::newRow("long name")
            << "longname" << int(EvidenceAuthenticated) << 0
            << "quarterly report of the northern region with every appendix and the signed letters of intent.zel";
        QTest::newRow("authenticating") << "authenticating" << int(EvidenceNone) << 1 << "contract.zel";
        QTest::newRow("failed") << "failed" << int(EvidenceNone) << 2 << "contract.zel";
    }

    void pages()
    {
        QFETCH(QString, name);
        QFETCH(int, state);
        QFETCH(int, page);
        QFETCH(QString, fileName);
        core()->reset();
        tlv::testing::resetAll();
        core()->signIn("10001", "Alice Marsh", QString(), QString());
        const QString path = m_dir.filePath(fileName);
        VHostDocument *doc = core()->newDocument(path);
        QVERIFY(SUCCEEDED(core()->saveAs(doc, path, core()->protectionFormatCode())));
        // Sixteen characters four times give 64, the length of a 256-bit digest in hex, so the DNA
        // line is measured at its real width.
        const QString dna = QStringLiteral("0123456789abcdef").repeated(4);
        if (state != EvidenceNone) {
            const QString id = QStringLiteral("ZAshot") + name;
            // The table is a singleton shared by the rows; an id per row, such as ZAshottampered,
            // keeps their entries apart.
            doc->data().evidence = VEvidence{id, QStringLiteral("2026-12-05T09:07:00Z")};
            VxEvidenceDocInstance::instance()->setEvidenceInfo(
                id, VxEvidenceDocInfo{QStringLiteral("2026-12-05 09:07"), dna, QStringLiteral("10001"), state, false});
        }
        // The dialog is handed no document, so the active one has to be set before it is built.
        core()->setActiveDocument(doc);

        VxZelAuthenticateDlg dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Polls while events run, since the state may arrive after the window is exposed; the tag
        // and DNA checks below read the widgets once and rely on this wait.
        QTRY_COMPARE(dialog.evidenceStateShown(), state);
        // The design size, grown only where the run's font needs more room.
        const QSize design = VZELStyle::dpiScaledSize(QSize(600, 320));
        QVERIFY(dialog.width() >= design.width() && dialog.height() >= design.height());
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        // Compared with a plain 79 while the font size below is scaled: titleHeight has to give
        // the same number at every display factor.
        QCOMPARE(dialog.titleHeight(), 79);
        QCOMPARE(dialog.findChild<QLabel *>("title")->font().pixelSize(), int(VZELStyle::dpiScaled(22)));
        // Indexed by the numeric evidence state, so reordering that enum breaks the lookup. The
        // empty entry at index 3 stands for a state that no row uses.
        static const QStringList tags = {"UnEvidence", "Evidenced", "HasBeenTampered", QString(), "Not verified"};
        // In the run's language (the galleries also run in Chinese).
        QCOMPARE(dialog.findChild<QWidget *>("widget_stat_tag")->findChild<QLabel *>("tagText")->text(),
                 QCoreApplication::translate("VxPermissionDocStatTagWidget", tags.at(state).toLatin1().constData()));
        if (state == EvidenceAuthenticated)
            QCOMPARE(dialog.findChild<QLabel *>("label_documentDNA")->text(),
                     QCoreApplication::translate("VxDocumentAuthenticateDlg", "Document DNA:") + dna);
        dialog.findChild<QStackedWidget *>("stackedWidget")->setCurrentIndex(page);
        // Lets the layout settle on the new page before geometry and texts are measured.
        QCoreApplication::processEvents();

        // Nothing overlaps in the title bar.
        QVERIFY(dialog.findChild<QWidget *>("title")->geometry().right()
                < dialog.findChild<QWidget *>("verticalWidget")->geometry().left());
        const QStringList cut = TextFit::clippedTexts(&dialog);
        const QString file = m_out.filePath(QStringLiteral("documentauthenticatedlg-%1.png").arg(name));
        // Saved before the clipped texts are judged, so a row that fails on them still leaves its
        // picture to look at.
        QVERIFY2(dialog.grab().save(file), qPrintable(file));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstDocumentAuthenticateDlgShots test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_documentauthenticatedlgshots.moc"
