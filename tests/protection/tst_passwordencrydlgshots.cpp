// The password-encryption dialog at the display factor of the run (ZEL_DPI_FACTOR): its
// size, every text fitting its widget in each state, and a picture of each state; and the
// host's encryption-type dialog.

#include <QtTest>
#include <QtWidgets>

#include "galleryoutput.h"

#include "dialogs/protection/vxzelpasswordencrydlg.h"
#include "modalanswerer.h"
#include "textfit.h"
#include "tlvtesting.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vzelstyle.h"
#include "widgets/vxpwdlineedit.h"
#include "widgets/vxpwdtooltipwidget.h"

namespace {

// Texts cut by their widget: the shared check of labels and buttons, and what it does not look
// at here: the rows of a list and the placeholders of line edits.
QStringList cutTexts(QWidget *root)
{
    QStringList cut = TextFit::clippedTexts(root);
    for (QListWidget *list : root->findChildren<QListWidget *>()) {
        for (int i = 0; i < list->count(); ++i) {
            // Rows are measured in viewport coordinates, where right() is the last pixel inside
            // the rectangle: in a viewport 200 wide, a row from 0 that is 200 wide ends at 199 and
            // passes, one 202 wide is reported.
            if (list->visualItemRect(list->item(i)).right() > list->viewport()->width())
                cut << list->objectName() + QStringLiteral(": ") + list->item(i)->text();
        }
    }
    for (QLineEdit *edit : root->findChildren<QLineEdit *>()) {
        // isVisibleTo asks whether the field would show along with root, so fields hidden in the
        // present state are skipped. 8 pixels of the contents width must stay free: at 200, a
        // placeholder of 192 passes and one of 193 is reported.
        if (edit->isVisibleTo(root) && !edit->placeholderText().isEmpty()
            && edit->fontMetrics().horizontalAdvance(edit->placeholderText()) > edit->contentsRect().width() - 8)
            cut << edit->objectName() + QStringLiteral(": ") + edit->placeholderText();
    }
    return cut;
}

} // namespace

