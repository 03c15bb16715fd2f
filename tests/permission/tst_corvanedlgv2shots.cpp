// Pictures of every page of the second-generation permission dialog at the display factor of
// the run (ZEL_DPI_FACTOR), with every text whole and the password page's columns apart.

#include <QtTest>
#include <QtWidgets>

#include "core/vxcorvaneinstance.h"
#include "core/vxcorvanesettings.h"
#include "dialogs/permission/vxzelcorvanedlgv2.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "vdocumentdata.h"
#include "ivdocument.h"
#include "textfit.h"
#include "tlvtesting.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrtlanguage.h"
#include "vxapplication.h"
#include "vsecdocserverhelper.h"
#include "vzelstyle.h"
#include "vdocumentdata.h"
#include "zelservicesprocess.h"

// Drives the dialog through a table of page and document-state pairs, one picture per row. Each
// row resets the process-wide host core, signs an account in or leaves it out, saves a document,
// gives it the state of the row and only then constructs the dialog, so the dialog meets a
// finished state. After the expected page becomes visible, the row checks texts, saves the picture
// and runs the layout check belonging to that page. The services process, the temporary folder and
// the host singleton are shared by the rows, so initTestCase has to succeed before any row makes
// sense.
class TstCorvaneDlgV2Shots : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The rights server that knows the protected document and its creator.
    ZelServicesProcess m_services;

    VHostCore *core() { return VHostCore::instance(); }

    // The open column's fields end before the line between the columns, the edit column's
    // labels and fields start after it.
    void verifyPasswordColumnsApart(QWidget *dialog)
    {
        // Positions are compared in dialog coordinates because the line and the fields may have
        // different parents. QRect::right() is left + width - 1: a field at x 20 with width 200
        // ends at 219 and still passes against a line at 220.
        QWidget *line = dialog->findChild<QWidget *>(QStringLiteral("line"));
        QVERIFY(line && line->isVisible());
        const QRect between(line->mapTo(dialog, QPoint(0, 0)), line->size());
        // A name that finds no widget yields a null rectangle, whose isValid() is false, so a
        // renamed or removed field fails the check instead of being skipped.
        auto placed = [dialog](const char *name) {
            QWidget *w = dialog->findChild<QWidget *>(QLatin1String(name));
            return w ? QRect(w->mapTo(dialog, QPoint(0, 0)), w->size()) : QRect();
        };
        for (const char *name : {"lineEditOpenFilePassword", "lineEditOpenFilePasswordAgain", "lineEditPasswordHint"}) {
            const QRect field = placed(name);
            QVERIFY2(field.isValid() && field.right() < between.left(),
                     qPrintable(QStringLiteral("%1 reaches x %2, the line is at %3").arg(name).arg(field.right()).arg(between.left())));
        }
        for (const char *name : {"labelEditFilePassword", "labelEditFilePermissionAgain", "lineEditEditFilePermission",
                                 "lineEditEditFilePermissionAgain"}) {
            const QRect widget = placed(name);
            // The right edge is tested too, so a column pushed out of the dialog fails. In a
            // dialog 600 wide, a field from 400 with width 200 ends at 599 and just fits.
            QVERIFY2(widget.isValid() && widget.left() > between.right()
                         && widget.right() < dialog->width(),
                     qPrintable(QStringLiteral("%1 starts at x %2, the line ends at %3").arg(name).arg(widget.left()).arg(between.right())));
        }
    }

    // The card names the document's creator as the rights server knows it, and the links
    // below it stand on one line each.
    void verifyProtectedCard(QWidget *dialog)
    {
        auto *creator = dialog->findChild<QLabel *>(QStringLiteral("lable_documentcreator"));
        QVERIFY(creator && creator->isVisible());
        // The name label is reached by its place, second in this two-item row, so adding or
        // reordering items in the layout breaks the lookup.
        QHBoxLayout *line = dialog->findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout_documentcreator"));
        QVERIFY(line && line->count() == 2);
        auto *name = qobject_cast<QLabel *>(line->itemAt(1)->widget());
        QVERIFY(name);
        QVERIFY2(name->text().contains(QStringLiteral("Alice Marsh")) && name->text().contains(QStringLiteral("10001")),
                 qPrintable(name->text()));
        // A label narrower than its size hint would show the name cut, even though text() still
        // returns it whole.
        QVERIFY(name->isVisible() && name->width() >= name->sizeHint().width());
        for (const char *object : {"wechatPermission", "advancedPermission", "accountDecrypt"}) {
            auto *link = dialog->findChild<QLabel *>(QLatin1String(object));
            QVERIFY2(link && link->isVisible(), object);
            // Integer division counts the whole lines that fit the label's height: with a spacing
            // of 16, a height of 20 gives 1 and a height of 32 gives 2. A label lower than one
            // line gives 0 and fails as well.
            const int lines = link->height() / link->fontMetrics().lineSpacing();
            QVERIFY2(!link->wordWrap() && lines == 1 && link->width() >= link->fontMetrics().horizontalAdvance(link->text()),
                     qPrintable(QStringLiteral("%1: %2 lines, %3 of %4 px").arg(QLatin1String(object)).arg(lines)
                                    .arg(link->width()).arg(link->fontMetrics().horizontalAdvance(link->text()))));
        }
    }

