// The web view dialog: a page's child window returns what the child page left, whether it
// closed itself or the user closed the window; its sizes and position; the principal page
// of the rights server; the inspector's room; and pictures of it at this display factor.

#include <QDir>
#include <QFontMetrics>
#include <QPushButton>

#include "applicationfixture.h"
#include "dialogs/advanced/vxcorvanewebviewdlg.h"
#include "dialogs/advanced/vxpermissionjsobject.h"
#include "modalanswerer.h"
#include "textfit.h"
#include "vrtrecords.h"
#include "vzelstyle.h"
#include "webviewfixture.h"
#include "widgets/vxcorvaneloaderrwidget.h"
#include "widgets/vxcorvaneloadingwidget.h"
#include "widgets/vxcorvanetitlewidget.h"
#include "widgettestmain.h"

using namespace webviewtest;

namespace {

// The cast drops any fraction, so expected sizes are whole pixels, and sums such as page plus
// title bar are cut part by part, not once at the end.
int scaled(int length)
{
    return static_cast<int>(VZELStyle::dpiScaled(length));
}

// Searches all levels below the dialog and returns null when it holds no view. Answerer callbacks
// use it because they receive a plain QWidget.
VxPermissionWebView *childView(QWidget *dialog)
{
    return dialog->findChild<VxPermissionWebView *>();
}

// Waits in the running dialog until its page has loaded and has the bridge.
bool waitForChildPage(QWidget *dialog)
{
    VxPermissionWebView *view = childView(dialog);
    // A page without its record reads as an empty object, so "bridge" is false and the wait goes
    // on, for at most 15 seconds. qWaitFor keeps processing events, which lets the page load while
    // the dialog is modal.
    return view && QTest::qWaitFor([view] { return pageState(view).value(QStringLiteral("bridge")).toBool(); }, 15000);
}

} // namespace

// All slots share one set of services, signed in once with one document open. openUrlWindow
// returns only when its window has closed, so a slot that must act inside the window hands its
// steps to a ModalAnswerer before making the call.
class TestWebviewDlg : public QObject
{
    Q_OBJECT

    applyfixture::Services m_services;
    QDir m_gallery;

    QString server() { return m_services.process().baseUrl(); }

