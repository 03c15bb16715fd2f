// The first-generation permission dialog: its form (object tree, focus chain, limits), the DPI
// rules, the start page by sign-in, company and server reachability, the member picking page
// (limit, cancel, group checks), the header boxes, and the permission list it writes into a
// stand-in document and that the rights server then holds.

#include <memory>

#include <QScopeGuard>
#include <tuple>
#include <QtTest>
#include <QtWidgets>

#include <httplib.h>

#include "core/vfileusingsetter.h"
#include "core/vxcorvaneinstance.h"
#include "dialogs/advanced/vxpermissionjsobject.h"
#include "dialogs/advanced/vxpermissionwebview.h"
#include "dialogs/permission/pagerightslist.h"
#include "dialogs/permission/vxvokcorvanedlg.h"
#include "dialogs/permission/vxzelcorvanedlg.h"
#include "ivdocument.h"
#include "installationfile.h"
#include "ivsecuritydocument.h"
#include "modalanswerer.h"
#include "service/vxcorvanememberservice.h"
#include "tips/permissionpromptswitches.h"
#include "tlvtesting.h"
#include "ui_corvanedlg.h"
#include "vdocformats.h"
#include "vxhardwareencryptionservice.h"
#include "vxhardwareencryptionwidget.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "vxdocsecurityclientservices.h"
#include "vzelstyle.h"
#include "widgets/membertreemodel.h"
#include "widgets/membertreeview.h"
#include "widgets/vxpermissionpopuptip.h"
#include "widgets/treenode.h"
#include "widgets/userlistview.h"
#include "widgets/userrightslistview.h"
#include "zelservicesprocess.h"

#include "../core/corvanetestrecords.h"
#include "../host/loopbackaddress.h"

namespace {

// Truncates toward zero through the cast, as the expected sizes in dpiRules() need: 110 at a scale
// of 1.25 is 137.5 and gives 137, where rounding would give 138.
int S(double v)
{
    return static_cast<int>(VZELStyle::dpiScaled(v));
}

MemberItem member(const QString &id, int rights = 0x2F)
{
    MemberItem m;
    m.userid = id;
    m.nickname = QStringLiteral("Member %1").arg(id);
    m.email = QStringLiteral("m%1@corvane.test").arg(id);
    m.rights = rights;
    return m;
}

QStringList ids(const MemberItemVector &members)
{
    // Sorted, because the lists fill in the order in which answers arrive and the expected texts
    // are written in ascending order. Duplicates stay in, so an account listed twice makes a
    // comparison fail.
    QStringList out;
    for (const MemberItem &m : members)
        out << m.userid;
    std::sort(out.begin(), out.end());
    return out;
}

// The source index of a member row in the tree's group (the first group holding it).
QModelIndex memberIndex(MemberTreeView *tree, const QString &group, const QString &userId)
{
    // An empty group name searches all groups from the top, so a member who belongs to several is
    // found in the first one only. Pass the group's name when the test needs the row of one
    // particular group.
    MemberTreeModel *model = tree->treeModel();
    for (int g = 0; g < model->rowCount(); ++g) {
        const QModelIndex gi = model->index(g, 0);
        TreeNode *node = model->nodeFromIndex(gi);
        if (!node || !node->isGroup() || (!group.isEmpty() && node->groupInfo().name != group))
            continue;
        for (int c = 0; c < model->rowCount(gi); ++c) {
            const QModelIndex ci = model->index(c, 0, gi);
            if (model->nodeFromIndex(ci)->memberItem().userid == userId)
                return ci;
        }
    }
    // The invalid index means "not there yet" to membersShown(), which polls on it. Callers that
    // go on to click the row wait for it first, since clickTreeRow() doesn't check the index it
    // gets.
    return QModelIndex();
}

// A press on a row's check box as the tree reports it.
// Groups and their members arrive in several answers: a test waits for every row it uses.
bool membersShown(MemberTreeView *tree, const QString &group, const QStringList &userIds)
{
    // True only when each id has a row in the group, or in some group when the name is empty. An
    // empty id list is true at once.
    for (const QString &id : userIds) {
        if (!memberIndex(tree, group, id).isValid())
            return false;
    }
    return true;
}

// Does what a mouse press would do without needing a visible row: the model's check state flips
// first, then the signal tells the dialog. It works for group rows as well as for members.
void clickTreeRow(MemberTreeView *tree, const QModelIndex &index)
{
    // Read before toggleCheck(), which changes the state that the signal has to describe. Anything
    // but a full check counts as unchecked, so pressing a partially checked group is reported as
    // checking it.
    const bool wasUnchecked = index.data(Qt::CheckStateRole).toInt() != Qt::Checked;
    tree->treeModel()->toggleCheck(index);
    emit tree->itemBtnClicked(index, wasUnchecked);
}

} // namespace

// The services, the temporary directory and the host core are shared by all the tests, and init()
// puts the host and the services back before each test and each data row. Most tests follow one
// path: sign in, make the active document, open a dialog, act on its form, then read the host's
// document. The dialog's second constructor argument is the start page: 0 the web account page, 1
// the native account page, 2 the passwords, 3 the USB key.
class TstCorvaneDlg : public QObject
{
    Q_OBJECT

private:
    // Holds the saved documents and is deleted with the test object. Data rows of one test reuse
    // the same file name.
    QTemporaryDir m_dir;
    // Started once in initTestCase() and kept running for the whole run, so faults added by one
    // test stay until resetControl().
    ZelServicesProcess m_services;
    LoopbackAddress m_refusing{LoopbackAddress::Mode::Refusing};
    // The services' session of the last signInAlice(). serverRights() sends it as a cookie, so a
    // test has to sign in before it asks the server directly.
    QString m_session;

    VHostCore *core() { return VHostCore::instance(); }

    // The rights server as the host finds it: the running services, or an address where
    // nothing listens.
    void setServerReachable(bool reachable)
    {
        // Only the address changes. The services keep running, so a test can go back and forth
        // between the two states without restarting anything.
        SecDocServerHelper::setDomain(reachable ? m_services.baseUrl() : m_refusing.url());
    }

    // A saved document, active; a protected one lists the signed-in account with full control
    // (the owner entry the module gives it before its first protected save).
    VHostDocument *document(const QString &name, bool protect)
    {
        // Sign in before asking for a protected document: the owner entry takes its id from the
        // current account, and with nobody signed in no entry is written. The document is saved
        // with the reachability of the moment, which init() has set to unreachable, so a test that
        // needs the server to take part in this save calls setServerReachable(true) first.
        const QString path = m_dir.filePath(name);
        VHostDocument *doc = core()->newDocument(path, vformat::ZelOpenXml);
        const QString owner = core()->account().userId;
        // The entry must be in the list before saveAs() below, as that is the first save in the
        // protected format. The null last argument means that no permission object is handed back,
        // so there is nothing to release.
        if (protect && !owner.isEmpty())
            doc->comDocument()->securityDocument()->rights()->setPrincipal(
                reinterpret_cast<const OLECHAR *>(owner.utf16()), 2, 0xDF, nullptr);
        // The helper returns a pointer, so QVERIFY, which leaves a function with a plain return,
        // can't be used here. qFatal ends the run instead of letting a test go on without its
        // document.
        if (FAILED(core()->saveAs(doc, path, protect ? core()->protectionFormatCode() : vformat::ZelOpenXml)))
            qFatal("cannot save the test document");
        // The dialogs get no document in their constructors. Making this one active is what ties a
        // dialog opened afterwards to it.
        core()->setActiveDocument(doc);
        return doc;
    }

    // Gives the document's list an owner record, as the second-generation dialog keeps one.
    static void setOwnerRecord(VHostDocument *doc, const QString &id)
    {
        // The owner record is part of the principal list, apart from the ordinary entries, so the
        // list is fetched, changed, marked as modified and put back. A failing check leaves only
        // this helper: the test that called it goes on with the failure recorded.
        IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
        IVPrincipalList *list = nullptr;
        QVERIFY(SUCCEEDED(rights->principalList(&list)) && list);
        QVERIFY(SUCCEEDED(list->setOwner(reinterpret_cast<const OLECHAR *>(id.utf16()), 2, 0xDF, 0)));
        QVERIFY(SUCCEEDED(list->setModified(1)));
        QVERIFY(SUCCEEDED(rights->setPrincipalList(list)));
        // principalList() handed out a reference that belongs to the caller; it is given back once
        // the rights have taken the list.
        list->Release();
    }

    // An empty company id signs in a personal account, which gets the native account page when the
    // server is reachable. With a company such as "5001" the dialog opens on the web account page
    // instead, as the rows of startPage() show.
    void signInAlice(const QString &companyId = QString())
    {
        // The services sign in first because the host's sign-in below needs the session they
        // return. A second call in the same test replaces both, which
        // serverManagedListIsNotFetched() uses to drop the company.
        m_session = m_services.signIn(QStringLiteral("alice.owner"));
        QVERIFY(!m_session.isEmpty());
        core()->signIn(QStringLiteral("10001"), QStringLiteral("alice.owner"), QStringLiteral("alice.owner@corvane.test"),
                       companyId, m_session);
    }

    // The rights server's list of a document, as (id, type, mask) texts.
    QStringList serverRights(const QString &guid)
    {
        // Asks the server with a client of its own, past the dialog and the member service, so the
        // answer shows what the server holds and not what the program believes. Failures come back
        // as a one-line list, "no answer" or "unreadable", which a failed comparison then prints.
        httplib::Client client = m_services.client();
        const httplib::Headers headers{{"Cookie", "zel_sid=" + m_session.toStdString()}};
        const auto reply = client.Get(("/api/v4/docs/" + guid.toStdString() + "/rights").c_str(), headers);
        if (!reply || reply->status != 200)
            return {QStringLiteral("no answer")};
        QVector<PageRight> entries;
        // The list sits under "data" in the reply. readPageRightsText() takes text, so that part
        // alone is written out again as compact JSON.
        const QJsonObject data = QJsonDocument::fromJson(QByteArray::fromStdString(reply->body)).object()["data"].toObject();
        if (!readPageRightsText(QJsonDocument(data).toJson(QJsonDocument::Compact), &entries))
            return {QStringLiteral("unreadable")};
        // The same form as documentRights(), an id, a type and the mask in hexadecimal without a
        // prefix, so 10007 with 0x2F reads "10007/2/2f". One expected list can then be compared
        // with both the document and the server.
        QStringList out;
        for (const PageRight &e : entries)
            out << QStringLiteral("%1/%2/%3").arg(e.id).arg(e.type).arg(e.rights, 0, 16);
        std::sort(out.begin(), out.end());
        return out;
    }

    // The document's principals with their titles, as "id/type=title".
    static QStringList documentTitles(VHostDocument *doc)
    {
        // An entry without a title still appears, as "10002/2=", so a lost title shows up as a
        // difference and not as a missing line.
        QStringList out;
        for (const VPrincipalPtr &p : doc->data().principals)
            out << QStringLiteral("%1/%2=%3").arg(p->id).arg(p->type).arg(p->title);
        std::sort(out.begin(), out.end());
        return out;
    }

    // The rights fetches of a document the services received.
    int rightsFetches(const QString &guid) const
    {
        // Matching on the middle of the path counts the v3 and the v4 route alike. Only GET
        // requests count, which leaves out other requests to the same path. A call to
        // serverRights() uses this route too and would be counted.
        int n = 0;
        for (const QJsonValue &entry : m_services.requestLog()) {
            const QJsonObject e = entry.toObject();
            if (e.value("method").toString() == QLatin1String("GET")
                && e.value("path").toString().contains(QStringLiteral("/docs/%1/rights").arg(guid)))
                ++n;
        }
        return n;
    }

    static QStringList documentRights(VHostDocument *doc)
    {
        // Reads the host's own data directly and sorts it as text. The separate owner record isn't
        // listed here; it shows only once an operation has written the owner back as an ordinary
        // entry.
        QStringList out;
        for (const VPrincipalPtr &p : doc->data().principals)
            out << QStringLiteral("%1/%2/%3").arg(p->id).arg(p->type).arg(p->rights, 0, 16);
        std::sort(out.begin(), out.end());
        return out;
    }

