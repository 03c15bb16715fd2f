// The advanced permission dialog: simple and full form with their sizes, closing and
// cancelling, accepting with the rights comparison and the result map, the page parameter
// texts, the edit pages answered by task id, and pictures of it at this display factor.

#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSettings>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTimer>

#include "applicationfixture.h"
#include "core/vxcorvanecommand.h"
#include "core/vxcorvaneinstance.h"
#include "core/vxcorvanesettings.h"
#include "dialogs/advanced/showwechatpermissiondlg.h"
#include "dialogs/advanced/simulatedclicknotify.h"
#include "dialogs/advanced/vxadvancedpermissiondlg.h"
#include "dialogs/permission/vxzelcorvanedlgv3.h"
#include "dialogs/advanced/vxpersonalrightsjsobject.h"
#include "dialogs/advanced/vxpermissionjsobject.h"
#include "dialogs/advanced/vxpermissionwebview.h"
#include "dialogs/advanced/vxpersonalrightswebview.h"
#include "installationfile.h"
#include "modalanswerer.h"
#include "textfit.h"
#include "vdocumentdata.h"
#include "vdocformats.h"
#include "vrtauth.h"
#include "vrtdirs.h"
#include "tlvtesting.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrtrecords.h"
#include "vsecdocserverhelper.h"
#include "vzelstyle.h"
#include "webviewfixture.h"
#include "widgets/vadvancepermissiondlgtitle.h"
#include "widgettestmain.h"

#include "../host/loopbackaddress.h"

using namespace webviewtest;
using Page = VxAdvancedPermissionDlg::Page;

namespace {

// The fraction is cut, not rounded, as vxscale::px does: a scaled length of 531.25 gives 531.
// Expected sizes have to be cut the same way, or a fractional display factor puts them one pixel
// off.
int scaled(int length)
{
    return static_cast<int>(VZELStyle::dpiScaled(length));
}

// Each side is cut on its own; the arguments are design lengths, not pixels.
QSize scaledSize(int width, int height)
{
    return QSize(scaled(width), scaled(height));
}

// Chooses between the server's personal page (0) and the dialog's own pages (1). The tests write
// it before they build a dialog, and init() puts it back to 0.
void setOldPersonalPage(int value)
{
    VxCorvaneSettings settings;
    settings.setValue(QStringLiteral("old_permissionpage_personal"), value);
}


// Text that does not parse, or whose top level is not an object, gives an empty object. A broken
// parameter text therefore shows up in the tests as absent members, not as a parse error.
QJsonObject parseObject(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The names of the events the loaded page has recorded, in the order of its list and without their
// data. A page that was told nothing gives an empty list, so comparing with a one-element list
// also proves that an event did not arrive twice.
QStringList notifiedEvents(VxPermissionWebView *view)
{
    QStringList events;
    const QJsonArray list = pageState(view).value(QStringLiteral("notifications")).toArray();
    for (const QJsonValue &entry : list)
        events << entry.toObject().value(QStringLiteral("event")).toString();
    return events;
}

// The rights the accept tests start from. accept() hands this text to the dialog as the loaded
// rights, and its "unchanged" row returns the very same text; the other rows differ from it by one
// operation id or by one person.
const QString kTwoPersons = QStringLiteral(
    "{\"docrights\":[{\"principalid\":10002,\"operationids\":[1,2]},{\"principalid\":10003,\"operationids\":[3]}]}");

} // namespace

// All tests share one set of running services and one VHostCore, so state outlives a single test.
// init() resets the account, the page setting and the only-add property; a test that moves the
// server address or alters the installation undoes that with a scope guard, which also runs when a
// failed check returns early.
class TestAdvancedPermissionDlg : public QObject
{
    Q_OBJECT

    applyfixture::Services m_services;
    // Where saveShot() writes its pictures; initTestCase() points it at a directory that exists by
    // then.
    QDir m_gallery;

    // The active document: protected by `companyId` (0 personal) when `protect`, with the
    // server's file id and the signed-in account's full rights.
    VHostDocument *openDocument(bool protect, qint64 companyId, qint64 fileId, int extraUsers = 0)
    {
        // The rights server knows the fixture's document; without a file id none it knows.
        const QString guid = fileId == -1 ? QStringLiteral("0c4e1f7a-2b3d-4c5e-8f90-a1b2c3d4e5f6")
                                          : QLatin1String(applyfixture::kPlan);
        // The dialog's constructor takes no document, so this has to run before a dialog is built:
        // the new document becomes the active one at the end. Each call makes a fresh document,
        // and nothing carries over from the one before.
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = core->newDocument();
        VHostDocumentData &data = doc->data();
        if (protect) {
            data.docGuid = guid;
            data.creatorId = 10001;
            data.creatorName = QStringLiteral("Alice Marsh");
            data.companyId = companyId;
            data.owner = VPrincipal{QStringLiteral("10001"), 2, 0xDF, QStringLiteral("Alice Marsh")};
            // The owner is also listed among the principals, as a separate copy and as the first
            // entry. openDocumentAs() relies on that position when it replaces the owner.
            data.principals.append(std::make_shared<VPrincipal>(*data.owner));
            data.rightsEnabled = true;
        }
        // These are added to unprotected documents too, which then hold entries but no owner. With
        // extraUsers at 2 the ids are 10002 and 10003, each with rights 0x01 and no name; a
        // protected document then has three principals, an unprotected one two.
        for (int i = 0; i < extraUsers; ++i)
            data.principals.append(
                std::make_shared<VPrincipal>(VPrincipal{QString::number(10002 + i), 2, 0x01, QString()}));
        data.fileId = fileId;
        core->setActiveDocument(doc);
        return doc;
    }

    // Alice's protected personal document; the signed-in account created it, or holds
    // `rights` on it (0: no entry of its own).
    VHostDocument *openDocumentAs(bool creator, unsigned int rights)
    {
        // Starts from a document that belongs to account 10001 and then rewrites or extends it.
        // The local data and the rights server are changed together, since the server's answer
        // decides what the account may do.
        VHostDocument *doc = openDocument(true, 0, 0);
        VHostDocumentData &data = doc->data();
        const QString me = VHostCore::instance()->account().userId;
        if (creator) {
            // Creator id, owner and first principal have to change together; otherwise the
            // document would name one creator and list another person as its owner.
            data.creatorId = me.toLongLong();
            data.owner = VPrincipal{me, 2, 0xDF, QString()};
            data.principals.first() = std::make_shared<VPrincipal>(*data.owner);
        } else if (rights != 0) {
            data.principals.append(std::make_shared<VPrincipal>(VPrincipal{me, 2, rights, QString()}));
        }
        // The rights server decides what the account may do on the document.
        if (!m_services.putServerRights(QLatin1String(applyfixture::kPlan), me, creator ? 0 : rights))
            return nullptr;
        // A null result means that the rights server did not take the rights, so a caller can
        // check the pointer before trusting what follows.
        return doc;
    }

    // The page of view leaves `rights` and accepts, without asking "saveDocRights" first.
    static void acceptFromPage(VxPermissionWebView *view, const QString &rights)
    {
        // The rights are JSON text that must arrive in the script as one string. Wrapping them in
        // a one-element array lets the JSON writer add the quotes and escapes; the compact form is
        // ["..."], so dropping one character at each end leaves a valid string literal.
        view->evaluateJavaScript(QStringLiteral("zelJsObject.setRetData(%1); zelJsObject.accept();")
                                     .arg(QString::fromUtf8(QJsonDocument(QJsonArray{rights}).toJson(QJsonDocument::Compact)).mid(1).chopped(1)));
    }