    // Looks for clipped text before taking the picture. A failed check here leaves only this
    // helper: the failure is recorded, but the calling slot carries on.
    void saveShot(QWidget *widget, const QString &name)
    {
        const QString clipped = TextFit::report(widget, name);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
        const QString file = m_gallery.filePath(name + QStringLiteral(".png"));
        QVERIFY2(widget->grab().save(file), qPrintable(file));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_services.start());
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
        QVERIFY(m_services.openDocument(QLatin1String(applyfixture::kPlan), 0xDF));
        const QString build = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::currentPath());
        // Each display factor gets its own folder, so runs do not overwrite each other's pictures:
        // factor 1 writes to gallery/advanced, factor 1.5 to gallery/dpi-1.5/advanced.
        const QString sub = VZELStyle::dpi() == 1.0 ? QStringLiteral("gallery/advanced")
                                                     : QStringLiteral("gallery/dpi-%1/advanced").arg(VZELStyle::dpi());
        m_gallery = QDir(build);
        // The folder must exist first, because QDir::cd fails on a missing one.
        QVERIFY(m_gallery.mkpath(sub));
        QVERIFY(m_gallery.cd(sub));
    }

    void form()
    {
        VxCorvaneWebviewDlg dialog(nullptr);
        QCOMPARE(dialog.objectName(), QStringLiteral("DlgWebviewDocSecurity"));
        QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
        // Checked before the dialog is shown, so these values come from its construction and not
        // from a layout pass.
        QCOMPARE(dialog.minimumSize(), QSize(scaled(950), scaled(548)));
        QCOMPARE(dialog.titleWidget()->minimumHeight(), scaled(32));
        QCOMPARE(dialog.titleWidget()->maximumHeight(), scaled(32));
        QCOMPARE(dialog.titleWidget()->title(), QStringLiteral("My Right List"));
        // The title has room next to the close button.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *close = dialog.titleWidget()->findChild<QPushButton *>(QStringLiteral("closeButton"));
        QVERIFY(close);
        const QFontMetrics metrics(dialog.titleWidget()->font());
        // The title plus a scaled margin of 40 must fit left of the button. At factor 1, a bar 950
        // wide with a button 32 wide would leave 918, so the title could be at most 877 wide.
        QVERIFY(metrics.horizontalAdvance(dialog.titleWidget()->title()) + scaled(40)
                < dialog.titleWidget()->width() - close->width());
        QVERIFY(metrics.height() <= dialog.titleWidget()->height());
    }

    void childPageResultComesBack_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("page accepts") << QStringLiteral("accept");
        QTest::newRow("page rejects") << QStringLiteral("reject");
    }
    void childPageResultComesBack()
    {
        QFETCH(QString, then);
        // The fixture page is told by its query to return its parameter and then to accept or
        // reject, so it closes the window itself and no answerer is needed.
        const QString url = server() + QStringLiteral("/webdlg/rightlist.html?ret=param&then=") + then;
        const QVariant result = VxCorvaneWebviewDlg::openUrlWindow(url, true, 0, 0, QStringLiteral("{\"picked\":[7]}"));
        // Both rows expect the same value: rejecting does not discard what the page has left as
        // its result.
        QCOMPARE(result, QVariant(QStringLiteral("{\"picked\":[7]}")));
    }

    void childWindowFromThePage()
    {
        RecordingOwner owner;
        VxPermissionWebView page;
        page.setNotify(&owner);
        QVERIFY(load(&page, server() + QStringLiteral("/newdlg/index.html")));
        const QString child = server() + QStringLiteral("/webdlg/rightlist.html?ret=param&then=accept");
        // The script call does not return until the child window has closed, so its value is
        // already the child's result.
        const QVariant result = page.evaluateJavaScript(
            QStringLiteral("zelJsObject.openUrlWindow('%1', false, 600, 400, '{\"from\":\"page\"}')").arg(child));
        QCOMPARE(result.toString(), QStringLiteral("{\"from\":\"page\"}"));
        // The child's accept ends the child window only; the owner of the opening page must not be
        // told to accept.
        QCOMPARE(owner.accepts, 0);
        // An empty address gives the script null, not an empty string.
        QVERIFY(page.evaluateJavaScript(QStringLiteral("zelJsObject.openUrlWindow('', true, 0, 0, '')")).isNull());
    }

    void closeButtonReturnsTheLastResult()
    {
        // Taken before the window opens, so that the records of earlier slots can be skipped
        // below.
        const int records = vrt::records::read(QStringLiteral("pelmstat")).size();
        ModalAnswerer answerer;
        answerer.run([](QWidget *dialog) {
            // The bridge has to be there before the next script, which calls into zelJsObject.
            QVERIFY(waitForChildPage(dialog));
            // Leaves a result without closing the window, so the click on the close button is what
            // ends the dialog.
            childView(dialog)->evaluateJavaScript(QStringLiteral("zelJsObject.setRetData('{\"so\":\"far\"}')"));
            auto *close = dialog->findChild<QPushButton *>(QStringLiteral("closeButton"));
            QVERIFY(close && close->isVisible());
            QTest::mouseClick(close, Qt::LeftButton);
        });
        const QVariant result =
            VxCorvaneWebviewDlg::openUrlWindow(server() + QStringLiteral("/webdlg/myright.html"), true, 0, 0, QString());
        QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
        QCOMPARE(result, QVariant(QStringLiteral("{\"so\":\"far\"}")));
        QStringList sent;
        // Skips the records counted at the start and keeps only those that have a "fields" entry.
        for (const QJsonObject &record : vrt::records::read(QStringLiteral("pelmstat")).mid(records))
            if (record.contains(QStringLiteral("fields")))
                sent << record.value(QStringLiteral("fields")).toString();
        QCOMPARE(sent.size(), 1);
        // Fields are joined by "#@+#", so this ending means that the last two are 8 and 24.
        QVERIFY2(sent.first().endsWith(QStringLiteral("#@+#8#@+#24")), qPrintable(sent.first()));
    }

    void emptyAddressOpensNothing()
    {
        ModalAnswerer answerer;
        answerer.setTimeout(300);
        answerer.closeWindow();
        // A real size is passed, so the empty address alone decides. The result is an invalid
        // QVariant, which differs from an empty string.
        QCOMPARE(VxCorvaneWebviewDlg::openUrlWindow(QString(), true, 600, 400, QString()), QVariant());
        // Waits longer than the answerer's 300 ms timeout, so a window that opened late would
        // still have been noticed.
        QTest::qWait(400);
        QVERIFY(!answerer.answered());
    }

    void sizes_data()
    {
        QTest::addColumn<bool>("titleBar");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("maxHeight");
        QTest::addColumn<int>("fixedWidth");
        // At factor 1 this row expects a height of 400 + 32 = 432; the row without a title bar
        // expects just 400.
        QTest::newRow("title bar, 600 x 400") << true << 600 << 400 << scaled(400) + scaled(32) << scaled(600);
        QTest::newRow("no title bar, 600 x 400") << false << 600 << 400 << scaled(400) << scaled(600);
        // Without a size the limits are scaled twice: at factor 1 the height limit stays 548, at
        // factor 1.5 it goes from 548 to 822 to 1233. The -1 says that no fixed width is expected.
        QTest::newRow("no size") << true << 0 << 0 << scaled(scaled(548)) << -1;
    }
    void sizes()
    {
        QFETCH(bool, titleBar);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, maxHeight);
        QFETCH(int, fixedWidth);
        QWidget opener;
        opener.setGeometry(100, 80, 1200, 900);
        opener.show();
        QVERIFY(QTest::qWaitForWindowExposed(&opener));
        // openUrlWindow is given no parent. The dialog takes the active window, so the opener has
        // to be active before the call.
        QApplication::setActiveWindow(&opener);
        ModalAnswerer answerer;
        answerer.run([&](QWidget *widget) {
            auto *dialog = qobject_cast<VxCorvaneWebviewDlg *>(widget);
            QVERIFY(dialog);
            QCOMPARE(dialog->parentWidget(), &opener);
            QCOMPARE(dialog->titleWidget()->isVisible(), titleBar);
            // Without a title bar the user has nothing to drag the window by, so the page's own
            // title area takes over; the two are never on together.
            QCOMPARE(dialog->webView()->isTitleAreaDraggable(), !titleBar);
            QCOMPARE(dialog->maximumHeight(), maxHeight);
            if (fixedWidth > 0) {
                QCOMPARE(dialog->width(), fixedWidth);
                // A requested size is exact, so the height equals its maximum. Without one, only
                // the upper limits are checked.
                QCOMPARE(dialog->height(), maxHeight);
            } else {
                QCOMPARE(dialog->maximumWidth(), scaled(scaled(950)));
            }
            // Centred over the opener. At factor 1, a dialog of 600 x 432 lies at x = 100 + 600 /
            // 2 = 400 and y = 80 + 468 / 2 = 314.
            QCOMPARE(dialog->x(), 100 + (1200 - dialog->width()) / 2);
            QCOMPARE(dialog->y(), 80 + (900 - dialog->height()) / 2);
            QVERIFY(waitForChildPage(dialog));
            // Ends the modal dialog, without which the openUrlWindow call below would not return.
            dialog->reject();
        });
        VxCorvaneWebviewDlg::openUrlWindow(server() + QStringLiteral("/webdlg/myright.html"), titleBar, width, height,
                                           QString());
        QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
    }

    void principalPageFromThePage_data()
    {
        QTest::addColumn<QString>("openerName");
        QTest::addColumn<bool>("samePosition");
        // The opener's object name decides the place: over DlgDocSecurity the new window takes the
        // same position, over any other name it must not.
        QTest::newRow("first-generation dialog") << QStringLiteral("DlgDocSecurity") << true;
        QTest::newRow("other window") << QStringLiteral("SomethingElse") << false;
    }
    void principalPageFromThePage()
    {
        QFETCH(QString, openerName);
        QFETCH(bool, samePosition);
        QWidget opener;
        opener.setObjectName(openerName);
        opener.setGeometry(140, 120, 1100, 700);
        opener.show();
        QVERIFY(QTest::qWaitForWindowExposed(&opener));
        QApplication::setActiveWindow(&opener);

        RecordingOwner owner;
        VxPermissionWebView page(&opener);
        page.setNotify(&owner);
        QVERIFY(load(&page, server() + QStringLiteral("/newdlg/index.html")));

        ModalAnswerer answerer;
        answerer.run([&](QWidget *dialog) {
            QVERIFY(waitForChildPage(dialog));
            VxPermissionWebView *child = childView(dialog);
            // The page names only a command; the address of the principal page is filled in on the
            // host side.
            QCOMPARE(child->url(), server() + QStringLiteral("/webdlg/index.html"));
            // The command's arguments reach the child page unchanged, as its parameter.
            QCOMPARE(pageState(child).value("param").toString(), QStringLiteral("{\"companyid\":5001}"));
            QCOMPARE(dialog->pos() == opener.pos(), samePosition);
            QVERIFY(dialog->findChild<VxCorvaneTitleWidget *>()->isVisible());
            // The result is set before accept, because accepting closes the window and whatever
            // has been left by then is what the opener receives.
            child->evaluateJavaScript(QStringLiteral("zelJsObject.setRetData('[{\"principalid\":\"10002\"}]');"
                                                     "zelJsObject.accept()"));
        });
        const QString chosen =
            page.evaluateJavaScript(QStringLiteral("zelJsObject.execCommand('cmdGetRightPrincipal', '{\"companyid\":5001}')"))
                .toString();
        QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
        QCOMPARE(chosen, QStringLiteral("[{\"principalid\":\"10002\"}]"));
        // The child's own accept does not reach the opener's owner.
        QCOMPARE(owner.accepts, 0);
    }

    void inspectorGetsRoomBelowThePage()
    {
        VxCorvaneWebviewDlg dialog(nullptr);
        auto *view = new VxPermissionWebView(&dialog);
        dialog.setWebView(view);
        // setWebView also makes the dialog the view's owner, so the page's requests to close or
        // resize arrive at the dialog.
        QCOMPARE(view->notify(), static_cast<IPermissionWebViewNotify *>(&dialog));
        const int before = dialog.height();
        // Created without a parent; addInspector puts it under the dialog, which then deletes it.
        QWidget *inspector = new QWidget;
        dialog.addInspector(inspector);
        // The height limit has to go, or the dialog could not grow by the inspector's share.
        QCOMPARE(dialog.maximumHeight(), QWIDGETSIZE_MAX);
        // The 400 is not scaled: a dialog 548 high becomes 948 at any display factor.
        QCOMPARE(dialog.height(), before + 400);
        QCOMPARE(inspector->parentWidget(), &dialog);
        QCOMPARE(inspector->height(), 400);
    }

    void gallery()
    {
        const QString app = QCoreApplication::applicationName();
        // The application name is "zel" only while the dialog is constructed, and is put back at
        // once so that nothing later sees it.
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxCorvaneWebviewDlg dialog(nullptr);
        QCoreApplication::setApplicationName(app);
        auto *view = new VxPermissionWebView(&dialog);
        dialog.setWebView(view);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Set before the load, so the parameter is there when the page's scripts ask for it.
        view->setParamData(QStringLiteral("{\"docguid\":\"3f2a9c1e\"}"));
        QVERIFY(load(view, server() + QStringLiteral("/webdlg/index.html")));
        saveShot(&dialog, QStringLiteral("webview_dialog_page"));

        // Laid over the whole view by hand, since no load is running at this point to bring the
        // widget up.
        view->loadingWidget()->setGeometry(view->rect());
        view->loadingWidget()->show();
        saveShot(&dialog, QStringLiteral("webview_dialog_loading"));
        view->showLoadErrorPage();
        saveShot(&dialog, QStringLiteral("webview_dialog_load_error"));
        QVERIFY(view->loadErrWidget()->isVisible());
        // The error widget must cover the same area as the loading widget it replaces, or part of
        // the page would show beside it.
        QCOMPARE(view->loadErrWidget()->size(), view->loadingWidget()->size());
    }
};

CORVANE_HOST_TEST_MAIN(TestWebviewDlg)
#include "tst_webviewdlg.moc"