private slots:
    // The services must be running before their base URL is handed to the rights helper, and both
    // come before the first dialog is built.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
        QVERIFY(QDir().mkpath(QStringLiteral(CORVANE_SHOTS_DIR)));
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        SecDocServerHelper::setDomain(m_services.baseUrl());
        // The authentication notice was answered: the page opens without it.
        VxCorvaneSettings().setValue(QStringLiteral("isShowEvidenceTip"), 2);
    }

    // Pool tasks are waited for first, as they may still post work. The deferred deletions are
    // then sent by hand, because no event loop runs after this to carry them out.
    void cleanupTestCase()
    {
        SecDocServerHelper::setDomain(QString());
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The page number is cast to TabPageIndex, the state selects how the document is prepared, and
    // the last column is the object name of the widget that must become visible. The same page can
    // expect different widgets: page 0 shows logoutPage when signed out. Row tags also become
    // picture names, so they must stay distinct.
    void pages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("shown");
        QTest::newRow("account unprotected") << 0 << "plain" << "accountencryptPage";
        QTest::newRow("account protected") << 0 << "protected" << "accountencryptPage";
        QTest::newRow("account signed out") << 0 << "signedout" << "logoutPage";
        QTest::newRow("account hardware") << 0 << "hardware" << "AccountForbiddenForHardwarePage";
        QTest::newRow("password") << 1 << "plain" << "passwordEncryptionPage";
        QTest::newRow("password hardware") << 1 << "hardware" << "pwdForbiddenForHardwarePage";
        QTest::newRow("authentication") << 2 << "plain" << "unAuthorizedPage";
        QTest::newRow("authentication tampered") << 2 << "tampered" << "unAuthorizedPage";
        QTest::newRow("authentication not verified") << 2 << "notverified" << "unAuthorizedPage";
        QTest::newRow("hardware") << 3 << "hardware" << "HardwareEncrypty";
    }

    void pages()
    {
        QFETCH(int, page);
        QFETCH(QString, state);
        QFETCH(QString, shown);
        // A failed check leaves this function early and skips the reset at the end, so each row
        // also starts with one.
        core()->reset();
        tlv::testing::resetAll();
        // The protected document is alice's own, as the rights server has it.
        if (state == QLatin1String("protected")) {
            // The session comes from the running services, so the host account and the server
            // agree on who is asking. The other signed-in rows use an account without a session.
            const QString session = m_services.signIn(QStringLiteral("alice.owner"));
            QVERIFY(!session.isEmpty());
            core()->signIn(QStringLiteral("10001"), QStringLiteral("Alice Marsh"), QStringLiteral("alice.owner@corvane.test"),
                           QString(), session);
        } else if (state != QLatin1String("signedout")) {
            core()->signIn("1001", "Owner", QString(), QString());
        }
        // Rows with the same state reuse one path; the three plain rows all save to "Quarterly
        // report plain.docx".
        const QString path = m_dir.filePath(QStringLiteral("Quarterly report %1.docx").arg(state));
        VHostDocument *doc = core()->newDocument(path, 12);
        QVERIFY(SUCCEEDED(
            core()->saveAs(doc, path, state == QLatin1String("protected") ? core()->protectionFormatCode() : 12)));
        if (state == QLatin1String("protected")) {
            // Alice's plan, as the rights server holds it.
            doc->data().docGuid = QStringLiteral("3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01");
            // This matches the id signed in above, which makes the signed-in account the
            // document's creator.
            doc->data().creatorId = 10001;
        }
        core()->setActiveDocument(doc);
        if (state == QLatin1String("hardware"))
            doc->comDocument()->setHardwareEncrypted(1);
        const int evidence = state == QLatin1String("tampered")      ? int(EvidenceTampered)
                             : state == QLatin1String("notverified") ? int(EvidenceNotVerified)
                                                                     : int(EvidenceNone);
        // The same id goes into the document and into the evidence store, which ties the document
        // to the prepared result. Rows without evidence leave both untouched.
        if (evidence != EvidenceNone) {
            const QString id = QStringLiteral("ZAv2shot") + state;
            doc->data().evidence = VEvidence{id, QStringLiteral("2026-12-05T09:07:00Z")};
            VxEvidenceDocInstance::instance()->setEvidenceInfo(
                id, VxEvidenceDocInfo{QStringLiteral("2026-12-05 09:07"), QStringLiteral("ab").repeated(32),
                                      QStringLiteral("1001"), evidence, false});
        }

        VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex(page), QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget *expected = dialog.findChild<QWidget *>(shown);
        // The page may appear only after events are processed, so visibility is polled instead of
        // tested once.
        QTRY_VERIFY2(expected && expected->isVisible(), qPrintable(shown));
        // The authentication page's look follows the state, not only its tag.
        if (page == 2) {
            const auto *tag = dialog.findChild<QLabel *>(QStringLiteral("unAuthenticateTpye"));
            const auto *button = dialog.findChild<QPushButton *>(QStringLiteral("authenticateBnt"));
            const auto text = [](const char *source) { return QCoreApplication::translate("VxCorvaneDlgV2", source); };
            QCOMPARE(tag->text(), evidence == EvidenceNone        ? text("(unauthorized)")
                                  : evidence == EvidenceTampered ? text("(Has been tampered with)")
                                                                 : text("(not verified)"));
            // Tampered and not verified differ in the tag but share the button text; only a
            // document without evidence offers the first start.
            QCOMPARE(button->text(), evidence == EvidenceNone ? text("Start authenticate") : text("again authenticate"));
            QVERIFY(!dialog.findChild<QWidget *>(QStringLiteral("authorizedPage"))->isVisible());
        }
        // Pictures of another interface language than English carry its name.
        const QString language = vrt::uiLanguage() == QLatin1String("en_US") ? QString() : QLatin1Char('-') + vrt::uiLanguage();
        // With a factor of 1.5 in English, the row "account protected" gives
        // corvanedlgv2-account-protected-x1.5.png; a de_DE run would add -de_DE before the
        // extension.
        const QString file = QStringLiteral("%1/corvanedlgv2-%2-x%3%4.png")
                                 .arg(QStringLiteral(CORVANE_SHOTS_DIR), QString(QTest::currentDataTag()).replace(' ', '-'),
                                      QString::number(VZELStyle::dpi()), language);
        // Saved ahead of the text check, so a row that fails on a cut text still leaves its
        // picture to look at.
        QVERIFY(dialog.grab().save(file));
        const QString cut = TextFit::report(&dialog, QTest::currentDataTag());
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        if (shown == QLatin1String("passwordEncryptionPage"))
            verifyPasswordColumnsApart(&dialog);
        if (state == QLatin1String("protected"))
            verifyProtectedCard(&dialog);
        core()->reset();
    }
};

// The test object is declared after the application, so its members are created while the
// application exists and destroyed before it goes.
int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstCorvaneDlgV2Shots test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_corvanedlgv2shots.moc"