    // A dialog of the simple form whose personal list page has loaded from the server.
    bool waitForPersonalList(VxAdvancedPermissionDlg &dialog)
    {
        // The list view does not exist as soon as the constructor returns, so its pointer is
        // awaited first. The page then needs a longer time to load and to report that it sees the
        // bridge object. Scripts that use zelJsObject depend on this second wait.
        if (!QTest::qWaitFor([&] { return dialog.personalListView() != nullptr; }, 5000))
            return false;
        VxPersonalRightsWebView *view = dialog.personalListView();
        // The view is captured by value, so the loop keeps asking the page it began with. Running
        // out of time gives false and leaves the failure to the caller's QVERIFY.
        return QTest::qWaitFor([view] { return pageState(view).value(QStringLiteral("bridge")).toBool(); }, 15000);
    }

    // A personal account on its own protected document, the one-time hint already shown.
    bool prepareEditPages()
    {
        // Sign-in comes first, since without the account the rest has no meaning; false reports
        // that it failed.
        if (!m_services.signIn(QStringLiteral("petra.personal")))
            return false;
        openDocument(true, 0, 0);
        VxCorvaneSettings settings;
        // With the flag unset, promptShownNewPermissionDlg() opens a modal window, which would
        // hold up a test that has nothing ready to answer it.
        settings.setValue(QStringLiteral("shownNewPermissionDlg"), true);
        return true;
    }

    void saveShot(QWidget *widget, const QString &name)
    {
        // Text that does not fit its widget fails the test before a picture is written. A failing
        // QVERIFY2 returns from this helper alone, so the calling test runs on, although it is
        // already marked as failed.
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
        // Without the variable the pictures go below the current directory. A factor of 1.0 uses
        // gallery/advanced and 1.5 uses gallery/dpi-1.5/advanced, so runs at different factors do
        // not overwrite each other's files.
        const QString build = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::currentPath());
        const QString sub = VZELStyle::dpi() == 1.0 ? QStringLiteral("gallery/advanced")
                                                     : QStringLiteral("gallery/dpi-%1/advanced").arg(VZELStyle::dpi());
        m_gallery = QDir(build);
        // The path is created before cd(), which fails on a directory that does not exist.
        QVERIFY(m_gallery.mkpath(sub));
        QVERIFY(m_gallery.cd(sub));
    }

    // Qt Test calls this before every test function and again for every data row. Tests that need
    // the personal account sign in again themselves; the others count on the company account set
    // here.
    void init()
    {
        setOldPersonalPage(0);
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
        VxCorvaneInstance::instance()->setProperty(corvane::kInstanceOnlyAddPermissionProperty, false);
    }

    // The simple form needs both conditions at once: no enterprise address and the server's
    // personal page. The second row breaks one of them and the third row the other, and each alone
    // leads to the full form.
    void form_data()
    {
        QTest::addColumn<QString>("enterpriseUrl");
        QTest::addColumn<int>("oldPersonalPage");
        QTest::addColumn<bool>("simple");
        QTest::newRow("no address, server page") << QString() << 0 << true;
        QTest::newRow("no address, own pages") << QString() << 1 << false;
        QTest::newRow("address") << QStringLiteral("/webdlg/index.html") << 0 << false;
    }

    void form()
    {
        QFETCH(QString, enterpriseUrl);
        QFETCH(int, oldPersonalPage);
        QFETCH(bool, simple);
        // An unprotected document without a file id, so that only the address and the page setting
        // differ between the rows.
        openDocument(false, 0, -1);
        setOldPersonalPage(oldPersonalPage);
        VxAdvancedPermissionDlg dialog(nullptr, enterpriseUrl, QString(), 0, false, QString());
        QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(dialog.isSimpleForm(), simple);
        auto *stack = dialog.findChild<QStackedWidget *>(QStringLiteral("mainContentStackedWidget"));
        QVERIFY(stack);
        // Read straight after construction, with no turn of the event loop in between, so these
        // values are the ones the constructor leaves behind.
        QCOMPARE(stack->count(), 4);
        QCOMPARE(stack->currentIndex(), 3);
        VAdvancePermissionDlgTitle *title = dialog.titleBar();
        if (simple) {
            auto *label = title->findChild<QLabel *>(QStringLiteral("simpleTitleLabel"));
            QVERIFY(label);
            QCOMPARE(label->text(), QStringLiteral("Add Specify Person"));
            // The two heights use different units. The widget's own height is in pixels and
            // follows the display factor, while titleHeight() reports the design length of 76
            // whatever the factor is.
            QCOMPARE(title->height(), scaled(76));
            QCOMPARE(dialog.titleHeight(), 76);
        } else {
            QCOMPARE(title->title(), QStringLiteral("Document Permission"));
            QCOMPARE(title->maximumHeight(), scaled(32));
            // Equal minimum and maximum sizes are what fixes the size of the full form; checking
            // one of them alone would let a resizable window pass.
            QCOMPARE(dialog.minimumSize(), scaledSize(950, 548));
            QCOMPARE(dialog.maximumSize(), scaledSize(950, 548));
        }
    }