    // A dialog opened on the native account page, once the member data of the sign-in have
    // arrived: the company answer, the group's members and the signed-in user's own row.
    std::unique_ptr<VxZelCorvaneDlg> openAccountPage(bool withDocument = true)
    {
        // Makes the server reachable whatever the test set before, since without it the dialog
        // would open on the web account page.
        setServerReachable(true);
        VxCorvaneMemberService *service = VxCorvaneInstance::instance()->memberService();
        // The spies have to exist before the dialog does. An answer that came in between would be
        // missed, and the wait below would run into its time limit.
        QSignalSpy company(service, &VxCorvaneMemberService::companyInfoBack);
        QSignalSpy companyError(service, &VxCorvaneMemberService::commpanyInfoError);
        QSignalSpy groups(service, &VxCorvaneMemberService::groupItemsBack);
        auto dialog = std::make_unique<VxZelCorvaneDlg>(nullptr, 1, QString());
        dialog->show();
        // Pass false when there is no active document or when the first group request is made to
        // fail. The awaited answers then needn't arrive, and the test waits for its own
        // conditions.
        if (withDocument) {
            // The QTRY macros leave with a plain return on failure, which wouldn't compile in a
            // function that returns a pointer. Inside the lambda they do. A time-out is recorded
            // as a failure and the caller still gets its dialog.
            [&] {
                // Either company answer will do, the data or the error.
                QTRY_VERIFY_WITH_TIMEOUT(company.size() + companyError.size() > 0 && groups.size() > 0, 20000);
                // One row is enough here: the signed-in user's own. Tests whose document lists
                // more accounts wait for the full count themselves before they go on.
                QTRY_VERIFY_WITH_TIMEOUT(dialog->formRecord()->userRightsListView->memberCount() > 0, 20000);
            }();
        }
        return dialog;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_refusing.isValid());
        // Set before initCore(), so the core starts under this name. The presentation test changes
        // the name for its own duration and puts it back.
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        SecDocServerHelper::setDomain(m_services.baseUrl());
        // Checked once up front, after the address is set. If the services couldn't be reached,
        // the tests that rely on them would each fail later in a less obvious place.
        QVERIFY(docSecurityClientServ().isDocSecurityServerReachable());
        QVERIFY(VxCorvaneInstance::instance());
    }

    void init()
    {
        // Runs before each data row too, not just before each test function, so no row sees the
        // documents or the account of the row before it.
        core()->reset();
        tlv::testing::resetAll();
        // Unreachable is the starting state. A test that needs the server says so itself or goes
        // through openAccountPage().
        setServerReachable(false);
        // The Apply tests wait for the acceptance tip and answer it, so the switch is written
        // again each time.
        writePermissionPromptSwitch(QStringLiteral("ApplyPermissionPrompt"), 1);
        QVERIFY(m_services.resetControl());
    }

    void cleanupTestCase()
    {
        // Order matters at the end: the address is dropped first, then running pool jobs finish,
        // then objects waiting for deferred deletion are deleted. No event loop runs any more at
        // this point, so the last step has to ask for those deletions explicitly.
        SecDocServerHelper::setDomain(QString());
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Object names, classes and parents as the form builds them; pages where they belong.
    void formObjectTree()
    {
        document("tree.docx", false);
        VxZelCorvaneDlg dialog(nullptr, 2, QString());
        QCOMPARE(dialog.objectName(), QStringLiteral("DlgDocSecurity"));
        struct Row {
            const char *name;
            const char *cls;
            // The name of a page that must contain the widget at any depth, not necessarily as its
            // direct parent. Null skips the check.
            const char *page;
        };
        const Row rows[] = {
            {"titleWidget", "VxCorvaneTitleWidget", nullptr},
            {"tabWidget", "VTabWidgetWithBar", "encryptTabWidgetPage"},
            {"enterSafeCenterLnk", "UserLineLinkLabel", "leftContentWidget"},
            {"userRightsListView", "UserRightsListView", "permissionControlPage"},
            {"labelSaveAsTip", "VxTitleTipsLabel", "checkBoxSaveAsWidget"},
            {"autoEncryptBtn", "VxIconButton", "AccountEncrypt"},
            {"lineEditOpenFilePassword", "VxPwdLineEditReveal", "passwordEncryptionPage"},
            {"lineEditPasswordHint", "VxCustomBorderLineEdit", "passwordEncryptionPage"},
            {"hardware_security_widget", "VxHardwareEncryptionWidget", "HardwareEncrypty"},
            {"memberSearchLineEdit", "VxIconLineEdit", "changePermissionAccountPage"},
            {"clearListLnk", "VxIconButton", "changePermissionAccountPage"},
            {"loginBtn", "QPushButton", "notLoginPage"},
            {"pwdForbiddenTipsLabel2", "QLabel", "pwdForbiddenForHardwarePage"},
        };
        for (const Row &row : rows) {
            QWidget *w = dialog.findChild<QWidget *>(row.name);
            QVERIFY2(w, row.name);
            // Compares the exact class name from the meta object, so a widget replaced by its
            // plain base class is noticed, which a cast wouldn't show.
            QCOMPARE(QString(w->metaObject()->className()), QString(row.cls));
            if (row.page) {
                QWidget *page = dialog.findChild<QWidget *>(row.page);
                QVERIFY2(page && page->isAncestorOf(w), row.name);
            }
        }
        Ui_DlgDocSecurity *form = dialog.formRecord();
        QCOMPARE(form->tabWidget->count(), 4);
        // This order is also the row order of the left list. startPage() and
        // leavingTheWebPageIsToldToIt() address the pages by these positions, 0 to 3.
        const QStringList tabs{"WebAccountEncrypt", "AccountEncrypt", "PasswordEncrypt", "HardwareEncrypty"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(form->tabWidget->widget(i)->objectName(), tabs.at(i));
        QCOMPARE(form->tabWidget->tabText(0), QStringLiteral("Encrypt by Account"));
        // The two account pages carry the same title. The rows of startPage() show one of them or
        // the other, never both.
        QCOMPARE(form->tabWidget->tabText(1), form->tabWidget->tabText(0));
        QCOMPARE(form->leftListWidget->count(), 4);
        QCOMPARE(form->accountEncryptPageContent->count(), 5);
        QCOMPARE(form->mainContentStackedWidget->currentWidget(), form->encryptTabWidgetPage);
        // The pages are chosen through the list on the left, so the tab bar itself stays hidden.
        QVERIFY(form->tabWidget->tabBar()->isHidden());
        // The boxes summarise a column of the grid, so they need a third state for rows that
        // differ. headerBoxes() relies on it.
        for (QCheckBox *box : {form->checkBoxRead, form->checkBoxEdit, form->checkBoxCopy, form->checkBoxPrint,
                               form->checkBoxSaveAs, form->checkBoxFull})
            QVERIFY(box->isTristate());
        // The link texts carry their link instead of the placeholders.
        QVERIFY(form->labelPasswordEncryptTips->text().contains(QStringLiteral("<a href=\"#\"")));
        QVERIFY(!form->pwdForbiddenTipsLabel2->text().contains(QStringLiteral("%1")));
    }

    // The keyboard order of the form, and the limits of the password fields.
    // The title bar keeps the layout it builds for its close button: the form puts no layout
    // of its own on it, which the toolkit would refuse with a warning.
    void titleBarKeepsItsOwnLayout()
    {
        document("title.docx", false);
        // Static because qInstallMessageHandler() takes a plain function pointer: the lambda can't
        // capture anything, but it can use a static variable. It outlives the call, so it is
        // cleared first.
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
        auto dialog = std::make_unique<VxZelCorvaneDlg>(nullptr, 2, QString());
        // Put back before the first check. A failing QVERIFY returns at once and would otherwise
        // leave the handler in place for the rest of the run.
        qInstallMessageHandler(previous);
        for (const QString &warning : warnings)
            QVERIFY2(!warning.contains(QLatin1String("already has a layout")), qPrintable(warning));
        QWidget *title = dialog->formRecord()->titleWidget;
        QVERIFY(title->layout());
        // indexOf() gives -1 for a widget the layout doesn't hold, so this shows that the layout
        // is the one with the close button and not an empty substitute.
        QVERIFY(title->layout()->indexOf(title->findChild<QPushButton *>(QStringLiteral("closeButton"))) >= 0);
    }

    void formFocusChainAndLimits()
    {
        VxZelCorvaneDlg dialog(nullptr, 2, QString());
        // Only the relative order of these widgets is fixed. Other widgets may sit between them,
        // so a new control needs an entry here only if its place in the order matters. The step
        // from the last name back to the first isn't checked.
        const QStringList chain{
            "leftListWidget", "tabWidget", "autoEncryptBtn", "checkBoxRead", "checkBoxEdit", "checkBoxCopy",
            "checkBoxPrint", "checkBoxSaveAs", "checkBoxFull", "userRightsListView", "addOrRemoveAccountBtn",
            "applyAccountEncryptBtn", "loginBtn", "lineEditOpenFilePassword", "lineEditOpenFilePasswordAgain",
            "lineEditPasswordHint", "lineEditEditFilePermission", "lineEditEditFilePermissionAgain",
            "applyPasswordEncryptionBtn", "applyHardwareBtn", "startCheckBtn", "checkAgainBtn", "applyKeyBtn",
            "memberManagerLink", "memberRefreshLink", "memberSearchLineEdit", "clearListLnk",
            "cancelUserPermissionChangeBtn", "applyPermissionUserListBtn"};
        QSet<QWidget *> listed;
        for (const QString &name : chain)
            listed.insert(dialog.findChild<QWidget *>(name));
        for (int i = 0; i + 1 < chain.size(); ++i) {
            // Qt's focus chain is a ring through all the widgets of the window, containers and
            // labels included. The walk passes over those that aren't listed, and it ends because
            // the listed ones are in the same ring.
            QWidget *w = dialog.findChild<QWidget *>(chain.at(i))->nextInFocusChain();
            while (!listed.contains(w))
                w = w->nextInFocusChain();
            QVERIFY2(w->objectName() == chain.at(i + 1), qPrintable(chain.at(i) + " -> " + w->objectName()));
        }

        // Typed through key events, as a user would do it, and longer than the largest limit. The
        // fields cut the text at 15 or 127 characters, but the open password keeps all 200: its
        // own limit is enforced on Apply, see passwordPage().
        const QString text(200, QLatin1Char('x'));
        const struct {
            const char *name;
            int kept;
        } limits[] = {{"lineEditEditFilePermission", 15}, {"lineEditEditFilePermissionAgain", 15},
                      {"lineEditPasswordHint", 127}, {"lineEditOpenFilePassword", 200}};
        for (const auto &limit : limits) {
            auto *edit = dialog.findChild<QLineEdit *>(limit.name);
            QVERIFY(edit);
            QTest::keyClicks(edit, text);
            QCOMPARE(edit->text().size(), limit.kept);
        }
    }

    // Every size the form states is scaled exactly once; the rest stay as the form set them.
    void dpiRules()
    {
        document("dpi.docx", false);
        VxZelCorvaneDlg dialog(nullptr, 2, QString());
        Ui_DlgDocSecurity *f = dialog.formRecord();
        // Minimum and maximum are equal, so the dialog can't be resized. The sizes of its parts
        // below can be checked without laying it out on screen first.
        QCOMPARE(dialog.minimumSize(), QSize(S(950), S(548)));
        QCOMPARE(dialog.maximumSize(), dialog.minimumSize());
        QCOMPARE(f->titleWidget->minimumHeight(), S(32));
        QCOMPARE(f->titleWidget->maximumHeight(), S(32));
        QCOMPARE(f->leftContentWidget->width(), S(160));
        QCOMPARE(f->leftContentWidget->maximumWidth(), S(160));
        QCOMPARE(f->loginTipsIcon->maximumSize(), QSize(S(200), S(200)));
        QCOMPARE(f->hardwareCheckIcon->minimumSize(), QSize(S(300), S(180)));
        QCOMPARE(f->applyAccountEncryptBtn->maximumHeight(), S(30));
        QCOMPARE(f->autoEncryptBtn->minimumWidth(), S(24));
        QCOMPARE(f->autoEncryptBtn->maximumHeight(), S(24));
        QCOMPARE(f->applyPasswordEncryptionBtn->minimumWidth(), S(110));
        QCOMPARE(f->applyHardwareBtn->minimumWidth(), S(90));
        QCOMPARE(f->checkBoxReadWidget->minimumWidth(), S(80));
        QCOMPARE(f->checkBoxReadWidget->maximumWidth(), S(80));
        QCOMPARE(f->applyAccountEncryptBtn->minimumWidth(), S(110));
        QCOMPARE(f->memberSearchLineEdit->minimumHeight(), S(30));
        QCOMPARE(f->arrowIcon->minimumSize(), VZELStyle::dpiScaledSize(QSize(48, 48)));
        QCOMPARE(f->userRightsTitleWidget->maximumHeight(), S(36));
        // A child widget starts 30 high: raised to its minimum, then scaled once.
        QCOMPARE(f->applyPasswordEncryptionBtn->maximumHeight(), S(30));
        QCOMPARE(f->lineEditPasswordHint->maximumHeight(), S(30));
        QCOMPARE(f->memberManagerLink->maximumHeight(), S(30));
        QCOMPARE(f->lineEditOpenFilePassword->minimumWidth(), S(200));

        // Not every margin is scaled. This one stays at 28 at any scale, while the next layout has
        // the same 28 in the form and is scaled: at 1.25 that one becomes 35. Keep the two kinds
        // apart when changing the form.
        QCOMPARE(f->loginTipsLabelLayout->contentsMargins().top(), 28);
        QCOMPARE(f->AccountForbiddenForHardwareTipsLabelLayout->contentsMargins(),
                 VZELStyle::dpiScaledMargins(QMargins(0, 28, 0, 20)));
        QCOMPARE(f->horizontalLayout_13->contentsMargins(), VZELStyle::dpiScaledMargins(QMargins(0, 50, 0, 0)));
        QCOMPARE(f->verticalLayout_12->contentsMargins(), QMargins(20, 16, 18, 18));
        QCOMPARE(f->verticalLayout_7->contentsMargins(), QMargins(20, 20, 20, 20));
        QCOMPARE(f->accountEcnryptionDescriptLabelLayout->spacing(), S(12));
        QCOMPARE(f->verticalSpacer_arrowTop->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

        QCOMPARE(f->labelAccountEncrypt->font().pixelSize(), S(14));
        QVERIFY(f->labelAccountEncrypt->font().bold());
        QCOMPARE(f->labelHardwareEncryptTips2->font().pixelSize(), S(12));
        QCOMPARE(f->leftListWidget->item(2)->sizeHint().height(), S(36));
        // Fractions are dropped, never rounded: 30 at 1.25 is 37, 950 is 1187.
        if (VZELStyle::dpi() == 1.25) {
            // Written as plain numbers and not through S(), so a mistake in the helper itself
            // would show. The comparison with 1.25 is exact because that value has an exact binary
            // form.
            QCOMPARE(f->lineEditPasswordHint->maximumHeight(), 37);
            QCOMPARE(dialog.minimumWidth(), 1187);
        }
    }

    // Which account row the list shows and where the dialog starts.
    void startPage_data()
    {
        // "rows" lists the visible entries of the left list by position. An empty "accountPage"
        // leaves the inner page of the account tab unchecked.
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("company");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("app");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("accountPage");

        // The two sets differ only in the account row: position 1 is the native page and position
        // 0 the web page. The native one needs a reachable server and no company; each of the
        // other combinations below gets the web one.
        const QList<int> native{1, 2, 3};
        const QList<int> web{0, 2, 3};
        QTest::newRow("signed out, reachable") << false << "" << true << 1 << "zel" << native << "AccountEncrypt"
                                               << "notLoginPage";
        QTest::newRow("personal, reachable") << true << "" << true << 1 << "zel" << native << "AccountEncrypt"
                                             << "permissionControlPage";
        QTest::newRow("company, reachable") << true << "5001" << true << 1 << "zel" << web << "WebAccountEncrypt"
                                            << "";
        QTest::newRow("signed out, unreachable") << false << "" << false << 1 << "zel" << web << "WebAccountEncrypt"
                                                 << "";
        QTest::newRow("personal, unreachable") << true << "" << false << 1 << "zel" << web << "WebAccountEncrypt"
                                               << "";
        QTest::newRow("company, unreachable") << true << "5001" << false << 1 << "zel" << web << "WebAccountEncrypt"
                                              << "";
        QTest::newRow("password page stays") << true << "" << true << 2 << "zel" << native << "PasswordEncrypt"
                                             << "";
        // Without the server every start page becomes the local web page.
        QTest::newRow("password page, unreachable") << true << "" << false << 2 << "zel" << web << "WebAccountEncrypt"
                                                    << "";
        QTest::newRow("hardware page, unreachable") << true << "" << false << 3 << "zel" << web << "WebAccountEncrypt"
                                                    << "";
        // The start page is asked for as 3, but the presentation dialog hides that row, so just 1
        // and 2 are left to click.
        QTest::newRow("presentation: no hardware row") << true << "" << true << 3 << "vok" << QList<int>{1, 2}
                                                       << "HardwareEncrypty" << "";
    }

    void startPage()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, company);
        QFETCH(bool, reachable);
        QFETCH(int, page);
        QFETCH(QString, app);
        QFETCH(QList<int>, rows);
        QFETCH(QString, shown);
        QFETCH(QString, accountPage);
        // The order follows what each step reads: the account first, then the document, then the
        // reachability. All three are in place before the dialog is built, since they decide its
        // start page.
        if (signedIn)
            signInAlice(company);
        document("start.docx", false);
        setServerReachable(reachable);
        std::unique_ptr<VxCorvaneDlg> dialog;
        if (app == QLatin1String("vok"))
            dialog = std::make_unique<VxVokCorvaneDlg>(nullptr, page, QString());
        else
            dialog = std::make_unique<VxZelCorvaneDlg>(nullptr, page, QString());
        dialog->show();
        Ui_DlgDocSecurity *f = dialog->formRecord();
        // isHidden() on a list item tells whether that row was hidden on purpose, so the result
        // doesn't depend on scrolling or on the size of the window.
        QList<int> visible;
        for (int i = 0; i < f->leftListWidget->count(); ++i)
            if (!f->leftListWidget->item(i)->isHidden())
                visible << i;
        QCOMPARE(visible, rows);
        // Hardware is asked for but hidden in the presentation program: the list stays put.
        if (app == QLatin1String("vok"))
            QCOMPARE(f->tabWidget->currentWidget()->objectName(), QStringLiteral("HardwareEncrypty"));
        else
            QCOMPARE(f->tabWidget->currentWidget()->objectName(), shown);
        if (!accountPage.isEmpty())
            QCOMPARE(f->accountEncryptPageContent->currentWidget()->objectName(), accountPage);
        if (shown == QLatin1String("WebAccountEncrypt"))
            QVERIFY(dialog->webAccountView());
        if (!signedIn && accountPage == QLatin1String("notLoginPage"))
            QVERIFY(!f->loginBtn->isHidden());
    }

    // The USB-key page: the apply button shows only with a key, is enabled only with a chosen
    // key and names the next step; turning the hardware encryption on is confirmed (a refused
    // confirmation changes nothing), turning it off is not asked; a chosen key that went away
    // changes nothing either.
    void hardwarePage()
    {
        signInAlice();
        setServerReachable(true);
        // One service for the whole process, so keys plugged in by a test would still be there for
        // the next one. They are pulled out here, and the guard below does the same even when a
        // check fails halfway.
        VxHardwareEncryptionService *keys = VxHardwareEncryptionService::instance();
        keys->pullOutAll();
        auto unplug = qScopeGuard([keys] { keys->pullOutAll(); });
        VHostDocument *doc = document("usb.docx", false);
        IVDocument *d = doc->comDocument();
        VxZelCorvaneDlg dialog(nullptr, 3, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Ui_DlgDocSecurity *f = dialog.formRecord();
        QCOMPARE(f->tabWidget->currentWidget(), f->HardwareEncrypty);
        VxHardwareEncryptionWidget *widget = f->hardware_security_widget;
        // The widget looks for keys on request, and the result comes a little later, hence the
        // waiting check after it.
        widget->refresh(true, false);
        QTRY_VERIFY(!f->startCheckBtn->isHidden());
        QVERIFY(f->applyKeyBtn->isHidden());

        // The date is counted from today, so it is 30 days ahead whenever the test runs.
        keys->plugIn({QStringLiteral("K-7"), QStringLiteral("Alice Marsh"), QDate::currentDate().addDays(30)});
        widget->refresh(true, false);
        QTRY_VERIFY(!f->applyKeyBtn->isHidden());
        QVERIFY(f->startCheckBtn->isHidden());
        // The key is found but not chosen yet: the button is visible and still disabled until the
        // box below is checked.
        QVERIFY(!f->applyKeyBtn->isEnabled());
        QCOMPARE(f->applyKeyBtn->text(), QStringLiteral("Apply"));
        auto *check = widget->findChild<QCheckBox *>(QStringLiteral("checkKey"));
        QVERIFY(check);
        check->click();
        QVERIFY(f->applyKeyBtn->isEnabled());

        // Clicks apply; whether a confirmation came up (and got the answer).
        auto press = [&](const QString &answer) -> bool {
            // An empty answer means that no confirmation is expected. The helper then waits just
            // 1000 ms and would press Cancel if one came up after all, and the true result would
            // fail the caller's check.
            ModalAnswerer tip;
            tip.setDialogName(QStringLiteral("VxPermissonHardwareEncryptTip"));
            tip.setTimeout(answer.isEmpty() ? 1000 : 5000);
            tip.pressText(answer.isEmpty() ? QStringLiteral("Cancel") : answer);
            // Queued, because a direct click wouldn't return while a modal tip is open. This way
            // the click runs inside the waiting loop of the next line, which goes on until the tip
            // is answered or the helper gives up.
            QMetaObject::invokeMethod(f->applyKeyBtn, "click", Qt::QueuedConnection);
            static_cast<void>(QTest::qWaitFor([&] { return tip.answered() || !tip.error().isEmpty(); }, 8000));
            return tip.answered();
        };
        // The count follows the three presses: Cancel leaves it at 0, confirming makes it 1, and
        // removing the encryption brings it back to 0 with no question asked.
        QVERIFY(press(QStringLiteral("Cancel")));
        QCOMPARE(d->hardwareEncryptCount(), 0);
        QVERIFY(press(QStringLiteral("Confirm Encryption")));
        QCOMPARE(d->hardwareEncryptCount(), 1);
        QCOMPARE(f->applyKeyBtn->text(), QStringLiteral("unApply"));
        // Removing it asks nothing.
        QVERIFY(f->applyKeyBtn->isEnabled());
        QVERIFY(!press(QString()));
        QCOMPARE(d->hardwareEncryptCount(), 0);
        QCOMPARE(f->applyKeyBtn->text(), QStringLiteral("Apply"));

        // The chosen key went away: the page looks again and nothing is turned on.
        keys->pullOut(QStringLiteral("K-7"));
        QVERIFY(!press(QString()));
        QCOMPARE(d->hardwareEncryptCount(), 0);
        QTRY_VERIFY(f->applyKeyBtn->isHidden());
    }

    // "Clear List" asks on its strip: cancel keeps the chosen accounts, clear leaves only the
    // signed-in account; the records of the document's accounts that arrive after the clear
    // (their rights answer was slow) do not bring them back.
    void clearListStaysCleared()
    {
        signInAlice();
        setServerReachable(true);
        VHostDocument *doc = document("clear.docx", true);
        // A second account beside the signed-in one. Its record is the one that must not return
        // after the clear.
        QVERIFY(SUCCEEDED(doc->comDocument()->securityDocument()->rights()->setPrincipal(u"10002", 2, 0x03, nullptr)));
        // The fault is set on both routes because the edition decides which one the dialog uses.
        // It has to be in place before the dialog opens: the 1500 ms give the test time to clear
        // the list while the rights answer is still on its way.
        for (const char *version : {"v3", "v4"})
            QVERIFY(m_services.addFault(
                QJsonObject{{"path", QStringLiteral("/api/%1/docs/%2/rights").arg(QLatin1String(version), doc->data().docGuid)},
                            {"delay_ms", 1500}, {"count", 1}}));
        VxCorvaneMemberService *service = VxCorvaneInstance::instance()->memberService();
        QSignalSpy records(service, &VxCorvaneMemberService::userInfoArrived);
        VxZelCorvaneDlg dialog(nullptr, 1, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Ui_DlgDocSecurity *f = dialog.formRecord();
        QTest::mouseClick(f->addOrRemoveAccountBtn, Qt::LeftButton);
        QCOMPARE(f->mainContentStackedWidget->currentWidget(), f->changePermissionAccountPage);
        auto *list = dialog.findChild<UserListView *>(QStringLiteral("userList"));
        list->mergeMembers({member(QStringLiteral("10003"))});
        // The count of one is the account just merged in; the signed-in user's row isn't in this
        // list yet while the rights answer is held back. For the same reason the count after the
        // clear is 0 and not 1.
        QCOMPARE(list->memberCount(), 1);

        QTest::mouseClick(f->clearListLnk, Qt::LeftButton);
        auto *strip = dialog.findChild<QWidget *>(QStringLiteral("clearStrip"));
        QVERIFY(strip && strip->isVisible());
        QTest::mouseClick(strip->findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
        QVERIFY(!strip->isVisible());
        QCOMPARE(list->memberCount(), 1);
        QTest::mouseClick(f->clearListLnk, Qt::LeftButton);
        QTest::mouseClick(strip->findChild<QPushButton *>(QStringLiteral("clearButton")), Qt::LeftButton);
        QVERIFY(!strip->isVisible());
        QCOMPARE(list->memberCount(), 0);

        // The slow rights answer, then the records it asks for.
        const auto recordOf = [&records](const QString &id) {
            for (const QList<QVariant> &args : records)
                if (args.first().value<MemberItem>().userid == id)
                    return true;
            return false;
        };
        // Waiting for both records gives the checks below their meaning. Before the arrival the
        // list wouldn't contain 10002 anyway, and the test would pass without showing anything.
        QTRY_VERIFY_WITH_TIMEOUT(recordOf(QStringLiteral("10002")) && recordOf(QStringLiteral("10001")), 20000);
        // Gives slots connected through the event queue a chance to run, so a late insertion would
        // be visible to the next two lines.
        QCoreApplication::processEvents();
        QVERIFY(!list->containsMember(member(QStringLiteral("10002"))));
        QVERIFY(!f->userRightsListView->containsMember(member(QStringLiteral("10002"))));
    }

    // Clearing the permissions asks first: cancelled, the grid keeps its accounts; confirmed,
    // only the signed-in account stays, in both lists.
    void clearPermissionAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("cancelled") << "Cancel" << QStringList{"10001", "10007"};
        QTest::newRow("confirmed") << "Confirm Clear" << QStringList{"10001"};
    }

    void clearPermissionAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, left);
        signInAlice();
        VHostDocument *doc = document("clearall.docx", true);
        QVERIFY(SUCCEEDED(doc->comDocument()->securityDocument()->rights()->setPrincipal(u"10007", 2, 0x03, nullptr)));
        auto dialog = openAccountPage();
        Ui_DlgDocSecurity *f = dialog->formRecord();
        // Both accounts, 10001 and 10007, must be in the grid first. Otherwise the "confirmed" row
        // could find a single account merely because the second hadn't arrived.
        QTRY_COMPARE_WITH_TIMEOUT(f->userRightsListView->memberCount(), 2, 20000);
        ModalAnswerer confirm;
        confirm.setDialogName(QStringLiteral("ClearPermissionConfirm"));
        confirm.pressText(answer);
        // Returns only after the confirmation is closed, so the answering helper is set up before
        // the call and its result can be read right after it.
        dialog->onClearPermissionBtnClicked();
        QVERIFY2(confirm.answered(), qPrintable(confirm.error()));
        auto *list = dialog->findChild<UserListView *>(QStringLiteral("userList"));
        // The two lists are different classes with a common base. The casts give the loop one
        // element type, and both lists are held to the same expected ids.
        for (MemberListView *view : {static_cast<MemberListView *>(list), static_cast<MemberListView *>(f->userRightsListView)}) {
            QStringList ids;
            for (const MemberItem &m : view->members())
                ids << m.userid;
            ids.sort();
            QCOMPARE(ids, left);
        }
    }

    // "OK" takes 400 chosen accounts to the rights grid and refuses 401 with the limit tip.
    void memberLimit_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("400") << 400 << true;
        QTest::newRow("401") << 401 << false;
    }

    void memberLimit()
    {
        QFETCH(int, count);
        QFETCH(bool, accepted);
        signInAlice();
        document("limit.docx", false);
        auto dialog = openAccountPage();
        Ui_DlgDocSecurity *f = dialog->formRecord();
        QTest::mouseClick(f->addOrRemoveAccountBtn, Qt::LeftButton);
        QCOMPARE(f->mainContentStackedWidget->currentWidget(), f->changePermissionAccountPage);
        auto *list = dialog->findChild<UserListView *>(QStringLiteral("userList"));
        MemberItemVector members;
        for (int i = 0; i < count; ++i)
            members << member(QString::number(20000 + i));
        // Removes the signed-in user's row first, so the list holds exactly the stated number.
        // With that row left in, the 400 case would already be 401.
        list->clearMembers();
        list->mergeMembers(members);
        QCOMPARE(list->memberCount(), count);

        ModalAnswerer tip;
        // The accepted case waits half a second for a tip that mustn't come; the refused case
        // gives the tip five seconds to appear.
        tip.setTimeout(accepted ? 500 : 5000);
        tip.pressText(QStringLiteral("Return to Modify"));
        QTest::mouseClick(f->applyPermissionUserListBtn, Qt::LeftButton);
        QCOMPARE(tip.answered(), !accepted);
        QCOMPARE(f->mainContentStackedWidget->currentWidget(),
                 accepted ? f->encryptTabWidgetPage : f->changePermissionAccountPage);
        // Accepted, the grid takes over the whole list, 400 rows. Refused, the grid is as it was,
        // with the signed-in user's row alone, and the member page stays open for changes.
        QCOMPARE(f->userRightsListView->memberCount(), accepted ? count : 1);
    }

    // The company tree from the stand-in services; Cancel puts back the list and its checks.
    void cancelRestoresListAndTreeChecks()
    {
        signInAlice();
        document("cancel.docx", false);
        auto dialog = openAccountPage();
        Ui_DlgDocSecurity *f = dialog->formRecord();
        auto *tree = dialog->findChild<MemberTreeView *>(QStringLiteral("memberTree"));
        auto *list = dialog->findChild<UserListView *>(QStringLiteral("userList"));
        // The tree fills from several answers, and the clicks below need valid rows. Waiting for
        // the three ids comes first for that reason.
        QTRY_VERIFY_WITH_TIMEOUT(membersShown(tree, QString(), {"10007", "10008", "10030"}), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(ids(list->members()), QStringList{"10001"}, 20000);

        QTest::mouseClick(f->addOrRemoveAccountBtn, Qt::LeftButton);
        clickTreeRow(tree, memberIndex(tree, QString(), QStringLiteral("10007")));
        clickTreeRow(tree, memberIndex(tree, QString(), QStringLiteral("10008")));
        QTest::mouseClick(f->applyPermissionUserListBtn, Qt::LeftButton);
        // OK makes this the state that a later Cancel has to return to, not the state in which the
        // dialog was opened.
        const QStringList before{"10001", "10007", "10008"};
        QCOMPARE(ids(list->members()), before);

        QTest::mouseClick(f->addOrRemoveAccountBtn, Qt::LeftButton);
        // One account is unchecked and another one checked, so Cancel has to undo a removal as
        // well as an addition. The list goes from 10007 and 10008 to 10007 and 10030, each time
        // beside 10001.
        clickTreeRow(tree, memberIndex(tree, QString(), QStringLiteral("10008")));
        clickTreeRow(tree, memberIndex(tree, QString(), QStringLiteral("10030")));
        QCOMPARE(ids(list->members()), (QStringList{"10001", "10007", "10030"}));
        QTest::mouseClick(f->cancelUserPermissionChangeBtn, Qt::LeftButton);

        QCOMPARE(f->mainContentStackedWidget->currentWidget(), f->encryptTabWidgetPage);
        QCOMPARE(ids(list->members()), before);
        // The tree keeps its own check marks, so they are checked apart from the list: 10008 has
        // to be checked again and 10030 unchecked.
        for (const char *id : {"10007", "10008"})
            QVERIFY2(tree->isMemberChecked(member(id)), id);
        QVERIFY(!tree->isMemberChecked(member("10030")));
    }

    // Checking a whole group keeps the grid's rights of members already listed.
    void groupCheckKeepsListedRights()
    {
        signInAlice();
        document("group.docx", false);
        auto dialog = openAccountPage();
        Ui_DlgDocSecurity *f = dialog->formRecord();
        auto *tree = dialog->findChild<MemberTreeView *>(QStringLiteral("memberTree"));
        auto *list = dialog->findChild<UserListView *>(QStringLiteral("userList"));
        QTRY_VERIFY_WITH_TIMEOUT(membersShown(tree, QStringLiteral("group-3002"), {"10007", "10008"}), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(list->memberCount(), 1, 20000);
        QTest::mouseClick(f->addOrRemoveAccountBtn, Qt::LeftButton);
        clickTreeRow(tree, memberIndex(tree, QStringLiteral("group-3002"), QStringLiteral("10007")));
        QTest::mouseClick(f->applyPermissionUserListBtn, Qt::LeftButton);
        // Changed in the grid, after the accounts have left the member page. The new mask must
        // travel back when that page opens again, or the group check below would work with the old
        // one.
        f->userRightsListView->setMemberRights(member("10007"), 0x07);

        QTest::mouseClick(f->addOrRemoveAccountBtn, Qt::LeftButton);
        // The parent of a member's row is the group's row. 10008 isn't checked yet, so the group
        // isn't fully checked either and pressing it checks all its members.
        const QModelIndex group = memberIndex(tree, QStringLiteral("group-3002"), QStringLiteral("10007")).parent();
        clickTreeRow(tree, group);
        QCOMPARE(list->memberByUserId("10007").rights, 0x07);
        // 10008 is new to the list and gets the default mask, while 10007 keeps the 0x07 it was
        // given by hand.
        QCOMPARE(list->memberByUserId("10008").rights, 0x2F);
    }

    // The header boxes act on what they showed before the click; full control reaches a 0x1F row.
    void headerBoxes()
    {
        signInAlice();
        document("boxes.docx", false);
        auto dialog = openAccountPage();
        Ui_DlgDocSecurity *f = dialog->formRecord();
        UserRightsListView *grid = f->userRightsListView;
        QTRY_COMPARE_WITH_TIMEOUT(grid->memberCount(), 1, 20000);
        auto *list = dialog->findChild<UserListView *>(QStringLiteral("userList"));
        list->addMember(member("10002"));
        // The grid will have three rows: the signed-in user with 0xDF, 10002 with 0x1F and 10003
        // with 0x03. The first two hold the print bit 0x08 and the third doesn't, which makes the
        // print box partially checked below.
        list->setMemberRights(member("10002"), 0x1F);
        list->addMember(member("10003"));
        list->setMemberRights(member("10003"), 0x03);
        // Opening the member page and confirming it with OK is what carries the list's rows over
        // to the grid.
        QTest::mouseClick(f->addOrRemoveAccountBtn, Qt::LeftButton);
        QTest::mouseClick(f->applyPermissionUserListBtn, Qt::LeftButton);
        QCOMPARE(f->checkBoxRead->checkState(), Qt::Checked);
        QCOMPARE(f->checkBoxPrint->checkState(), Qt::PartiallyChecked);
        QCOMPARE(f->checkBoxFull->checkState(), Qt::PartiallyChecked);

        // Partially checked: granted to every editable row.
        QTest::mouseClick(f->checkBoxPrint, Qt::LeftButton);
        // 0x03 with the print bit 0x08 added is 0x0B. The box then shows checked because all three
        // rows hold the right.
        QCOMPARE(grid->memberByUserId("10003").rights, 0x0B);
        QCOMPARE(f->checkBoxPrint->checkState(), Qt::Checked);
        // Checked: withdrawn from every editable row; the owner's row keeps it.
        QTest::mouseClick(f->checkBoxPrint, Qt::LeftButton);
        // 0x1F without 0x08 is 0x17. The signed-in user's row still holds the bit, so the box
        // falls back to partially checked and not to unchecked.
        QCOMPARE(grid->memberByUserId("10002").rights, 0x17);
        QCOMPARE(grid->memberByUserId("10003").rights, 0x03);
        QCOMPARE(grid->memberByUserId("10001").rights, 0xDF);
        QCOMPARE(f->checkBoxPrint->checkState(), Qt::PartiallyChecked);
        // Full control: the five single rights without the listed mark still become full.
        QTest::mouseClick(f->checkBoxFull, Qt::LeftButton);
        QCOMPARE(f->checkBoxFull->checkState(), Qt::Checked);
        // The row stood at 0x17 before this click, and full control sets the complete mask, not
        // just the bits that were missing from the header.
        QVERIFY(grid->memberByUserId("10002").rights == 0x3F);
    }

    // A header box that shows no listed row holding its right (no signed-in user's row yet):
    // its click grants the right to every row, full control as every module right.
    void headerBoxFromUnchecked_data()
    {
        // Both rows start at 0x03. Print adds 0x08 and gives 0x0B, copy adds 0x04 and gives 0x07,
        // and full control sets 0x3F.
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("rights");
        QTest::newRow("print") << "checkBoxPrint" << 0x0B;
        QTest::newRow("copy") << "checkBoxCopy" << 0x07;
        QTest::newRow("full control") << "checkBoxFull" << 0x3F;
    }

    void headerBoxFromUnchecked()
    {
        QFETCH(QString, box);
        QFETCH(int, rights);
        // Nobody is signed in, so there is no row holding 0xDF. With such a row the box would
        // start partially checked, and this case couldn't be reached.
        VxZelCorvaneDlg dialog(nullptr, 1, QString());
        Ui_DlgDocSecurity *f = dialog.formRecord();
        auto *list = dialog.findChild<UserListView *>(QStringLiteral("userList"));
        for (const char *id : {"10002", "10003"}) {
            list->addMember(member(QLatin1String(id)));
            list->setMemberRights(member(QLatin1String(id)), 0x03);
        }
        // Called as slots because the dialog is never shown here, so there is no visible button to
        // press with the mouse.
        dialog.onAddOrRemoveAccountBtnClicked();
        dialog.onApplyPermissionUserListBtnClicked();
        UserRightsListView *grid = f->userRightsListView;
        QCOMPARE(grid->memberCount(), 2);
        auto *header = dialog.findChild<QCheckBox *>(box);
        QVERIFY(header);
        QCOMPARE(header->checkState(), Qt::Unchecked);
        // A tristate box left to itself goes from unchecked to partially checked on a click. The
        // handler has to act on the state from before the click and then set the box from the
        // rows, which is why it ends up checked.
        header->click();
        QCOMPARE(grid->memberByUserId("10002").rights, rights);
        QCOMPARE(grid->memberByUserId("10003").rights, rights);
        QCOMPARE(header->checkState(), Qt::Checked);
    }

    // Apply writes the owner, the signed-in user at 0xDF and every account with its grid
    // rights, keeps department entries, drops accounts without access; the server then holds
    // the same list.
    void applyWritesDocumentAndServer()
    {
        signInAlice();
        VHostDocument *doc = document("apply.docx", true);
        IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
        // An entry of type 4 isn't an account, so it has no row in the grid: the wait below
        // expects one row, not two. Apply has to carry it over from the old list.
        QVERIFY(SUCCEEDED(rights->setPrincipal(u"0", 4, 0x03, nullptr)));
        setOwnerRecord(doc, QStringLiteral("10001"));
        QVERIFY(SUCCEEDED(core()->save(doc)));
        const QString guid = doc->data().docGuid;

        auto dialog = openAccountPage();
        Ui_DlgDocSecurity *f = dialog->formRecord();
        auto *tree = dialog->findChild<MemberTreeView *>(QStringLiteral("memberTree"));
        QTRY_VERIFY_WITH_TIMEOUT(membersShown(tree, QString(), {"10007", "10008", "10030"}), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(f->userRightsListView->memberCount(), 1, 20000);
        QCOMPARE(f->userRightsListView->memberByUserId("10001").rights, 0xDF);

        QTest::mouseClick(f->addOrRemoveAccountBtn, Qt::LeftButton);
        for (const char *id : {"10007", "10008", "10030"})
            clickTreeRow(tree, memberIndex(tree, QString(), QLatin1String(id)));
        QTest::mouseClick(f->applyPermissionUserListBtn, Qt::LeftButton);
        f->userRightsListView->setMemberRights(member("10008"), 0x07);
        // The mask 0x20 on its own counts as no access, so 10030 is missing from the expected
        // list, although it is still a row in the grid.
        f->userRightsListView->setMemberRights(member("10030"), 0x20);

        // The status bar's count of protected documents is counted again on Apply.
        VFileUsingSetter *usage = VxCorvaneInstance::instance()->fileUsingSetter();
        QVERIFY(usage);
        // Starts from 0, so the 1 found after Apply must have been counted by Apply itself.
        usage->setFileCount(0);

        ModalAnswerer accept;
        accept.pressText(QStringLiteral("OK"));
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        // The acceptance tip opens inside this click and is answered there, so the result and the
        // document can be checked on the next lines without waiting.
        QTest::mouseClick(f->applyAccountEncryptBtn, Qt::LeftButton);
        QVERIFY2(accept.answered(), qPrintable(accept.error()));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(usage->readCounts().value(usage->entryName()), 1);

        // The department entry is kept, the signed-in user has 0xDF, 10007 has the default 0x2F of
        // a newly checked member, and 10008 has the mask set by hand.
        const QStringList expected{"0/4/3", "10001/2/df", "10007/2/2f", "10008/2/7"};
        QCOMPARE(documentRights(doc), expected);
        QVERIFY(doc->data().owner);
        QCOMPARE(doc->data().owner->id, QStringLiteral("10001"));
        QCOMPARE(doc->data().owner->rights, 0xDFu);

        // Apply changes the document in memory; the server is compared only after this save.
        QVERIFY(SUCCEEDED(core()->save(doc)));
        QCOMPARE(serverRights(guid), expected);
    }

    // The list's owner entry goes back into the rewritten list, also when the owner is not on
    // the dialog's user list.
    void applyKeepsTheListOwner()
    {
        signInAlice();
        VHostDocument *doc = document("owned.docx", true);
        // The owner is an account other than the signed-in one and appears in the owner record
        // only, not among the entries.
        setOwnerRecord(doc, QStringLiteral("10003"));
        auto dialog = openAccountPage();
        Ui_DlgDocSecurity *f = dialog->formRecord();
        QTRY_COMPARE_WITH_TIMEOUT(f->userRightsListView->memberCount(), 1, 20000);
        // Asking for an account that isn't listed gives an empty member, so the empty id means
        // that 10003 has no row in the grid.
        QVERIFY(f->userRightsListView->memberByUserId("10003").userid.isEmpty());
        ModalAnswerer accept;
        accept.pressText(QStringLiteral("OK"));
        QTest::mouseClick(f->applyAccountEncryptBtn, Qt::LeftButton);
        QVERIFY2(accept.answered(), qPrintable(accept.error()));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // The owner comes back as an ordinary entry with 0xDF, although the grid never showed it.
        QCOMPARE(documentRights(doc), (QStringList{"10001/2/df", "10003/2/df"}));
    }

    // Declining the acceptance tip is recorded as declined and leaves the document and the
    // dialog as they were.
    void declinedAcceptanceTipChangesNothing()
    {
        signInAlice();
        VHostDocument *doc = document("declined.docx", true);
        QVERIFY(SUCCEEDED(doc->comDocument()->securityDocument()->rights()->setPrincipal(u"10007", 2, 0x03, nullptr)));
        const QStringList before = documentRights(doc);
        auto dialog = openAccountPage();
        Ui_DlgDocSecurity *f = dialog->formRecord();
        QTRY_COMPARE_WITH_TIMEOUT(f->userRightsListView->memberCount(), 2, 20000);
        // Gives Apply something to write. Without a difference between grid and document, an Apply
        // that ignored the refusal could go unnoticed.
        f->userRightsListView->setMemberRights(member("10007"), 0x07);
        // Other actions add usage records too, so only those added after this point are compared,
        // and in their order.
        const int recordsBefore = testrecords::usageRecords().size();
        ModalAnswerer decline;
        decline.setDialogName(QStringLiteral("VxPermissonAcceptTip"));
        decline.pressText(QStringLiteral("Cancel"));
        QTest::mouseClick(f->applyAccountEncryptBtn, Qt::LeftButton);
        QVERIFY2(decline.answered(), qPrintable(decline.error()));
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->result() != int(QDialog::Accepted));
        QCOMPARE(documentRights(doc), before);
        QCOMPARE(testrecords::usageRecords().mid(recordsBefore),
                 (QList<QStringList>{{"3", "3"}, {"3", "9"}, {"3", "11"}}));
    }

    // Titles survive the read from the rights server, the rewrite and Apply: departments and
    // groups keep their names, accounts the names the server gave them.
    void applyKeepsTitles()
    {
        signInAlice();
        setServerReachable(true);
        VHostDocument *doc = document("titles.docx", true);
        IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
        // One entry each of the types 2, 3 and 4. Only the account gets a row in the grid; the
        // other two must pass through the dialog without being shown.
        for (const auto &p : {std::make_tuple(u"10007", 2, 0x03u, u"Ines (partner desk)"),
                              std::make_tuple(u"3001", 3, 0x01u, u"Falk team"),
                              std::make_tuple(u"12", 4, 0x01u, u"Sales")}) {
            // Asking for the entry is the way to set its title. The reference belongs to the
            // caller and is released in each round of the loop.
            IVPermission *entry = nullptr;
            QVERIFY(SUCCEEDED(rights->setPrincipal(std::get<0>(p), std::get<1>(p), std::get<2>(p), &entry)));
            entry->setTitle(std::get<3>(p));
            entry->Release();
        }
        // The rights server holds the titles; the document's own are gone before the dialog
        // reads the list, so what it writes back comes from the server's answer.
        doc->comDocument()->securityDocument()->setRightsChanged(1);
        // The server has been reachable since the start of this test, so this save takes the
        // titles there before they are erased from the document.
        QVERIFY(SUCCEEDED(core()->save(doc)));
        for (const VPrincipalPtr &p : doc->data().principals)
            p->title.clear();

        auto dialog = openAccountPage();
        Ui_DlgDocSecurity *f = dialog->formRecord();
        QTRY_COMPARE_WITH_TIMEOUT(f->userRightsListView->memberCount(), 2, 20000);
        // Shows that the list was really asked for. Otherwise the titles checked below couldn't be
        // traced back to the server's answer.
        QVERIFY(rightsFetches(doc->docGuid()) > 0);
        ModalAnswerer accept;
        accept.pressText(QStringLiteral("OK"));
        QTest::mouseClick(f->applyAccountEncryptBtn, Qt::LeftButton);
        QVERIFY2(accept.answered(), qPrintable(accept.error()));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const QStringList titles = documentTitles(doc);
        QVERIFY2(titles.contains(QStringLiteral("10007/2=Ines (partner desk)")), qPrintable(titles.join(' ')));
        QVERIFY2(titles.contains(QStringLiteral("3001/3=Falk team")), qPrintable(titles.join(' ')));
        QVERIFY2(titles.contains(QStringLiteral("12/4=Sales")), qPrintable(titles.join(' ')));
        // The signed-in account, which the server listed without a title, gets its name.
        QVERIFY2(titles.contains(QStringLiteral("10001/2=Alice Marsh")), qPrintable(titles.join(' ')));
    }

    // A company's protected document keeps the list its server manages: the dialog shows the
    // document's own list and does not fetch it again; a personal document's list is fetched.
    void serverManagedListIsNotFetched_data()
    {
        QTest::addColumn<QString>("companyId");
        QTest::addColumn<bool>("fetched");
        QTest::newRow("personal document") << QString() << true;
        QTest::newRow("company document") << "5001" << false;
    }

    void serverManagedListIsNotFetched()
    {
        QFETCH(QString, companyId);
        QFETCH(bool, fetched);
        // The company has to be part of the sign-in before the document is saved, as the document
        // takes its company id from there. The check further down confirms it: "5001" gives 5001
        // and no company gives 0.
        signInAlice(companyId);
        setServerReachable(true);
        VHostDocument *doc = document("managed.docx", true);
        QVERIFY(SUCCEEDED(doc->comDocument()->securityDocument()->rights()->setPrincipal(u"10007", 2, 0x03, nullptr)));
        QVERIFY(SUCCEEDED(core()->save(doc)));
        QCOMPARE(doc->data().companyId, companyId.isEmpty() ? 0 : companyId.toLongLong());
        // The account page is a personal account's: the creator comes back without the company.
        signInAlice();
        QVERIFY(m_services.resetControl());
        auto dialog = openAccountPage();
        Ui_DlgDocSecurity *f = dialog->formRecord();
        // Both rows show the same two accounts with the same rights. The difference lies only in
        // where the list came from, which the count of fetches tells.
        QTRY_COMPARE_WITH_TIMEOUT(f->userRightsListView->memberCount(), 2, 20000);
        QCOMPARE(f->userRightsListView->memberByUserId("10007").rights, 0x03);
        QCOMPARE(rightsFetches(doc->docGuid()) > 0, fetched);
    }

    // The page's write-back keeps the titles the page sends.
    void pageWriteBackKeepsTitles()
    {
        signInAlice();
        VHostDocument *doc = document("page-titles.docx", true);
        VxZelCorvaneDlg dialog(nullptr, 0, QString());
        dialog.execCommand(QStringLiteral("SaveRightsToDoc"),
                           QStringLiteral(R"({"docrights":[{"principalid":"10002","principaltype":2,"operationids":[3],)"
                                          R"("principaltitle":"Bo Lind"},{"principalid":"7","principaltype":4,)"
                                          R"("operationids":[3],"principaltitle":"Sales"}]})"));
        // The page's list replaces the old one as a whole: the entry of 10001 is gone because the
        // page didn't send it and this document has no owner record. pageWriteBack() shows the
        // case with one.
        QCOMPARE(documentTitles(doc), (QStringList{"10002/2=Bo Lind", "7/4=Sales"}));
    }

    // Without a permission list Apply says so and the dialog stays open.
    void applyWithoutListFails()
    {
        signInAlice();
        // Leaves no document open, so Apply has no permission list to write to.
        core()->closeAll();
        auto dialog = openAccountPage(false);
        Ui_DlgDocSecurity *f = dialog->formRecord();
        // Two dialogs come up one after the other, the acceptance tip and then the failure
        // message. Each helper is bound to a dialog name, so neither answers the other's.
        ModalAnswerer accept;
        accept.setDialogName(QStringLiteral("VxPermissonAcceptTip"));
        accept.pressText(QStringLiteral("OK"));
        ModalAnswerer failure;
        failure.setDialogName(QStringLiteral("VxAuthenticatTipDlg"));
        failure.pressText(QStringLiteral("i know"));
        // Queued, so the click and both dialogs run inside the waiting loop of the next line.
        QMetaObject::invokeMethod(f->applyAccountEncryptBtn, "click", Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(failure.answered() || !failure.error().isEmpty(), 15000);
        QVERIFY2(accept.answered(), qPrintable(accept.error()));
        QVERIFY2(failure.answered(), qPrintable(failure.error()));
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->result() != int(QDialog::Accepted));
    }

    // A rights answer for another document leaves this dialog's list alone.
    void rightsOfAnotherDocumentIgnored()
    {
        signInAlice();
        VHostDocument *doc = document("other.docx", true);
        auto dialog = openAccountPage();
        Ui_DlgDocSecurity *f = dialog->formRecord();
        // The dialog has its own list by now. Whatever is sent below therefore comes on top of a
        // finished list.
        QTRY_COMPARE_WITH_TIMEOUT(f->userRightsListView->memberCount(), 1, 20000);
        Json::Value foreign(Json::objectValue);
        Json::Value entry(Json::objectValue);
        entry["principalid"] = "10002";
        entry["principaltype"] = 2;
        entry["operationids"].append(3);
        foreign["docrights"].append(entry);
        emit VxCorvaneInstance::instance()->memberService()->rightsArrived(QStringLiteral("not-this-one"), foreign);
        // The same list under the document's own id, sent without a request after the dialog has
        // filled its grid. It mustn't add a row either.
        emit VxCorvaneInstance::instance()->memberService()->rightsArrived(doc->data().docGuid, foreign);
        MemberItem stray = member("10002");
        emit VxCorvaneInstance::instance()->memberService()->userInfoArrived(stray);
        // Nothing arrives: neither the foreign answer nor the record nobody asked for.
        QVERIFY(!QTest::qWaitFor([&] { return f->userRightsListView->containsMember(stray); }, 3000));
    }

    // The page's write-back checks the answer before clearing and keeps the owner.
    static QStringList untouchedRights() { return {"10001/2/df", "10007/2/1"}; }

    void pageWriteBack_data()
    {
        // The page's list is taken as a whole or not at all. Rows expecting "untouched" have
        // something unreadable in them; the others list what the document holds afterwards, sorted
        // as text.
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("expected");
        const QStringList untouched{"10001/2/df", "10007/2/1"};
        QTest::newRow("not JSON") << "{" << untouched;
        QTest::newRow("object without list") << "{}" << untouched;
        QTest::newRow("list not an array") << R"({"docrights":{}})" << untouched;
        // The first entry is fine, but the empty id in the second one rejects the complete list,
        // so 10002 isn't written either.
        QTest::newRow("one bad entry") << R"({"docrights":[{"principalid":"10002","principaltype":2,"operationids":[3]},)"
                                          R"({"principalid":"","principaltype":2,"operationids":[3]}]})"
                                       << untouched;
        // Operation id 3 gives the bit 1 and id 4 the bit 2, so both together make the mask 3. The
        // id sent as the number 7 arrives as the text "7". 10007 is gone because the page didn't
        // list it, while 10001 returns from the owner record.
        QTest::newRow("two entries") << R"({"docrights":[{"principalid":"10002","principaltype":2,"operationids":[3,4]},)"
                                        R"({"principalid":7,"principaltype":4,"operationids":[3]}]})"
                                     << QStringList{"10001/2/df", "10002/2/3", "7/4/1"};
        // Types as decimal text, as some pages write them; the titles reach the document.
        QTest::newRow("text types and titles")
            << R"({"docrights":[{"principalid":"10002","principaltype":"2","principaltitle":"Bob Lindqvist","operationids":[3,4]},)"
               R"({"principalid":"7","principaltype":"4","principaltitle":"Sales","operationids":[3]}]})"
            << QStringList{"10001/2/df", "10002/2/3", "7/4/1"};
        QTest::newRow("text type not a number")
            << R"({"docrights":[{"principalid":"10002","principaltype":"user","operationids":[3]}]})" << untouched;
        // Ids as numbers digit for digit (above 2^53 too); operation ids no client knows give
        // no right.
        QTest::newRow("unknown operation ids") << R"({"docrights":[{"principalid":"10002","principaltype":2,"operationids":[3,12]},)"
                                                  R"({"principalid":"10003","principaltype":2,"operationids":[12]}]})"
                                               << QStringList{"10001/2/df", "10002/2/1", "10003/2/0"};
        // 9007199254740993 is 2^53 + 1, which a double can't hold: read as one it would end in
        // 992. The operation ids 3 and 6 give the bits 1 and 4, so the mask is 5.
        QTest::newRow("id above 2^53") << R"({"docrights":[{"principalid":9007199254740993,"principaltype":3,"operationids":[3,6]}]})"
                                       << QStringList{"10001/2/df", "9007199254740993/3/5"};
        // Operation ids past the 64-bit integers are ids no client knows, not a reason to fail.
        QTest::newRow("operation ids past 64 bits")
            << R"({"docrights":[{"principalid":"10002","principaltype":2,"operationids":[3,9223372036854775808]},)"
               R"({"principalid":"10003","principaltype":2,"operationids":[3,18446744073709551615,1e19]}]})"
            << QStringList{"10001/2/df", "10002/2/1", "10003/2/1"};
        // The first id is the largest unsigned 64-bit number. The second is beyond that range and
        // is written out in full digits, not as "1e19". It comes first in the result because the
        // texts are sorted character by character.
        QTest::newRow("ids past 64 bits")
            << R"({"docrights":[{"principalid":18446744073709551615,"principaltype":2,"operationids":[3]},)"
               R"({"principalid":1e19,"principaltype":3,"operationids":[3]}]})"
            << QStringList{"10000000000000000000/3/1", "10001/2/df", "18446744073709551615/2/1"};
        // A number that is merely unknown, such as 12, gives no right and the entry stays. A
        // negative number or a text makes the whole list unreadable.
        QTest::newRow("a negative operation id") << R"({"docrights":[{"principalid":"10002","principaltype":2,"operationids":[3,-1]}]})"
                                                 << untouched;
        QTest::newRow("an operation id as text") << R"({"docrights":[{"principalid":"10002","principaltype":2,"operationids":["3"]}]})"
                                                 << untouched;
        QTest::newRow("nested 1,500 deep") << QString(1500, '[') + QString(1500, ']') << untouched;
        // The page's rights convert with the host's table, where id 8 is no right.
        QTest::newRow("operation id 8") << R"({"docrights":[{"principalid":"10002","principaltype":2,"operationids":[3,8]}]})"
                                        << QStringList{"10001/2/df", "10002/2/1"};
    }

    void pageWriteBack()
    {
        QFETCH(QString, json);
        QFETCH(QStringList, expected);
        signInAlice();
        VHostDocument *doc = document("page.docx", true);
        QVERIFY(SUCCEEDED(doc->comDocument()->securityDocument()->rights()->setPrincipal(u"10007", 2, 0x01, nullptr)));
        // The owner record is what brings "10001/2/df" back into the rewritten list in the rows
        // where the page doesn't send that account.
        setOwnerRecord(doc, QStringLiteral("10001"));
        VxZelCorvaneDlg dialog(nullptr, 0, QString());
        dialog.execCommand(QStringLiteral("SaveRightsToDoc"), json);
        QCOMPARE(documentRights(doc), expected);
        // The same JSON is read again to compare titles. Text that Qt can't parse gives an empty
        // array, and the loops below then compare nothing.
        const QJsonArray sent = QJsonDocument::fromJson(json.toUtf8()).object().value("docrights").toArray();
        for (const VPrincipalPtr &p : doc->data().principals) {
            for (const QJsonValue &entry : sent) {
                // Titles are compared only in the rows where the list was written. An entry sent
                // without a title must have an empty one in the document.
                if (entry.toObject().value("principalid").toVariant().toString() == p->id && expected != untouchedRights())
                    QCOMPARE(p->title, entry.toObject().value("principaltitle").toString());
            }
        }
        QCOMPARE(doc->data().owner->id, QStringLiteral("10001"));
        // An unknown command gives an invalid QVariant, which can be told from the true or false
        // that the write-back returns.
        QVERIFY(!dialog.execCommand(QStringLiteral("Other"), json).isValid());
    }

    // The page's write-back needs an account that may manage the document's rights: its
    // creator or one holding the right to authorise; a reader's page changes nothing.
    void pageWriteBackNeedsTheRight_data()
    {
        QTest::addColumn<unsigned int>("readerRights");
        QTest::addColumn<bool>("written");
        // 0x41 is the read bit 0x01 with 0x40 added. That second bit makes the difference between
        // the rows: 0x03 has more than reading and is still refused.
        QTest::newRow("reads only") << 0x01u << false;
        QTest::newRow("edits") << 0x03u << false;
        QTest::newRow("may authorise") << 0x41u << true;
    }

    void pageWriteBackNeedsTheRight()
    {
        QFETCH(unsigned int, readerRights);
        QFETCH(bool, written);
        signInAlice();
        VHostDocument *doc = document("shared.docx", true);
        QVERIFY(SUCCEEDED(
            doc->comDocument()->securityDocument()->rights()->setPrincipal(u"10002", 2, readerRights, nullptr)));
        // Signs in to the host only, without a session of the services. The document was made
        // under the first account, so the new one isn't its creator and has nothing but the mask
        // from its entry.
        core()->signIn(QStringLiteral("10002"), QStringLiteral("bob.reader"));
        QCOMPARE(doc->currentRights(), readerRights);
        const QStringList before = documentRights(doc);
        VxZelCorvaneDlg dialog(nullptr, 0, QString());
        const QVariant answer = dialog.execCommand(
            QStringLiteral("SaveRightsToDoc"),
            QStringLiteral(R"({"docrights":[{"principalid":"10003","principaltype":2,"operationids":[3]}]})"));
        // The page is told the outcome as a boolean. The document is checked as well, so a refusal
        // that had already changed the list would be found.
        QCOMPARE(answer, QVariant(written));
        if (written)
            QVERIFY(documentRights(doc).contains(QStringLiteral("10003/2/1")));
        else
            QCOMPARE(documentRights(doc), before);
    }

    // The server's list in the forms servers give reaches the grid and, through Apply, the
    // document: types as text, ids as numbers (the group's above 2^53, kept digit for
    // digit), operation ids no client knows, no "docguid".
    void serverListInEveryForm_data()
    {
        QTest::addColumn<QString>("docGuid");
        // Names the variations that the services apply to their answer through a fault. An empty
        // array leaves the answer in its usual form.
        QTest::addColumn<QJsonArray>("forms");
        QTest::newRow("fixture document") << QStringLiteral("6c5d4e3f-2a1b-4c0d-9e8f-7a6b5c4d3e06") << QJsonArray();
        QTest::newRow("fixture document, no docguid")
            << QStringLiteral("6c5d4e3f-2a1b-4c0d-9e8f-7a6b5c4d3e06") << QJsonArray{"no_docguid", "text_types"};
        // Entries no client can read are left out; the answer's others still count.
        QTest::newRow("fixture document, odd entries")
            << QStringLiteral("6c5d4e3f-2a1b-4c0d-9e8f-7a6b5c4d3e06") << QJsonArray{"odd_entries"};
    }

    void serverListInEveryForm()
    {
        QFETCH(QString, docGuid);
        QFETCH(QJsonArray, forms);
        signInAlice();
        VHostDocument *doc = document("forms.docx", true);
        // The document takes the id of one the services already know, so the dialog's fetch
        // returns their prepared list and not that of the file just saved.
        doc->data().docGuid = docGuid;
        // A fault of an earlier row lasts until a reset; the fetch takes the route of its edition.
        QVERIFY(m_services.resetControl());
        for (const char *version : {"v3", "v4"}) {
            // Set on both routes, since the edition decides which one is asked. The count of -1
            // keeps the fault on for as many requests as the dialog makes.
            if (!forms.isEmpty())
                QVERIFY(m_services.addFault(
                    QJsonObject{{"path", QStringLiteral("/api/%1/docs/%2/rights").arg(QLatin1String(version), docGuid)},
                                {"forms", forms},
                                {"count", -1}}));
        }
        auto dialog = openAccountPage();
        Ui_DlgDocSecurity *f = dialog->formRecord();
        QTRY_VERIFY_WITH_TIMEOUT(f->userRightsListView->containsMember(member("10002")), 20000);
        // Only the six lowest bits are compared; a higher bit in the server's mask doesn't matter
        // to this check.
        QCOMPARE(f->userRightsListView->memberByUserId("10002").rights & 0x3F, 0x03);

        ModalAnswerer accept;
        accept.pressText(QStringLiteral("OK"));
        QTest::mouseClick(f->applyAccountEncryptBtn, Qt::LeftButton);
        QVERIFY2(accept.answered(), qPrintable(accept.error()));
        const QStringList rights = documentRights(doc);
        // Apply writes back what was read, so the long id and the mask 5 have passed through the
        // answer, the dialog and the document without loss.
        QVERIFY2(rights.contains(QStringLiteral("9007199254740993/3/5")), qPrintable(rights.join(' ')));
        QVERIFY2(rights.contains(QStringLiteral("1002/4/1")), qPrintable(rights.join(' ')));
        // Exactly one entry for the account, whatever its mask. A second one would mean that the
        // fetched list was added to an old entry and didn't replace it.
        QVERIFY2(rights.filter(QRegularExpression("^10002/2/")).size() == 1, qPrintable(rights.join(' ')));
        QVERIFY2(rights.filter(QRegularExpression("^9000[123]/")).isEmpty(), qPrintable(rights.join(' ')));
    }

    // Failed member and rights requests: a group error shows on the member page once, and a
    // click on it asks again; a failed rights fetch changes nothing in the document.
    void requestFaults()
    {
        signInAlice();
        VHostDocument *doc = document("faults.docx", true);
        const QStringList before = documentRights(doc);
        // Fails one time only, so the second request, made after the click on the tip, succeeds.
        QVERIFY(m_services.addFault(QJsonObject{{"path", "/api/directory/groups"}, {"status", 500}, {"count", 1}}));
        // The fetch takes the route of its edition; both fail once.
        for (const char *version : {"v3", "v4"})
            QVERIFY(m_services.addFault(
                QJsonObject{{"path", QStringLiteral("/api/%1/docs/%2/rights").arg(QLatin1String(version), doc->data().docGuid)},
                            {"status", 500}, {"count", 1}}));
        VxCorvaneMemberService *service = VxCorvaneInstance::instance()->memberService();
        QSignalSpy groupError(service, &VxCorvaneMemberService::groudInfoError);
        QSignalSpy groups(service, &VxCorvaneMemberService::groupItemsBack);
        // Opened without the usual waiting, because the group answer that the helper would wait
        // for is the one made to fail.
        auto dialog = openAccountPage(false);
        Ui_DlgDocSecurity *f = dialog->formRecord();
        QTRY_VERIFY_WITH_TIMEOUT(!groupError.isEmpty(), 20000);
        auto *tip = f->memberListTabWidget->findChild<VxPermissionPopupTip *>();
        QVERIFY(tip);
        // The error arrived while the member page was closed. It is held back until that page is
        // opened, which happens next.
        QVERIFY(!tip->isVisible());

        QTest::mouseClick(f->addOrRemoveAccountBtn, Qt::LeftButton);
        QTRY_VERIFY(tip->isVisible());
        tip->hide();
        QTest::mouseClick(f->cancelUserPermissionChangeBtn, Qt::LeftButton);
        QTest::mouseClick(f->addOrRemoveAccountBtn, Qt::LeftButton);
        // Leaving the page and coming back doesn't show the same error again.
        QVERIFY(!tip->isVisible());
        // The tip is hidden at this point, so its signal is sent directly in place of a mouse
        // click. The group answer that follows proves that the request was repeated.
        emit tip->clicked();
        QTRY_VERIFY_WITH_TIMEOUT(!groups.isEmpty(), 20000);

        // Without the server's answer the document's own list is shown, and left as it was.
        QTRY_COMPARE_WITH_TIMEOUT(f->userRightsListView->memberCount(), 1, 20000);
        QCOMPARE(f->userRightsListView->memberByUserId("10001").rights, 0xDF);
        QCOMPARE(documentRights(doc), before);
    }

    // The parameter document the web account page reads, by protection and reachability.
    void webPageParameters_data()
    {
        QTest::addColumn<bool>("protect");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // The rows give three rules. "docrights" is there for an unprotected document and
        // "docguid" for a protected one. "operationIds" and "FileCreator" belong to the page used
        // without the server.
        QTest::newRow("unprotected, reachable") << false << true << QStringList{"docrights", "userinfo", "FileName"}
                                                << QStringList{"docguid", "operationIds", "FileCreator"};
        QTest::newRow("protected, reachable") << true << true << QStringList{"docguid", "CorvaneServer", "OfflineEnabled"}
                                              << QStringList{"docrights", "operationIds"};
        QTest::newRow("unprotected, unreachable") << false << false << QStringList{"docrights", "operationIds", "FileCreator"}
                                                  << QStringList{"docguid"};
    }

    void webPageParameters()
    {
        QFETCH(bool, protect);
        QFETCH(bool, reachable);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        // A company account, because it gets the web account page with the server reachable as
        // well as without it.
        signInAlice(QStringLiteral("5001"));
        document("web.docx", protect);
        setServerReachable(reachable);
        VxZelCorvaneDlg dialog(nullptr, 0, QStringLiteral("/webdlg/myright.html"));
        dialog.show();
        QVERIFY(dialog.webAccountView());
        const QJsonObject params = QJsonDocument::fromJson(dialog.webAccountView()->jsObject()->getParamData().toString().toUtf8()).object();
        for (const QString &key : present)
            QVERIFY2(params.contains(key), qPrintable(key));
        for (const QString &key : absent)
            QVERIFY2(!params.contains(key), qPrintable(key));
        QCOMPARE(params.value("userinfo").toObject().value("principaltype").toInt(), 2);
        QCOMPARE(params.value("userinfo").toObject().value("principalid").toString(), QStringLiteral("10001"));
        if (!protect && !reachable)
            QCOMPARE(params.value("FileCreator").toString(), QString());
        // With this page the dialog takes the small size of the page itself, not the 950 by 548
        // that dpiRules() checks.
        QCOMPARE(dialog.size(), QSize(S(284), S(422)));
    }

    // The web account page's parameters and its source come from one reachability answer:
    // the offline fields go with the local package, none with the server's page, even when
    // the answer changes from one question to the next.
    void webPageAsksReachabilityOnce_data()
    {
        QTest::addColumn<bool>("firstAnswer");
        QTest::newRow("unreachable first") << false;
        QTest::newRow("reachable first") << true;
    }

    void webPageAsksReachabilityOnce()
    {
        QFETCH(bool, firstAnswer);
        signInAlice(QStringLiteral("5001"));
        document("once.docx", false);
        setServerReachable(true);
        VxZelCorvaneDlg dialog(nullptr, 0, QStringLiteral("/webdlg/myright.html"));
        // Prepares eight answers that alternate, starting with the one the row names: for false
        // they run unreachable, reachable, unreachable and so on. A second question would get the
        // opposite answer, so parameters and source would disagree if each asked for itself. They
        // are queued after the constructor and right before show().
        for (int i = 0; i < 8; ++i)
            tlv::testing::forceNextResult(QStringLiteral("reachable"), (i % 2 == 0) == firstAnswer ? S_OK : E_FAIL);
        dialog.show();
        QVERIFY(dialog.webAccountView());
        const QJsonObject params =
            QJsonDocument::fromJson(dialog.webAccountView()->jsObject()->getParamData().toString().toUtf8()).object();
        // A page from the server has an address that begins with the server's domain; the local
        // package doesn't.
        const bool fromServer = dialog.webAccountView()->url().startsWith(SecDocServerHelper::getDomain());
        QCOMPARE(params.contains("operationIds"), !fromServer);
        QCOMPARE(fromServer, firstAnswer);
    }

    // "OfflineEnabled" of the web page's parameters is the host's answer, by its installation
    // and its offline policy.
    void webPageOfflineEnabled_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<QString>("installation");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no offline policy") << 0 << QString() << false;
        QTest::newRow("offline policy") << 1 << QString() << true;
        QTest::newRow("policy, installation without offline documents") << 1 << "0" << false;
    }

    void webPageOfflineEnabled()
    {
        QFETCH(int, policy);
        QFETCH(QString, installation);
        QFETCH(bool, enabled);
        tlv::testing::setOfflinePolicy(policy);
        QVERIFY(setInstallationString(QStringLiteral("Security/OfflineSecDoc"), installation));
        // Clears the installation setting again when the test ends, also when a check fails, so
        // the next row starts without it.
        auto restore = qScopeGuard([] { setInstallationString(QStringLiteral("Security/OfflineSecDoc"), QString()); });
        signInAlice();
        document("offline.docx", false);
        VxZelCorvaneDlg dialog(nullptr, 0, QString());
        // Asked directly and without showing the dialog, so no page has to load for this test.
        const QJsonObject params = QJsonDocument::fromJson(dialog.webPageParameters(true).toUtf8()).object();
        // A missing field would read as false through toBool() and pass in two of the three rows.
        // The type is therefore checked first.
        QVERIFY(params.value("OfflineEnabled").isBool());
        QCOMPARE(params.value("OfflineEnabled").toBool(), enabled);
    }

    // Closing from the page, the title bar or the dialog's own reject: the pending history
    // goes in each case, and only a close the page did not ask for is told to the page.
    void closingTheWebAccountPage_data()
    {
        QTest::addColumn<int>("how"); // 0 the page's reject, 1 the title bar, 2 reject()
        QTest::addColumn<bool>("notified");
        QTest::newRow("page's reject") << 0 << false;
        QTest::newRow("title bar") << 1 << true;
        QTest::newRow("dialog's reject") << 2 << true;
    }

    void closingTheWebAccountPage()
    {
        QFETCH(int, how);
        QFETCH(bool, notified);
        signInAlice(QStringLiteral("5001"));
        document("close.docx", false);
        setServerReachable(true);
        VxZelCorvaneDlg dialog(nullptr, 0, QString());
        dialog.show();
        QVERIFY(dialog.webAccountView());
        VxPermissionWebView *view = dialog.webAccountView();
        // Reads the page's own record as JSON text and parses it here. A page that hasn't set the
        // record yet gives an empty object, so the wait below can poll it.
        const auto state = [view] {
            const QString text = view->evaluateJavaScript(QStringLiteral("JSON.stringify(window.fixtureState || {})")).toString();
            return QJsonDocument::fromJson(text.toUtf8()).object();
        };
        // The page must have its connection to the dialog before the dialog is closed; a
        // notification sent earlier would find nobody listening.
        QTRY_VERIFY_WITH_TIMEOUT(state().value(QStringLiteral("bridge")).toBool(), 15000);
        VxCorvaneMemberService *service = VxCorvaneInstance::instance()->memberService();
        service->addPendingHistory(QStringLiteral("10001"), member(QStringLiteral("10002")));
        QCOMPARE(service->pendingHistory(QStringLiteral("10001")).size(), 1);
        if (how == 0)
            view->evaluateJavaScript(QStringLiteral("zelJsObject.reject()"));
        else if (how == 1)
            dialog.onTitleButtonClose();
        else
            dialog.reject();
        QVERIFY(!dialog.isVisible());
        QStringList events;
        // The view is read after the dialog was hidden. That works because hiding the dialog
        // doesn't destroy it or its page.
        for (const QJsonValue &entry : state().value(QStringLiteral("notifications")).toArray())
            events << entry.toObject().value(QStringLiteral("event")).toString();
        QCOMPARE(events, notified ? QStringList{QStringLiteral("ClosePermissionDlg")} : QStringList());
        if (how != 2)
            QVERIFY(service->pendingHistory(QStringLiteral("10001")).isEmpty());
    }

    // Leaving the web account page for another page tells the page, once; moving between the
    // other pages tells it nothing.
    void leavingTheWebPageIsToldToIt()
    {
        signInAlice(QStringLiteral("5001"));
        document("tabs.docx", false);
        setServerReachable(true);
        VxZelCorvaneDlg dialog(nullptr, 0, QString());
        dialog.show();
        QVERIFY(dialog.webAccountView());
        VxPermissionWebView *view = dialog.webAccountView();
        const auto events = [view] {
            const QString text = view->evaluateJavaScript(QStringLiteral("JSON.stringify(window.fixtureState || {})")).toString();
            QStringList out;
            for (const QJsonValue &entry : QJsonDocument::fromJson(text.toUtf8()).object().value("notifications").toArray())
                out << entry.toObject().value(QStringLiteral("event")).toString();
            return out;
        };
        // Waits for the page's connection first. The empty list on the next line then means that
        // nothing was sent, not that the page wasn't ready.
        QTRY_VERIFY_WITH_TIMEOUT(view->evaluateJavaScript(QStringLiteral("!!(window.fixtureState && fixtureState.bridge)")).toBool(),
                                 15000);
        QCOMPARE(events(), QStringList());
        Ui_DlgDocSecurity *f = dialog.formRecord();
        // Row 2 is the password page, so this step leaves the web page and is reported. The next
        // step, from row 2 to row 3, doesn't touch the web page, and the page's list stays at one
        // event.
        f->leftListWidget->setCurrentRow(2);
        QCOMPARE(f->tabWidget->currentWidget(), f->PasswordEncrypt);
        QCOMPARE(events(), QStringList{QStringLiteral("CurrentTabChange")});
        f->leftListWidget->setCurrentRow(3);
        QCOMPARE(events(), QStringList{QStringLiteral("CurrentTabChange")});
    }

    // The password page: mismatching confirmations and a compatible-type open password over
    // 15 characters are refused with the field selected; accepted fields reach the document.
    void passwordPage_data()
    {
        // "focused" names the field that gets the focus after a refusal and is empty when the
        // passwords are accepted.
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("openAgain");
        QTest::addColumn<QString>("modify");
        QTest::addColumn<QString>("modifyAgain");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("written");
        QTest::newRow("confirmation differs") << "Op3n" << "Op3m" << "" << "" << "lineEditOpenFilePasswordAgain" << false;
        QTest::newRow("modify confirmation differs")
            << "Op3n" << "Op3n" << "W" << "X" << "lineEditEditFilePermissionAgain" << false;
        // Both texts agree, so only the length of 16 can be the reason for the refusal. The field
        // itself accepts longer texts, as formFocusChainAndLimits() shows.
        QTest::newRow("open password of 16") << "0123456789abcdef" << "0123456789abcdef" << "" << ""
                                             << "lineEditOpenFilePassword" << false;
        QTest::newRow("both set") << "Op3n" << "Op3n" << "Wr1te" << "Wr1te" << "" << true;
    }

    void passwordPage()
    {
        QFETCH(QString, open);
        QFETCH(QString, openAgain);
        QFETCH(QString, modify);
        QFETCH(QString, modifyAgain);
        QFETCH(QString, focused);
        QFETCH(bool, written);
        signInAlice();
        VHostDocument *doc = document("password.docx", false);
        VxZelCorvaneDlg dialog(nullptr, 2, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Ui_DlgDocSecurity *f = dialog.formRecord();
        QCOMPARE(f->passwordContentPage->currentWidget(), f->passwordEncryptionPage);
        f->lineEditOpenFilePassword->setText(open);
        f->lineEditOpenFilePasswordAgain->setText(openAgain);
        f->lineEditEditFilePermission->setText(modify);
        f->lineEditEditFilePermissionAgain->setText(modifyAgain);
        // The tips close themselves a second after they show.
        f->applyPasswordEncryptionBtn->click();
        if (!focused.isEmpty()) {
            QWidget *field = dialog.findChild<QWidget *>(focused);
            // Asks the dialog for its focus widget and not the application, so the result doesn't
            // depend on which window the desktop has made active.
            QCOMPARE(dialog.focusWidget(), field);
            // An empty field has no text to select, so having the focus is enough there.
            QVERIFY(static_cast<QLineEdit *>(field)->hasSelectedText() || static_cast<QLineEdit *>(field)->text().isEmpty());
        }
        // A refused password must not have reached the document. The same comparison serves both
        // outcomes, since the new document has no open password to begin with.
        QCOMPARE(doc->data().openPassword.matches(open), written);
        if (written)
            QVERIFY(doc->data().modifyPassword.matches(modify));
    }

    // A presentation whose passwords changed is marked changed by the dialog itself (the host's
    // setters leave the modified state alone); unchanged passwords mark nothing.
    void presentationPasswordsMarkItChanged_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<bool>("modified");
        QTest::newRow("set") << "s3cret" << true;
        QTest::newRow("unchanged") << "old" << false;
    }

    void presentationPasswordsMarkItChanged()
    {
        QFETCH(QString, open);
        QFETCH(bool, modified);
        // The name is set in Qt and in the host core, as both are asked to act as the presentation
        // program. Qt's name is shared by the whole process, so the guard below restores it even
        // if a check fails.
        QCoreApplication::setApplicationName(QStringLiteral("vok"));
        core()->setAppName(QStringLiteral("vok"));
        auto restore = qScopeGuard([] { QCoreApplication::setApplicationName(QStringLiteral("zel")); });
        signInAlice();
        // Without the server the dialog would open on the web account page.
        setServerReachable(true);
        const QString path = m_dir.filePath(QStringLiteral("slides.pptx"));
        VHostDocument *doc = core()->newDocument(path, vformat::VokOpenXml);
        // Written straight into the document's data before the first save, so the document starts
        // out with a password and still counts as unmodified, which the check below confirms.
        doc->data().openPassword = VPasswordSecret::fromText(QStringLiteral("old"));
        QVERIFY(SUCCEEDED(core()->saveAs(doc, path, vformat::VokOpenXml)));
        core()->setActiveDocument(doc);
        QVERIFY(!doc->isModified());
        VxVokCorvaneDlg dialog(nullptr, 2, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Ui_DlgDocSecurity *f = dialog.formRecord();
        // The page fills the field with the password in use. The "unchanged" row types the same
        // text again, so the dialog has to compare the passwords and can't treat each Apply as a
        // change.
        QCOMPARE(f->lineEditOpenFilePassword->text(), QStringLiteral("old"));
        f->lineEditOpenFilePassword->setText(open);
        f->lineEditOpenFilePasswordAgain->setText(open);
        f->applyPasswordEncryptionBtn->click();
        // Both rows leave the document with the typed password; only the modified state tells them
        // apart.
        QVERIFY(doc->data().openPassword.matches(open));
        QCOMPARE(doc->isModified(), modified);
    }

    // Detect account: an account that exists is shown for picking.
    void detectShowsExistingAccount()
    {
        signInAlice();
        document("detect.docx", false);
        auto dialog = openAccountPage();
        Ui_DlgDocSecurity *f = dialog->formRecord();
        auto *tree = dialog->findChild<MemberTreeView *>(QStringLiteral("memberTree"));
        QTRY_VERIFY_WITH_TIMEOUT(memberIndex(tree, QString(), QStringLiteral("10007")).isValid(), 20000);
        QTest::mouseClick(f->addOrRemoveAccountBtn, Qt::LeftButton);
        f->memberSearchLineEdit->setText(QStringLiteral("nobody.here@corvane.test"));
        // Called directly, so the search runs at once and no pause in typing has to be waited for.
        dialog->onSearchEditStopEdit();
        auto *stack = qobject_cast<QStackedLayout *>(f->memberListTabWidget->layout());
        // The page's layout stacks its result views, so the class of the front one tells which
        // result the user sees. A search with no match in the tree comes first; only then is the
        // server asked about the account.
        QCOMPARE(stack->currentWidget()->metaObject()->className(), "VxCorvaneNoResultWidget");
        dialog->onDetectUserInputedAccount();
        QTRY_COMPARE_WITH_TIMEOUT(QString(stack->currentWidget()->metaObject()->className()),
                                  QStringLiteral("VxCorvaneIdInvalidWidget"), 20000);

        // The second search has to bring back the "no result" view before the account is looked up
        // again. That way the view seen at the end can't be left over from the first round.
        f->memberSearchLineEdit->setText(QStringLiteral("ines.moreau@partner.corvane.test"));
        dialog->onSearchEditStopEdit();
        QCOMPARE(stack->currentWidget()->metaObject()->className(), "VxCorvaneNoResultWidget");
        dialog->onDetectUserInputedAccount();
        QTRY_COMPARE_WITH_TIMEOUT(QString(stack->currentWidget()->metaObject()->className()),
                                  QStringLiteral("VxMemberItemSearchWidget"), 20000);
    }
};

int main(int argc, char **argv)
{
    // Has to come before the application object, as its name says it prepares settings for it. The
    // test has its own main function because it needs VxApplication, which initTestCase() starts
    // up, and not the plain application class of QTEST_MAIN.
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    // Declared after the application, so it is destroyed first: the services and the temporary
    // directory go while the application still exists.
    TstCorvaneDlg test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_corvanedlg.moc"
