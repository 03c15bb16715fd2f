// The authentication notice box and its frameless base: what a new box shows, OK following
// the check box, which buttons and keys close it, the content font, dragging, and a picture
// of the box with every row at the display factor of the run.

#include <QtTest>
#include <QtWidgets>

#include "galleryoutput.h"

#include "dialogs/protection/vxauthenticattipdlg.h"
#include "textfit.h"
#include "vxapplication.h"
#include "vzelstyle.h"

// Drives real boxes through their setters, buttons and raw events, and reads the result back from
// child widgets found by object name. Every test builds its own box, so no state passes from one
// to the next except the application set up once in initTestCase. Tests that check visibility,
// position or the picture show the box and wait until it is exposed; the closing test runs it
// modally, and the others need no window. Expected sizes go through the same VZELStyle scaling as
// the box, so they hold at any display factor.
class TstAuthenticatTipDlg : public QObject
{
    Q_OBJECT

private:
    // Gives nullptr when no child has that name and type. Callers use the result at once, so the
    // object names in the box are part of what these tests rely on.
    template <typename T>
    static T *child(QWidget *box, const char *name)
    {
        return box->findChild<T *>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        // Set before initCore, so that the name is already in place while the core starts.
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
    }

    void newBox()
    {
        VxAuthenticatTipDlg box(nullptr);
        box.setTitleText("tip");
        box.show();
        // A child of a window that is not shown reports itself as not visible, so the visibility
        // checks mean something only after this.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(child<QLabel>(&box, "titleLabel")->isVisible());
        QVERIFY(child<QPushButton>(&box, "closeBnt")->isVisible());
        QVERIFY(child<QLabel>(&box, "contentLabel")->text().isEmpty());
        QVERIFY(child<QPushButton>(&box, "okBnt")->isVisible());
        QVERIFY(child<QPushButton>(&box, "okBnt")->isEnabled());
        for (const char *hidden : {"cancelBnt", "checkBox", "label", "linkLabel"})
            QVERIFY2(!child<QWidget>(&box, hidden)->isVisible(), hidden);
        // The check box is hidden but starts checked, which fits OK being enabled in a new box.
        QCOMPARE(box.checkBoxState(), Qt::Checked);
        QCOMPARE(box.minimumSize(), VZELStyle::dpiScaledSize(QSize(785, 213)));
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    }

    // Only the full check enables OK; the partial state counts as not agreed. Checking again has
    // to restore the very same style sheet, so it is kept from before the first change.
    void okFollowsTheCheckBox()
    {
        VxAuthenticatTipDlg box(nullptr);
        box.setCheckBoxVisible(true);
        QPushButton *ok = child<QPushButton>(&box, "okBnt");
        const QString blue = ok->styleSheet();
        QVERIFY(blue.contains("QPushButton:hover{background-color:#6796f9"));
        box.setCheckState(Qt::Unchecked);
        QVERIFY(!ok->isEnabled());
        QVERIFY(ok->styleSheet().contains("#E5E5E5"));
        box.setCheckState(Qt::PartiallyChecked);
        QVERIFY(!ok->isEnabled());
        box.setCheckState(Qt::Checked);
        QVERIFY(ok->isEnabled());
        QCOMPARE(ok->styleSheet(), blue);
    }

    // The results are what exec returns: 1 for accepted, 0 for rejected.
    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("ok") << "okBnt" << 1;
        QTest::newRow("cancel") << "cancelBnt" << 0;
        QTest::newRow("close") << "closeBnt" << 0;
    }

    void closing()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        VxAuthenticatTipDlg box(nullptr);
        // Cancel is hidden in a new box, and a hidden button would not get the click of its row.
        child<QPushButton>(&box, "cancelBnt")->show();
        // exec blocks until the box closes, so the input is queued first and runs inside its event
        // loop.
        QTimer::singleShot(0, &box, [&] {
            // Escape and Space are ignored; then the button decides.
            QTest::keyClick(&box, Qt::Key_Escape);
            // Escape would normally reject a QDialog and Space would press a focused button, so
            // both are tried before the click.
            QTest::keyClick(&box, Qt::Key_Space);
            // A failed check returns from the lambda only, but then the box is already closed and
            // exec comes back by itself.
            QVERIFY(box.isVisible());
            QTest::mouseClick(box.findChild<QPushButton *>(how), Qt::LeftButton);
        });
        QCOMPARE(box.exec(), result);
    }

    // Both the margin of 10 and the given size are scaled: at a display factor of 2, size 14 reads
    // "margin:20px; font-size:28px;".
    void contentFontSize()
    {
        VxAuthenticatTipDlg box(nullptr);
        box.setContentFontSize(14);
        const QString style = child<QLabel>(&box, "contentLabel")->styleSheet();
        QVERIFY2(style.contains(QStringLiteral("margin:%1px; font-size:%2px;")
                                    .arg(QString::number(VZELStyle::dpiScaled(10)),
                                         QString::number(VZELStyle::dpiScaled(14)))),
                 qPrintable(style));
    }

    void dragsByItsSurface()
    {
        VxAuthenticatTipDlg box(nullptr);
        box.setContentText("text");
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Read after the box is exposed, since showing it may place it elsewhere.
        const QPoint start = box.pos();
        QWidget *label = child<QWidget>(&box, "contentLabel");
        const QPoint at = label->mapTo(&box, label->rect().center());
        QMouseEvent press(QEvent::MouseButtonPress, at, box.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // The events go straight to the box, so the test does not depend on the real pointer or on
        // which child lies under it.
        QApplication::sendEvent(&box, &press);
        // A move has no button that caused it, so the held left button is given only in the button
        // state. The global position shifts by (30, 20), and the box has to follow by the same
        // amount.
        QMouseEvent move(QEvent::MouseMove, at + QPoint(30, 20), box.mapToGlobal(at) + QPoint(30, 20), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &move);
        QCOMPARE(box.pos(), start + QPoint(30, 20));
        QMouseEvent release(QEvent::MouseButtonRelease, at, box.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&box, &release);
        QApplication::sendEvent(&box, &move);
        QCOMPARE(box.pos(), start + QPoint(30, 20));
    }

    void picture()
    {
        VxAuthenticatTipDlg box(nullptr);
        box.setTitleText("Authentication Notice");
        box.setContentText("After authentication, the document can be opened for private protection.");
        box.setCheckBoxVisible(true);
        box.setCheckBoxText("has read and agree");
        box.setLinkRowVisible(true);
        box.setOkButtonText("OK");
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QDir out;
        QVERIFY(openGalleryFolder(&out, QStringLiteral("protection")));
        const QString file = out.filePath(QStringLiteral("authenticattipdlg.png"));
        // Saved before the check for cut texts, so the picture is there to look at when that check
        // fails.
        QVERIFY2(box.grab().save(file), qPrintable(file));
        const QStringList cut = TextFit::clippedTexts(&box);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }
};

int main(int argc, char **argv)
{
    // The application has to exist before any widget is made, and it outlives the test object
    // declared after it.
    VxApplication app(argc, argv);
    TstAuthenticatTipDlg test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_authenticattipdlg.moc"