    // The account, the protection, the file id and the principal flag choose the width; the height
    // stays 634. Petra's account gets 425 where no principals are to be shown, and 1002 for the
    // same document once the flag is set. The last two rows combine a protected document with file
    // ids for which no fixed size is expected. All sizes are design lengths.
    void simpleFormSize_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("protect");
        QTest::addColumn<qint64>("fileId");
        QTest::addColumn<bool>("hasPrincipal");
        QTest::addColumn<QSize>("size"); // invalid: not fixed
        QTest::newRow("unprotected, personal") << "petra.personal" << false << qint64(-1) << false << QSize(425, 634);
        QTest::newRow("unprotected, company") << "alice.owner" << false << qint64(-1) << false << QSize(1054, 634);
        QTest::newRow("protected, company, file id") << "alice.owner" << true << qint64(77) << false
                                                     << QSize(1054, 634);
        QTest::newRow("protected, company, id 0") << "alice.owner" << true << qint64(0) << false << QSize(1002, 634);
        QTest::newRow("protected, personal, id 0, principals")
            << "petra.personal" << true << qint64(0) << true << QSize(1002, 634);
        QTest::newRow("protected, personal, id 0") << "petra.personal" << true << qint64(0) << false
                                                   << QSize(425, 634);
        QTest::newRow("protected, company, no id") << "alice.owner" << true << qint64(-1) << false << QSize();
        QTest::newRow("protected, personal, file id") << "petra.personal" << true << qint64(77) << false << QSize();
    }

    void simpleFormSize()
    {
        QFETCH(QString, account);
        QFETCH(bool, protect);
        QFETCH(qint64, fileId);
        QFETCH(bool, hasPrincipal);
        QFETCH(QSize, size);
        QVERIFY(m_services.signIn(account));
        // The document's company id is 0 in every row, so "company" and "personal" in the row
        // names come from the signed-in account alone.
        openDocument(protect, 0, fileId);
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, hasPrincipal, QString());
        QVERIFY(dialog.isSimpleForm());
        // QSize() is -1 by -1 and therefore invalid, which marks the rows without a fixed size.
        // For them the maximum must still be Qt's default, QWIDGETSIZE_MAX.
        if (size.isValid()) {
            QCOMPARE(dialog.minimumSize(), scaledSize(size.width(), size.height()));
            QCOMPARE(dialog.maximumSize(), scaledSize(size.width(), size.height()));
        } else {
            QCOMPARE(dialog.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        }
    }

    void setWindowSizeScalesAndCentres()
    {
        openDocument(false, 0, -1);
        VxAdvancedPermissionDlg dialog(nullptr, QStringLiteral("/webdlg/index.html"), QString(), 0, false, QString());
        // The arguments are design lengths. The dialog scales them and fixes itself at the result,
        // so the size given by the constructor no longer holds.
        dialog.setWindowSize(425, 634);
        QCOMPARE(dialog.size(), scaledSize(425, 634));
        QCOMPARE(dialog.maximumSize(), scaledSize(425, 634));
        dialog.addInspector(new QWidget);
        // The 400 for the inspector is added after scaling and does not follow the display factor:
        // at a factor of 1 the height goes from 634 to 1034. The dialog must grow past the maximum
        // that was checked just before.
        QCOMPARE(dialog.height(), scaled(634) + 400);
    }

    // The page accepts: the result map and exec() follow the rights comparison.
    void accept_data()
    {
        // Each text is compared with kTwoPersons. The first row turns operation 2 of person 10002
        // into 4 and the second drops person 10003; both count as a change and give 1. The same
        // text again gives 0.
        QTest::addColumn<QString>("returned");
        QTest::addColumn<int>("code");
        QTest::newRow("one operation id changed")
            << QStringLiteral("{\"docrights\":[{\"principalid\":10002,\"operationids\":[1,4]},"
                              "{\"principalid\":10003,\"operationids\":[3]}]}")
            << 1;
        QTest::newRow("a person removed") << QStringLiteral("{\"docrights\":[{\"principalid\":10002,\"operationids\":[1,2]}]}")
                                          << 1;
        QTest::newRow("unchanged") << kTwoPersons << 0;
    }

    void accept()
    {
        QFETCH(QString, returned);
        QFETCH(int, code);
        QVERIFY(m_services.signIn(QStringLiteral("petra.personal")));
        // The account is made the creator, so the rights check lets the page accept, and the exit
        // code depends on the comparison alone.
        openDocumentAs(true, 0);
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QString());
        QVERIFY(waitForPersonalList(dialog));
        QCOMPARE(dialog.currentPage(), Page::PersonalList);
        VxPersonalRightsWebView *view = dialog.personalListView();
        // The order inside the script matters: the loaded rights are announced first as the basis
        // of the comparison, then the returned rights and the edit rights are stored, and accept()
        // reads all of them last.
        const QString script = QStringLiteral("zelJsObject.execCommand('notifyLoadedDocRights', %1);"
                                              "zelJsObject.setRetData(%2);"
                                              "zelJsObject.setRetEditRightData('{\"edit\":1}');"
                                              "zelJsObject.accept();");
        // exec() blocks, so the script is queued beforehand and runs once the dialog's own event
        // loop has started.
        QTimer::singleShot(0, &dialog, [&] {
            // The indented JSON form starts with a bracket and ends with a bracket and a line
            // break, hence one character off the front and two off the end; the white space left
            // over does no harm in a script. Both texts go into a single arg() call, which fills
            // the two places in one pass, so a percent sign in the first text cannot be taken for
            // the second place.
            view->evaluateJavaScript(script.arg(QString::fromUtf8(QJsonDocument(QJsonArray{kTwoPersons}).toJson()).mid(1).chopped(2),
                                                QString::fromUtf8(QJsonDocument(QJsonArray{returned}).toJson()).mid(1).chopped(2)));
            // If the script leaves the dialog open, exec() would not return. Rejecting ends it
            // with code 0 and an empty result, so a row that expects 1 fails instead of hanging.
            if (dialog.isVisible())
                dialog.reject();
        });
        QCOMPARE(dialog.exec(), code);
        const QMap<QString, QVariant> result = dialog.getResult();
        if (code == 0) {
            QVERIFY(result.isEmpty());
            return;
        }
        // The type is checked apart from the value, because toLongLong() would also convert an int
        // or a string and hide that the id had been stored in a different type.
        QCOMPARE(result.value(QStringLiteral("companyId")).userType(), qMetaTypeId<qint64>());
        QCOMPARE(result.value(QStringLiteral("companyId")).toLongLong(), qint64(0));
        QCOMPARE(result.value(QStringLiteral("docRights")).toString(), returned);
        QCOMPARE(result.value(QStringLiteral("docEditRights")).toString(), QStringLiteral("{\"edit\":1}"));
    }

    // accept() without the calling view reads the list view of the current role.
    void acceptWithoutViewReadsCurrentRole()
    {
        QVERIFY(m_services.signIn(QStringLiteral("petra.personal")));
        openDocumentAs(true, 0);
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QString());
        QVERIFY(waitForPersonalList(dialog));
        // The rights are stored directly on the bridge object and accept() is called from C++, so
        // no page names itself as the caller. The account is in its personal role, which makes the
        // personal list the place to read from.
        dialog.personalListView()->personalJsObject()->setRetData(kTwoPersons);
        dialog.accept();
        QCOMPARE(dialog.result(), 1);
        QCOMPARE(dialog.getResult().value(QStringLiteral("docRights")).toString(), kTwoPersons);
    }

    // A page that accepts without asking "saveDocRights": the result reaches the opener only
    // for an account that may manage the document's rights.
    void acceptNeedsTheManageRight_data()
    {
        // Bit 0x40 makes the difference. 0x41 is the reader's 0x01 with that bit added and is
        // accepted; 0x9F is the owner's 0xDF with just that bit taken away and is refused, however
        // many other rights remain. The creator passes with no rights entry sent to the server.
        QTest::addColumn<bool>("creator");
        QTest::addColumn<unsigned int>("rights");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("creator") << true << 0u << true;
        QTest::newRow("manage right") << false << 0x41u << true;
        QTest::newRow("full control without manage") << false << 0x9Fu << false;
        QTest::newRow("reader") << false << 0x01u << false;
        QTest::newRow("no entry") << false << 0u << false;
    }

    void acceptNeedsTheManageRight()
    {
        QFETCH(bool, creator);
        QFETCH(unsigned int, rights);
        QFETCH(bool, accepted);
        QVERIFY(m_services.signIn(QStringLiteral("petra.personal")));
        // Checks the returned pointer: had the server not stored the rights, the rows would test
        // some other permission than the one they name.
        QVERIFY(openDocumentAs(creator, rights));
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QString());
        // The dialog has to be on screen first, because the test tells acceptance from refusal by
        // whether the window has closed.
        dialog.show();
        QVERIFY(waitForPersonalList(dialog));
        acceptFromPage(dialog.personalListView(), kTwoPersons);
        // A refused accept leaves the dialog open with an empty result, so the user can still
        // cancel it. An accepted one closes it and carries the text exactly as the page left it.
        QCOMPARE(dialog.isVisible(), !accepted);
        QCOMPARE(dialog.getResult().value(QStringLiteral("docRights")).toString(), accepted ? kTwoPersons : QString());
        if (!accepted)
            QVERIFY(dialog.getResult().isEmpty());
        dialog.reject();
    }

    // Whichever page confirms, the rights come from the list page of the title bar's role:
    // a hidden page of the other role hands nothing over under this role's id.
    void acceptReadsTheTitleBarRole_data()
    {
        // Both directions are covered, because each role has a list page of its own and either one
        // can be the hidden one.
        QTest::addColumn<bool>("fromCompany");
        QTest::newRow("company page after the switch to personal") << true;
        QTest::newRow("personal page after the switch to a company") << false;
    }

    void acceptReadsTheTitleBarRole()
    {
        QFETCH(bool, fromCompany);
        QVERIFY(m_services.signIn(QStringLiteral("petra.personal")));
        openDocumentAs(true, 0);
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QString());
        dialog.show();
        QVERIFY(waitForPersonalList(dialog));
        // Both rows go to company 5001 first, so that both list pages exist and are loaded. The
        // company row then goes back to role 0, which hides the company page but keeps its view.
        dialog.titleBar()->requestUpdateControl(5001);
        QTRY_COMPARE(dialog.currentPage(), Page::CompanyList);
        QTRY_VERIFY(dialog.enterpriseListView()
                    && pageState(dialog.enterpriseListView()).value(QStringLiteral("bridge")).toBool());
        if (fromCompany) {
            dialog.titleBar()->requestUpdateControl(0);
            QTRY_COMPARE(dialog.currentPage(), Page::PersonalList);
        }
        // The cast gives both branches the common base type; the two list views are of different
        // classes.
        VxPermissionWebView *hidden =
            fromCompany ? static_cast<VxPermissionWebView *>(dialog.enterpriseListView()) : dialog.personalListView();
        QVERIFY(!hidden->isVisible());
        // Person 20003 appears in no other test data here, so finding this text in the result
        // could only mean that the hidden page had supplied it.
        const QString own = QStringLiteral("{\"docrights\":[{\"principalid\":20003,\"operationids\":[3]}]}");
        acceptFromPage(hidden, own);
        QVERIFY2(dialog.getResult().value(QStringLiteral("docRights")).toString() != own,
                 qPrintable(dialog.getResult().value(QStringLiteral("companyId")).toString()));
        // Two outcomes are accepted: an empty result, or one filled from the visible role's page.
        // In the second case the id must belong to that role as well, 0 for personal and 5001 for
        // the company.
        if (!dialog.getResult().isEmpty())
            QCOMPARE(dialog.getResult().value(QStringLiteral("companyId")).toLongLong(), fromCompany ? 0 : 5001);
        dialog.reject();
    }

    // An edit request whose task id is not decimal could not be answered on its list page:
    // it is refused at once, and no edit page opens.
    void editRequestsWithOtherTaskIdsAreRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("taskId");
        QTest::addColumn<bool>("refused");
        // Two commands with three task ids each give six rows. The id of the second row begins
        // with a digit and goes on with other characters, so the whole id has to be decimal, not
        // just its start. "12" is the counterpart that must open the edit page.
        for (const QString &command : {QStringLiteral("addRemoveUserOrGroup"), QStringLiteral("activeTargetselectorTab")}) {
            QTest::newRow(qPrintable(command + QStringLiteral(" t-1"))) << command << QStringLiteral("t-1") << true;
            QTest::newRow(qPrintable(command + QStringLiteral(" quote"))) << command << QStringLiteral("1\");x(\"") << true;
            QTest::newRow(qPrintable(command + QStringLiteral(" 12"))) << command << QStringLiteral("12") << false;
        }
    }

    void editRequestsWithOtherTaskIdsAreRefused()
    {
        QFETCH(QString, command);
        QFETCH(QString, taskId);
        QFETCH(bool, refused);
        QVERIFY(prepareEditPages());
        // The two commands belong to different roles: addRemoveUserOrGroup is tried from the
        // personal list, activeTargetselectorTab from the list of company 5001.
        const bool company = command == QLatin1String("activeTargetselectorTab");
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QString());
        QVERIFY(waitForPersonalList(dialog));
        if (company) {
            dialog.titleBar()->requestUpdateControl(5001);
            QTRY_COMPARE(dialog.currentPage(), Page::CompanyList);
        }
        const QString data = company ? QStringLiteral("{\"Url\":\"/webdlg/rightlist.html\"}") : QStringLiteral("{}");
        // "data" is JSON text inside a JSON object, so it is encoded twice. Building the request
        // with QJsonObject also escapes the quotes in the odd task id, so that the request itself
        // stays well-formed and the refusal is due to the id.
        const QString request =
            QString::fromUtf8(QJsonDocument(QJsonObject{{"data", data}, {"taskid", taskId}}).toJson(QJsonDocument::Compact));
        // The answer tells the cases apart: false means refused, while an invalid QVariant means
        // that the request was taken and will be answered later through its task id.
        const QVariant answer = dialog.execCommand(command, request);
        const Page edit = company ? Page::CompanyEdit : Page::PersonalEdit;
        if (refused) {
            QCOMPARE(answer, QVariant(false));
            // An edit page opens some time after the command has returned, as the QTRY in the
            // other branch allows for. Without this pause the check could run before a wrongly
            // opened page had appeared.
            QTest::qWait(50);
            QVERIFY(dialog.currentPage() != edit);
        } else {
            QVERIFY(!answer.isValid());
            QTRY_COMPARE(dialog.currentPage(), edit);
        }
    }

    // The exported WeChat entry sends its record with the type as text, -1 as well.
    void wechatEntryRecordsItsType_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("-1") << -1;
        QTest::newRow("0") << 0;
        QTest::newRow("2") << 2;
    }

    void wechatEntryRecordsItsType()
    {
        QFETCH(int, type);
        // The usage log goes on across tests, so the test notes its length first and compares just
        // the records added afterwards. For type -1 the expected record is "72,-1".
        const int before = usageCount();
        showWechatPermissionDlg(type);
        QTRY_COMPARE(usageSince(before), QStringList{QStringLiteral("72,%1").arg(type)});
    }

    void closeFromTitleBar()
    {
        QVERIFY(m_services.signIn(QStringLiteral("petra.personal")));
        openDocument(true, 0, 0);
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QString());
        dialog.show();
        QVERIFY(waitForPersonalList(dialog));
        // The view is kept because its page is questioned after the close. The dialog lives on the
        // stack, so closing hides it but destroys neither it nor its views.
        VxPersonalRightsWebView *view = dialog.personalListView();
        const int before = usageCount();
        QVERIFY(dialog.onTitleButtonClose());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        QVERIFY(dialog.getResult().isEmpty());
        // Closing from the title bar tells the page exactly once, and unlike a plain reject() it
        // also leaves a usage record. The record is awaited, since it need not be there when the
        // call returns.
        QCOMPARE(notifiedEvents(view), QStringList{QStringLiteral("ClosePermissionDlg")});
        QTRY_COMPARE(usageSince(before), QStringList{QStringLiteral("8,22")});
    }

    void rejectNotifiesWithoutUsage()
    {
        QVERIFY(m_services.signIn(QStringLiteral("petra.personal")));
        openDocument(true, 0, 0);
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QString());
        dialog.show();
        QVERIFY(waitForPersonalList(dialog));
        const int before = usageCount();
        // The counterpart of the title bar's close: the page hears of the end in the same way, but
        // no usage record is added.
        dialog.reject();
        QCOMPARE(notifiedEvents(dialog.personalListView()), QStringList{QStringLiteral("ClosePermissionDlg")});
        QVERIFY(usageSince(before).isEmpty());
        QCOMPARE(dialog.result(), 0);
    }

    // The personal edit page opens for a task and answers it on the list page.
    void editPageAnswersTask()
    {
        QVERIFY(prepareEditPages());
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QString());
        QVERIFY(waitForPersonalList(dialog));
        VxPersonalRightsWebView *list = dialog.personalListView();
        // The page sends the request itself, through the bridge, with task id 41. Its "data"
        // member is a string and not an object; that string becomes the parameter text of the edit
        // page, unchanged.
        list->evaluateJavaScript(QStringLiteral(
            "zelJsObject.execCommand('addRemoveUserOrGroup', JSON.stringify({data: '{\"who\":1}', taskid: '41'}))"));
        QTRY_COMPARE(dialog.currentPage(), Page::PersonalEdit);
        QVERIFY(dialog.personalEditView());
        QCOMPARE(dialog.personalEditView()->personalJsObject()->getParamData().toString(), QStringLiteral("{\"who\":1}"));
        // Stands in for the edit page's confirmation. The dialog has kept the task id, returns to
        // the list page and hands it the text, and the page files the text under "41".
        dialog.execCommand(QStringLiteral("applyPermissionEdit"), QStringLiteral("{\"picked\":[7]}"));
        QTRY_COMPARE(dialog.currentPage(), Page::PersonalList);
        QTRY_COMPARE(pageState(list).value(QStringLiteral("answers")).toObject().value(QStringLiteral("41")).toString(),
                     QStringLiteral("{\"picked\":[7]}"));
    }

    // A company edit request whose "Url" names another host is ignored.
    void companyEditPageStaysOnServer()
    {
        openDocument(true, 5001, 77);
        VxAdvancedPermissionDlg dialog(nullptr, QStringLiteral("/webdlg/index.html"), QString(), 0, false, QString());
        QTRY_COMPARE(dialog.currentPage(), Page::CompanyList);
        // A Url that begins with @, put straight after the server's host, would turn that host
        // into the user part of the address and make the text behind the @ the host. The list page
        // must stay, and no edit view may have been created.
        dialog.showEntPermissionEditPage(QStringLiteral("{\"data\":\"{\\\"Url\\\":\\\"@evil.example/x\\\"}\",\"taskid\":\"5\"}"));
        QCOMPARE(dialog.currentPage(), Page::CompanyList);
        QVERIFY(!dialog.enterpriseEditView());
        // The same task id with a plain path is taken, which shows that the first request was
        // ignored because of its Url.
        dialog.showEntPermissionEditPage(QStringLiteral("{\"data\":\"{\\\"Url\\\":\\\"/webdlg/rightlist.html\\\"}\",\"taskid\":\"5\"}"));
        QCOMPARE(dialog.currentPage(), Page::CompanyEdit);
        QVERIFY(dialog.enterpriseEditView());
        QVERIFY(dialog.enterpriseEditView()->url().startsWith(m_services.process().baseUrl()));
    }

    // Protected rows name the document and its creator's id, unprotected ones carry the role list
    // instead. The creator's name appears with the dialog's own pages, and the document's rights
    // in the only-add row. In the last row both a tab name and a last position are given, and the
    // tab name wins.
    void personalParameters_data()
    {
        QTest::addColumn<bool>("protect");
        QTest::addColumn<bool>("onlyAdd");
        QTest::addColumn<int>("oldPersonalPage");
        QTest::addColumn<QString>("tabName");
        QTest::addColumn<QString>("lastPosition");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QString>("expectedPosition");
        QTest::newRow("protected, server page") << true << false << 0 << QString() << QStringLiteral("account")
                                                << QStringList{"docguid", "FileCreatorId"}
                                                << QStringList{"FileCreator", "RoleList", "docrights"}
                                                << QStringLiteral("account");
        QTest::newRow("protected, own pages") << true << false << 1 << QString() << QString()
                                              << QStringList{"docguid", "FileCreatorId", "FileCreator"}
                                              << QStringList{"RoleList"} << QString();
        QTest::newRow("unprotected, only-add with entries")
            << false << true << 0 << QString() << QString() << QStringList{"docrights", "RoleList"}
            << QStringList{"docguid", "FileCreatorId"} << QString();
        QTest::newRow("unprotected, absent creator") << false << false << 0 << QString() << QString()
                                                     << QStringList{"RoleList"}
                                                     << QStringList{"docguid", "FileCreatorId", "FileCreator"}
                                                     << QString();
        QTest::newRow("tab name over last position")
            << true << false << 0 << QStringLiteral("wechat") << QStringLiteral("account") << QStringList{}
            << QStringList{} << QStringLiteral("wechat");
    }

    void personalParameters()
    {
        QFETCH(bool, protect);
        QFETCH(bool, onlyAdd);
        QFETCH(int, oldPersonalPage);
        QFETCH(QString, tabName);
        QFETCH(QString, lastPosition);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QFETCH(QString, expectedPosition);
        // Two further users are added in every row, so the only-add row has entries to show even
        // though its document is unprotected.
        openDocument(protect, 5001, 77, 2);
        setOldPersonalPage(oldPersonalPage);
        VxCorvaneInstance::instance()->setProperty(corvane::kInstanceOnlyAddPermissionProperty, onlyAdd);
        VxAdvancedPermissionDlg dialog(nullptr, QString(), tabName, 0, false, lastPosition);
        QString server;
        const QJsonObject text = parseObject(dialog.personalPageParamText(&server));
        // The server address comes back through the out parameter as well as inside the text; the
        // check of "CorvaneServer" further down makes sure that the two agree.
        QCOMPARE(server, m_services.process().baseUrl());
        for (const QString &member : present)
            QVERIFY2(text.contains(member), qPrintable(member));
        for (const QString &member : absent)
            QVERIFY2(!text.contains(member), qPrintable(member));
        QCOMPARE(text.value(QStringLiteral("LastPosition")).toString(), expectedPosition);
        QCOMPARE(text.value(QStringLiteral("OnlyAddPermission")).toBool(), onlyAdd);
        QCOMPARE(text.value(QStringLiteral("clientApiVersion")).toInt(), 2);
        QCOMPARE(text.value(QStringLiteral("CorvaneServer")).toString(), server);
        // A company account has principals to show.
        QCOMPARE(text.value(QStringLiteral("HasPrincipal")).toBool(), true);
        const QJsonObject user = text.value(QStringLiteral("userinfo")).toObject();
        QCOMPARE(user.value(QStringLiteral("principalid")).toString(), QStringLiteral("10001"));
        QCOMPARE(user.value(QStringLiteral("principaltype")).toInt(), 2);
        if (protect)
            QCOMPARE(text.value(QStringLiteral("FileCreatorId")).toString(), QStringLiteral("10001"));
        // The row with rights has an unprotected document, which holds the two added users and no
        // owner entry, hence 2 and not 3.
        if (text.contains(QStringLiteral("docrights")))
            QCOMPARE(text.value(QStringLiteral("docrights")).toArray().size(), 2);
        if (text.contains(QStringLiteral("RoleList"))) {
            const QJsonArray roles = text.value(QStringLiteral("RoleList")).toArray();
            QVERIFY(!roles.isEmpty());
            // The personal role, with id 0, comes first; company roles would follow it.
            QCOMPARE(roles.first().toObject().value(QStringLiteral("Id")).toInt(), 0);
        }
    }

    // The compact dialog's specify road runs the advanced dialog and protects the document
    // with the principals its page accepted.
    void compactDialogAppliesAcceptedRights()
    {
        QVERIFY(m_services.signIn(QStringLiteral("petra.personal")));
        VHostCore *core = VHostCore::instance();
        const QString path = vrt::dirs::root() + QStringLiteral("/named.docx");
        VHostDocument *doc = core->newDocument(path, vformat::ZelOpenXml);
        // The document is saved under its path before the dialog is used, so the protection is
        // applied to a document that has a file of its own.
        QVERIFY(SUCCEEDED(core->saveAs(doc, path, vformat::ZelOpenXml)));
        core->setActiveDocument(doc);
        VxCorvaneSettings settings;
        settings.setValue(QStringLiteral("shownNewPermissionDlg"), true);
        const QString chosen =
            QStringLiteral("{\"docrights\":[{\"principalid\":10002,\"principaltype\":2,\"operationids\":[1]}]}");
        ModalAnswerer answerer;
        answerer.setDialogName(QStringLiteral("DlgAdvancedPermission"));
        // onGrantBtn() runs the advanced dialog modally and does not return before that ends, so
        // the answer is registered beforehand. The callback waits for the page, leaves the chosen
        // rights on the bridge object and accepts through it, as a page would.
        answerer.run([&](QWidget *widget) {
            auto *dialog = qobject_cast<VxAdvancedPermissionDlg *>(widget);
            QVERIFY(dialog);
            QVERIFY(waitForPersonalList(*dialog));
            dialog->personalListView()->personalJsObject()->setRetData(chosen);
            dialog->personalListView()->personalJsObject()->accept();
        });
        VxZelCorvaneDlgV3 compact;
        compact.onGrantBtn();
        // Checked first, because a dialog that did not open or was not answered would otherwise
        // show up as nothing more than an unprotected document.
        QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
        QVERIFY(doc->data().isProtected());
        QStringList ids;
        for (const VPrincipalPtr &principal : doc->data().principals)
            ids << principal->id;
        // The test asks whether 10002 is among the principals, not whether the list is equal, as
        // the document may also name the account that protected it.
        QVERIFY2(ids.contains(QStringLiteral("10002")), qPrintable(ids.join(',')));
    }

    // The company text, with the rights server reachable (the services) and not (an address
    // where nothing listens): offline it carries the document's own rights and creator.
    void enterpriseParameters_data()
    {
        // The first and last rows use the same protected document and differ in the server alone.
        // Offline the text carries "operationIds" and the stored creator name; online both are
        // left out.
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<bool>("protect");
        QTest::addColumn<bool>("onlyAdd");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QString>("creator");
        QTest::newRow("protected") << false << true << false << QStringList{"docguid", "FileCreatorId", "operationIds"}
                                   << QStringList{"RoleList", "docrights"} << QStringLiteral("Alice Marsh");
        QTest::newRow("unprotected, only-add") << false << false << true << QStringList{"RoleList", "docrights"}
                                               << QStringList{"docguid", "FileCreatorId"} << QString();
        QTest::newRow("unprotected") << false << false << false << QStringList{"RoleList"}
                                     << QStringList{"docguid", "docrights", "FileCreatorId"} << QString();
        // Online the page asks the server: neither the document's rights nor its stored creator.
        QTest::newRow("protected, reachable") << true << true << false << QStringList{"docguid", "FileCreatorId"}
                                              << QStringList{"RoleList", "docrights", "operationIds", "FileCreator"}
                                              << QString();
    }

    void enterpriseParameters()
    {
        QFETCH(bool, reachable);
        QFETCH(bool, protect);
        QFETCH(bool, onlyAdd);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QFETCH(QString, creator);
        LoopbackAddress refusing(LoopbackAddress::Mode::Refusing);
        QVERIFY(refusing.isValid());
        const QString address = reachable ? m_services.process().baseUrl() : refusing.url();
        // The address has to be set before the dialog is built. The guard below puts the services'
        // address back on every way out, or later tests would talk to a port that refuses them.
        // The dialog is declared after the guard and so is destroyed before the address changes
        // back.
        SecDocServerHelper::setDomain(address);
        auto restore = qScopeGuard([this] { SecDocServerHelper::setDomain(m_services.process().baseUrl()); });
        openDocument(protect, 5001, 77, 2);
        VxCorvaneInstance::instance()->setProperty(corvane::kInstanceOnlyAddPermissionProperty, onlyAdd);
        VxAdvancedPermissionDlg dialog(nullptr, QStringLiteral("/webdlg/index.html"), QString(), 0, false,
                                       QStringLiteral("account"));
        // A company id beyond 32 bits stays whole.
        const qint64 big = Q_INT64_C(4294967297);
        // The company is put into the title's own map first, so that the id can be chosen without
        // the server knowing it. 4294967297 is 2^32 + 1 and would shrink to 1 in 32 bits.
        dialog.titleBar()->companies().insert(big, QStringLiteral("Far Company"));
        dialog.titleBar()->requestUpdateControl(big);
        QString server;
        bool offline = false;
        const QString raw = dialog.enterprisePageParamText(&server, &offline);
        const QJsonObject text = parseObject(raw);
        QCOMPARE(offline, !reachable);
        // Offline, the creator is the name stored in the document.
        QCOMPARE(text.value(QStringLiteral("FileCreator")).toString(), creator);
        QCOMPARE(server, address);
        for (const QString &member : present)
            QVERIFY2(text.contains(member), qPrintable(member));
        for (const QString &member : absent)
            QVERIFY2(!text.contains(member), qPrintable(member));
        // Searched in the raw text, since a parsed value would not show whether the id had been
        // written as a whole number, in exponent form or as a string.
        QVERIFY2(raw.contains(QStringLiteral("\"CompanyId\":4294967297")), qPrintable(raw));
        QCOMPARE(text.value(QStringLiteral("HasPrincipal")).toBool(), true);
        QCOMPARE(text.value(QStringLiteral("HasTargetselectorTab")).toBool(), true);
        QCOMPARE(text.value(QStringLiteral("LastPosition")).toString(), QStringLiteral("account"));
        if (text.contains(QStringLiteral("RoleList")))
            QVERIFY2(raw.contains(QStringLiteral("{\"Id\":4294967297,\"Name\":\"Far Company\"}")), qPrintable(raw));
    }

    // "OfflineEnabled" of the company text is the host's answer, by its installation and its
    // offline policy.
    // The dialog loads its page without waiting for the title's company list; the list,
    // when it lands, fills the title and the roles the page reads.
    void pageLoadsBeforeTheCompanyList()
    {
        openDocument(false, 0, -1);
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QString());
        VAdvancePermissionDlgTitle *title = dialog.titleBar();
        // The list is held back until the page has loaded.
        QSemaphore release;
        // The replacement fetch runs on a pool thread and waits there for the semaphore, which
        // keeps the list back for as long as the test wants. The limit of 15 seconds lets the
        // thread end by itself if the release does not come; the map then stays empty.
        title->companyListRefresher().setFetch([&release](QMap<qint64, QString> *out) {
            if (release.tryAcquire(1, 15000))
                *out = {{5001, QStringLiteral("Corvane Test Company")}, {5002, QStringLiteral("Corvane Partner Ltd")}};
        });
        // The fetch uses the semaphore by reference, so its thread has to be finished before the
        // semaphore goes. The guard is declared later and therefore runs first: it lets the thread
        // go on and waits for it. After a normal run the extra permit is simply left over.
        auto releaseOnExit = qScopeGuard([&release] {
            release.release();
            QThreadPool::globalInstance()->waitForDone();
        });
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.enterpriseListView(), 5000);
        // Together with the wait above, this proves the order: the company view exists while the
        // list is still being fetched.
        QVERIFY(title->companyListRefresher().isFetching());
        QCOMPARE(title->currentCompanyId(), 5001);
        // Reads the page's parameter text anew on each call. The same lambda can thus show the
        // roles before and after the list arrives, without the page being loaded again.
        const auto roleIds = [&dialog] {
            QList<qint64> ids;
            const QJsonObject params =
                parseObject(dialog.enterpriseListView()->jsObject()->getParamData().toString());
            for (const QJsonValue &role : params.value(QStringLiteral("RoleList")).toArray())
                ids << qint64(role.toObject().value(QStringLiteral("Id")).toDouble());
            return ids;
        };
        QCOMPARE(roleIds(), QList<qint64>{0});
        release.release();
        QTRY_VERIFY_WITH_TIMEOUT(!title->companyListRefresher().isFetching(), 15000);
        // The companies come from a QMap, which is ordered by key, so 5001 precedes 5002, and the
        // personal role stays in front.
        QCOMPARE(roleIds(), (QList<qint64>{0, 5001, 5002}));
        QCOMPARE(title->findChild<QLabel *>(QStringLiteral("nameLabel"))->text(), QStringLiteral("Corvane Test Company"));
    }

    // Both conditions have to hold: the account's policy must allow offline use, and the
    // installation must not switch it off. The third row has the policy on and is still refused by
    // the installation's "0".
    void enterpriseOfflineEnabled_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<QString>("installation");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no offline policy") << 0 << QString() << false;
        QTest::newRow("offline policy") << 1 << QString() << true;
        QTest::newRow("policy, installation without offline documents") << 1 << "0" << false;
    }

    void enterpriseOfflineEnabled()
    {
        QFETCH(int, policy);
        QFETCH(QString, installation);
        QFETCH(bool, enabled);
        // Policy and installation are set before the dialog is built, and the guard resets both,
        // because they belong to the process and the installation and not to this test.
        tlv::testing::setOfflinePolicy(policy);
        QVERIFY(setInstallationString(QStringLiteral("Security/OfflineSecDoc"), installation));
        auto restore = qScopeGuard([] {
            tlv::testing::setOfflinePolicy(0);
            setInstallationString(QStringLiteral("Security/OfflineSecDoc"), QString());
        });
        openDocument(true, 5001, 77, 2);
        VxAdvancedPermissionDlg dialog(nullptr, QStringLiteral("/webdlg/index.html"), QString(), 0, false, QString());
        QString server;
        bool offline = false;
        const QJsonObject text = parseObject(dialog.enterprisePageParamText(&server, &offline));
        // toBool() gives false for an absent member as well, so without this check the two rows
        // that expect false would pass even if the text lacked it.
        QVERIFY(text.value(QStringLiteral("OfflineEnabled")).isBool());
        QCOMPARE(text.value(QStringLiteral("OfflineEnabled")).toBool(), enabled);
    }

    // The company page names the signed-in account by its nickname in the document's company,
    // from /api/v1/user/info; a nickname in another form (an object) gives the account's own name.
    void companyNicknameInEveryForm_data()
    {
        QTest::addColumn<QJsonArray>("forms");
        QTest::addColumn<QString>("title");
        QTest::newRow("as sent") << QJsonArray() << QStringLiteral("Alice M. (Partner Ltd)");
        QTest::newRow("nickname an object") << QJsonArray{"object_nickname"} << QStringLiteral("Alice Marsh");
    }

    void companyNicknameInEveryForm()
    {
        QFETCH(QJsonArray, forms);
        QFETCH(QString, title);
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
        // Company 5002 is used because the nickname there differs from the account's own name, so
        // the title shows which of the two was taken.
        openDocument(true, 5002, 77);
        if (!forms.isEmpty())
            QVERIFY(m_services.process().addFault(
                QJsonObject{{"path", "/api/v1/user/info"}, {"forms", forms}, {"count", -1}}));
        // Every answer of the row in its form: the page's parameters are also written when the
        // company list arrives.
        const auto reset = qScopeGuard([this] { QVERIFY(m_services.process().resetControl()); });
        VxAdvancedPermissionDlg dialog(nullptr, QStringLiteral("/webdlg/index.html"), QString(), 0, false,
                                       QStringLiteral("account"));
        // The title needs a moment to move to the document's company. Asking for the parameters
        // earlier could give the name for another company.
        QTRY_COMPARE(dialog.titleBar()->currentCompanyId(), qint64(5002));
        QString server;
        bool offline = false;
        const QJsonObject text = parseObject(dialog.enterprisePageParamText(&server, &offline));
        QCOMPARE(text.value(QStringLiteral("userinfo")).toObject().value(QStringLiteral("principaltitle")).toString(),
                 title);
    }

    // On an intranet the company page names the creator from the rights server's creator
    // answer; one in another form (its "data" as text, a nickname that is an object) names
    // nobody, and nothing throws. Each row asks about a creator of its own: names are cached.
    void enterpriseCreatorInEveryForm_data()
    {
        QTest::addColumn<qint64>("creatorId");
        QTest::addColumn<QJsonArray>("forms");
        QTest::addColumn<QString>("creator"); // empty: "FileCreator" is left out
        QTest::newRow("as sent") << qint64(10003) << QJsonArray() << QStringLiteral("Chen Falk");
        QTest::newRow("data as text") << qint64(10004) << QJsonArray{"text_data"} << QString();
        QTest::newRow("nickname an object") << qint64(10005) << QJsonArray{"object_nickname"} << QString();
    }

    void enterpriseCreatorInEveryForm()
    {
        QFETCH(qint64, creatorId);
        QFETCH(QJsonArray, forms);
        QFETCH(QString, creator);
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
        // The setting is written with sync() before the dialog is built, so that the file already
        // holds it when the host reads it. The guard opens the file anew to remove the key, again
        // with sync().
        QSettings install(vrt::auth::installationFile(), QSettings::IniFormat);
        install.setValue(QStringLiteral("support/IntranetVersion"), QStringLiteral("true"));
        install.sync();
        setOldPersonalPage(1);
        auto restore = qScopeGuard([] {
            QSettings install(vrt::auth::installationFile(), QSettings::IniFormat);
            install.remove(QStringLiteral("support/IntranetVersion"));
            install.sync();
            setOldPersonalPage(0);
        });
        VHostDocument *doc = openDocument(true, 5001, 77);
        // openDocument() has stored 10001 as the creator. Only the id is replaced and the stored
        // name stays, so a name that came from the document instead of the server would be
        // noticed.
        doc->data().creatorId = creatorId;
        const QString path = QStringLiteral("/api/v3/users/%1/info").arg(creatorId);
        if (!forms.isEmpty())
            QVERIFY(m_services.process().addFault(QJsonObject{{"path", path}, {"forms", forms}}));
        VxAdvancedPermissionDlg dialog(nullptr, QStringLiteral("/webdlg/index.html"), QString(), 0, false,
                                       QStringLiteral("account"));
        QString server;
        bool offline = false;
        const QJsonObject text = parseObject(dialog.enterprisePageParamText(&server, &offline));
        QVERIFY(!offline);
        QCOMPARE(text.value(QStringLiteral("FileCreatorId")).toString(), QString::number(creatorId));
        // An absent member and an empty string both read as an empty text, so the test asks
        // separately whether the member is there.
        QCOMPARE(text.contains(QStringLiteral("FileCreator")), !creator.isEmpty());
        QCOMPARE(text.value(QStringLiteral("FileCreator")).toString(), creator);
        // The answer came from the rights server, in the form asked for.
        bool asked = false;
        // An empty creator name could also result from a request that was not made or that failed.
        // The log has to show this creator's path answered with 200, so the name was dropped
        // because of the answer's form.
        for (const QJsonValue &entry : m_services.process().requestLog())
            asked |= entry.toObject().value(QStringLiteral("path")).toString() == path
                     && entry.toObject().value(QStringLiteral("status")).toInt() == 200;
        QVERIFY(asked);
    }

    // A company chosen while the personal edit page is open: the personal list page's task is
    // answered as not submitted, the company list page follows and asks for its edit page again
    // once loaded.
    void roleChangeLeavesPersonalEditPage()
    {
        QVERIFY(prepareEditPages());
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QString());
        QVERIFY(waitForPersonalList(dialog));
        VxPersonalRightsWebView *list = dialog.personalListView();
        dialog.execCommand(QStringLiteral("addRemoveUserOrGroup"),
                           QStringLiteral("{\"data\":\"{}\",\"taskid\":\"9\"}"));
        QTRY_COMPARE(dialog.currentPage(), Page::PersonalEdit);
        dialog.titleBar()->requestUpdateControl(5001);
        QTRY_COMPARE(dialog.currentPage(), Page::CompanyList);
        // The list page is still waiting for task 9 when the role changes. It gets an answer that
        // says nothing was submitted, so the task does not stay open on a page that is now hidden.
        QTRY_COMPARE(pageState(list).value(QStringLiteral("answers")).toObject().value(QStringLiteral("9")).toString(),
                     QStringLiteral("{\"submit\": false}"));
        QVERIFY(dialog.enterpriseListView());
        // The helper object hangs on the company list view while that page is loading; it asks the
        // page for its edit page once loading is done.
        QVERIFY(dialog.enterpriseListView()->findChild<SimulatedClickNotify *>());
        // The same role again changes nothing.
        dialog.titleBar()->requestUpdateControl(5001);
        // A role change takes effect some time after the call, so the test gives a wrong one the
        // chance to appear.
        QTest::qWait(50);
        QCOMPARE(dialog.currentPage(), Page::CompanyList);
    }

    // Events reach the page once its document is ready, the data intact.
    void readyNotificationsKeepTheirData()
    {
        VxPersonalRightsWebView view;
        // A minimal page: its $ runs the given function at once, and onNativeNotify appends event
        // and data to one flat list. Two notifications would thus give four entries.
        const QString page = QStringLiteral(
            "<script>window.$ = function (f) { f(); };"
            "window.onNativeNotify = function (e, d) { window.got = (window.got || []).concat([e, d]); };</script>");
        view.setHtml(page);
        QTRY_VERIFY(view.evaluateJavaScript(QStringLiteral("typeof window.onNativeNotify")).toString() == "function");
        // Double and single quotes, a closing bracket and a backslash each could end or alter a
        // string in a script; the text must come back unchanged.
        view.nativeNotifyOnReady(QStringLiteral("Ev"), QStringLiteral("say \"hi\" ') \\"));
        QCOMPARE(view.evaluateJavaScript(QStringLiteral("JSON.stringify(window.got)")).toString(),
                 QStringLiteral("[\"Ev\",\"say \\\"hi\\\" ') \\\\\"]"));
        // Created before the page is loaded again, so that it is there when loading ends. The view
        // is its parent and would otherwise own it until the end.
        new SimulatedClickNotify(&view);
        view.setHtml(page);
        // Loading again clears the page's list, so exactly one event is expected. The helper then
        // deletes itself and does not click again on a later load.
        QTRY_COMPARE(view.evaluateJavaScript(QStringLiteral("JSON.stringify(window.got)")).toString(),
                     QStringLiteral("[\"SimulatedClickEditUser\",\"\"]"));
        QTRY_VERIFY(!view.findChild<SimulatedClickNotify *>());
    }

    // The personal bridge object's own slots.
    void personalBridgeSlots()
    {
        RecordingOwner owner;
        VxPersonalRightsWebView view;
        view.setNotify(&owner);
        VxPersonalRightsJsObject *bridge = view.personalJsObject();
        // Both sizes arrive as text. "640" is passed on as 640, while "abc" is not a number and
        // becomes 0 instead of making the call fail.
        QCOMPARE(bridge->setWindowSize(QStringLiteral("640"), QStringLiteral("abc")), QVariant(1));
        QCOMPARE(owner.sizes, QList<QSize>{QSize(640, 0)});
        bridge->setRetData(QStringLiteral("{\"a\":1}"));
        // A null text does not overwrite what was stored before, so the earlier rights are still
        // there to be read.
        bridge->setRetData(QString());
        QCOMPARE(view.getRetData(), QStringLiteral("{\"a\":1}"));
        view.setParamData(QStringLiteral("p"));
        QCOMPARE(bridge->getParamData().toString(), QStringLiteral("p"));
        bridge->execCommand(QStringLiteral("closeDialog"), QStringLiteral("x"));
        // Command, accept and reject each reach the owner once; the bridge object itself decides
        // nothing.
        QCOMPARE(owner.commands.size(), 1);
        QCOMPARE(owner.commands.first().first, QStringLiteral("closeDialog"));
        bridge->accept();
        bridge->reject();
        QCOMPARE(owner.accepts, 1);
        QCOMPARE(owner.rejects, 1);
        QCOMPARE(view.bridgeObject(), static_cast<QObject *>(bridge));
    }

    void hintShownOnce()
    {
        VxCorvaneSettings settings;
        settings.setValue(QStringLiteral("shownNewPermissionDlg"), false);
        openDocument(false, 0, -1);
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QString());
        // The hint is modal and holds up the call below until it is closed, so the answerer is set
        // up first.
        ModalAnswerer answerer;
        answerer.closeWindow();
        dialog.promptShownNewPermissionDlg();
        QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
        // Read through a new settings object, so the value is the stored one and not something the
        // first object remembers.
        QVERIFY(VxCorvaneSettings().value(QStringLiteral("shownNewPermissionDlg")).toBool());
        ModalAnswerer second;
        // No window is expected this time, so a short limit is enough; an answerer that found one
        // would mean that the hint had come up twice.
        second.setTimeout(300);
        second.closeWindow();
        dialog.promptShownNewPermissionDlg();
        QVERIFY(!second.answered());
    }

    void gallery()
    {
        QVERIFY(m_services.signIn(QStringLiteral("petra.personal")));
        openDocument(true, 0, 0);
        {
            // The principal flag with file id 0 gives the wider simple form, 1002 design units
            // across. The block ends the dialog's life before the full form is opened.
            VxAdvancedPermissionDlg simple(nullptr, QString(), QString(), 0, true, QString());
            simple.show();
            QVERIFY(waitForPersonalList(simple));
            saveShot(&simple, QStringLiteral("advanced_permission_simple"));
        }
        {
            VxAdvancedPermissionDlg full(nullptr, QStringLiteral("/webdlg/index.html"), QString(), 0, false, QString());
            full.show();
            // Even with an enterprise address the personal account starts on the personal list, so
            // the same wait serves here and the picture shows a loaded page.
            QVERIFY(waitForPersonalList(full));
            saveShot(&full, QStringLiteral("advanced_permission_full"));
        }
    }
};

CORVANE_HOST_TEST_MAIN(TestAdvancedPermissionDlg)
#include "tst_advancedpermissiondlg.moc"