class TstPasswordEncryDlgShots : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QDir m_out;

    VHostCore *core() { return VHostCore::instance(); }

    // A failed QVERIFY2 in here returns from this helper only: a picture that cannot be written
    // marks the test as failed, but the caller runs on.
    void save(QWidget *w, const QString &state)
    {
        const QString file = m_out.filePath(QStringLiteral("passwordencrydlg-%1.png").arg(state));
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

    void cleanupTestCase()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }

    void states_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("empty") << "empty";
        QTest::newRow("length") << "length";
        QTest::newRow("mismatch") << "mismatch";
        QTest::newRow("required") << "required";
        QTest::newRow("unchanged") << "unchanged";
        QTest::newRow("protected") << "protected";
    }

    void states()
    {
        QFETCH(QString, state);
        // The host core is one instance for the whole run, so each row first clears what the row
        // before left, also when that one stopped early at a failed check.
        core()->reset();
        tlv::testing::resetAll();
        core()->signIn("1001", "Owner", QString(), QString());
        const QString path = m_dir.filePath(state + QStringLiteral(".docx"));
        VHostDocument *doc = core()->newDocument(path);
        // The passwords go straight into the document data, before the save and before the dialog
        // exists, so that the dialog opens on a document that already has them.
        if (state == QLatin1String("unchanged")) {
            doc->data().openPassword = VPasswordSecret::fromText("Op3n");
            doc->data().modifyPassword = VPasswordSecret::fromText("M0d");
            doc->data().passwordHint = "the usual one";
        }
        QVERIFY(SUCCEEDED(core()->saveAs(doc, path, state == QLatin1String("protected") ? core()->protectionFormatCode()
                                                                                       : doc->formatCode())));
        // The dialog gets no document as an argument, so the active one has to be set before it is
        // constructed.
        core()->setActiveDocument(doc);

        VxZelPasswordEncryDlg dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCoreApplication::processEvents();
        QCOMPARE(dialog.size(), VZELStyle::dpiScaledSize(QSize(688, 432)));
        // The title height is compared unscaled, the same 76 at every factor, unlike the sizes
        // around it.
        QCOMPARE(dialog.titleHeight(), 76);
        // Style-sheet numbers scale with fractions kept; font sizes are truncated.
        const QString radius3 = QStringLiteral("border-radius:%1px").arg(QString::number(VZELStyle::dpiScaled(3)));
        QVERIFY(dialog.findChild<QLineEdit *>("edPassword")->styleSheet().contains(radius3));
        QVERIFY(dialog.findChild<QPushButton *>("pushButton_apply")->styleSheet().contains(radius3));
        QVERIFY(dialog.styleSheet().contains(QStringLiteral("border-radius:%1px").arg(QString::number(VZELStyle::dpiScaled(4)))));
        // The cast drops the fraction: at a factor of 1.25, 22 gives 27.5 and the font must be 27
        // pixels, while 12 gives 15 exactly.
        QCOMPARE(dialog.findChild<QLabel *>("label_title")->font().pixelSize(), int(VZELStyle::dpiScaled(22)));
        QCOMPARE(dialog.findChild<QLabel *>("label_5")->font().pixelSize(), int(VZELStyle::dpiScaled(12)));
        QCOMPARE(dialog.findChild<QPushButton *>("pushButton_apply")->size(), VZELStyle::dpiScaledSize(QSize(88, 32)));
        // Key events, not setText, so that the text passes through the field's own key handling as
        // it does for a user; the focus moves along from field to field.
        auto type = [&](const char *name, const QString &text) {
            QLineEdit *edit = dialog.findChild<QLineEdit *>(QLatin1String(name));
            edit->setFocus();
            QTest::keyClicks(edit, text);
        };
        auto apply = [&] { QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_apply"), Qt::LeftButton); };
        if (state == QLatin1String("length")) {
            type("edPassword", QStringLiteral("0123456789abcdefg"));
            apply();
        } else if (state == QLatin1String("mismatch")) {
            // Both pairs differ, a against b and c against d, so one Apply meets two mismatches.
            type("edPassword", "a");
            type("edConfirmPassword", "b");
            type("edWritePassword", "c");
            type("edConfirmWritePassword", "d");
            apply();
        } else if (state == QLatin1String("required")) {
            apply();
        }
        // Apply must not have closed the dialog in the three states that click it.
        QVERIFY(dialog.isVisible());
        // The texts are checked before the picture is taken but judged after it, so a failing
        // state still leaves its picture to look at.
        const QStringList cut = cutTexts(&dialog);
        save(&dialog, state);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        dialog.close();
        core()->reset();
    }

    // The two balloons of a password field.
    void balloons()
    {
        core()->reset();
        VHostDocument *doc = core()->newDocument(m_dir.filePath(QStringLiteral("balloons.docx")));
        core()->setActiveDocument(doc);
        VxZelPasswordEncryDlg dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *edit = dialog.findChild<VxPwdLineEdit *>(QStringLiteral("edPassword"));
        for (VxPwdToolTipWidget *tip : {edit->capsLockTip(), edit->copyTip()}) {
            edit->showTip(tip);
            QVERIFY(tip->isVisible());
            const QStringList cut = cutTexts(tip);
            // The object name becomes part of the file name, so the two balloons need different
            // ones or the second picture replaces the first.
            save(tip, tip->objectName());
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
            tip->hide();
        }
        core()->reset();
    }

    // The host's encryption-type dialog, opened through the "advance" link.
    void encryptionTypeDialog()
    {
        core()->reset();
        const QString path = m_dir.filePath(QStringLiteral("type.docx"));
        VHostDocument *doc = core()->newDocument(path);
        QVERIFY(SUCCEEDED(core()->save(doc)));
        core()->setActiveDocument(doc);
        VxZelPasswordEncryDlg dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCoreApplication::processEvents();
        QStringList cut;
        ModalAnswerer answerer;
        answerer.setDialogName(QStringLiteral("EncryptionTypeDialog"));
        // Set up before the click, because the modal dialog holds the click until it is closed:
        // the callback runs during that time, fills cut by reference and closes the dialog so that
        // the click can return.
        answerer.run([&](QWidget *w) {
            cut = cutTexts(w);
            save(w, QStringLiteral("encryptiontype"));
            w->close();
        });
        QTest::mouseClick(dialog.findChild<QLabel *>("label_advance"), Qt::LeftButton);
        // Checked first, since cut is also empty when the dialog never came up and the callback
        // never ran.
        QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        core()->reset();
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    // initTestCase goes through VxApplication::instance(), so a plain QApplication would not do
    // here.
    VxApplication app(argc, argv);
    TstPasswordEncryDlgShots test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_passwordencrydlgshots.moc"
