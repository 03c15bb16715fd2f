// The main window: module commands created from the factories, placed in the ribbon's
// security tab, the file menu and the status bar, triggered by name, refreshed on changes.

#include <QtTest>

#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QStatusBar>

#include "ivapplication.h"
#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "vdocformats.h"
#include "vcmdpropertytemporaryset.h"
#include "vcommandfactory.h"
#include "vcommands.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vmdiarea.h"
#include "vmenuwidget.h"
#include "vrbfilemenu.h"
#include "vrbhscrollwidget.h"
#include "vrbsubtabbar.h"
#include "vrbtabwidget.h"
#include "vrbtabwidgetcommand.h"
#include "vscenebase.h"
#include "vstatuspermissionlabelcommand.h"
#include "vtriggercommand.h"
#include "vxapplication.h"
#include "vxmainwindow.h"
#include "vxrbfilemenutriggeritem.h"
#include "vxsubwindow.h"

namespace {

// Stands in for a module command: records its clicks and refreshes.
class RecordingCommand : public VTriggerCommand
{
    Q_OBJECT
    Q_PROPERTY(QString defaultPage MEMBER m_defaultPage)
public:
    RecordingCommand(VxMainWindow *host, QObject *parent) : VTriggerCommand(host, parent) {}
    void onTriggered() override
    {
        ++triggers;
        // Read while the command runs: the flag is set only for the length of a trigger, so a
        // later look at the property would find nothing.
        flagsSeen.append(property("security_documents_flag").toString());
    }
    void update() override { ++updates; }

    int triggers = 0;
    int updates = 0;
    QStringList flagsSeen;
    QString m_defaultPage;
};

// A separate class, so that the menu scene can be registered for it alone and the other recording
// commands keep their usual widgets.
class FileMenuCommand : public RecordingCommand
{
    Q_OBJECT
public:
    using RecordingCommand::RecordingCommand;
};

class StatusLabel : public VStatusPermissionLabelCommand
{
    Q_OBJECT
public:
    StatusLabel(VxMainWindow *host, QObject *parent) : VStatusPermissionLabelCommand(host, parent) {}
};

// Adds no behaviour; its type is the proof that the file menu built the item through the
// registered scene.
class CustomMenuItem : public VxRbFileMenuTriggerItem
{
    Q_OBJECT
public:
    using VxRbFileMenuTriggerItem::VxRbFileMenuTriggerItem;
};

// Counts the core's notifications by code.
class CountingFilter : public IVCoreNotifyFilter
{
public:
    // Returns 1 for every code and leaves the record as it is. Repeats are kept, so a test can
    // count how often a code was sent.
    int filterNotify(VCoreNotifyRecord *record) override
    {
        codes.append(record->code);
        return 1;
    }
    QList<int> codes;
};

// Gives null both for an unknown id and for a command of another class, so the tests check the
// result before using it.
template<class T>
T *commandOf(VxMainWindow &w, const char *id)
{
    return qobject_cast<T *>(w.commands()->command(QLatin1String(id)));
}

} // namespace

class TstVxMainWindow : public QObject
{
    Q_OBJECT

private:
    // The factories are members because they are registered by address and must stay alive for all
    // the tests. The strings are lookup keys, so their spelling has to match exactly, odd or not.
    VCommandFactoryItem<RecordingCommand, VxMainWindow> m_corvane{"VxMainWindow", "VxCorvaneCommand"};
    VCommandFactoryItem<RecordingCommand, VxMainWindow> m_account{"VxMainWindow", "VxCorvaneCommand_AccountEncyption"};
    VCommandFactoryItem<FileMenuCommand, VxMainWindow> m_fileMenu{"VxMainWindow", "VxFileMenuCorvaneCommand"};
    VCommandFactoryItem<StatusLabel, VxMainWindow> m_label{"VxMainWindow", "VStatusPermissionLabelCommand2"};
    VSceneItem<FileMenuCommand, CustomMenuItem> m_scene;

private slots:
    void initTestCase()
    {
        // The items are instances of different templates, so each is cast to the common base to
        // give the list a single element type.
        for (VCommandFactoryItemBase *item : {static_cast<VCommandFactoryItemBase *>(&m_corvane),
                                              static_cast<VCommandFactoryItemBase *>(&m_account),
                                              static_cast<VCommandFactoryItemBase *>(&m_fileMenu),
                                              static_cast<VCommandFactoryItemBase *>(&m_label)})
            VCommandFactory::registerCommand(item);
        VMenuWidget::createMenuItemScene()->registerItem(&m_scene);
        static_cast<VxApplication *>(qApp)->initCore();
    }

    // Runs after every test function and data row, also after a failed one, so documents and
    // sign-ins do not carry over through the shared core.
    void cleanup() { VHostCore::instance()->reset(); }

    void placesCommandsWhereTheSuiteShowsThem()
    {
        VxMainWindow w;
        const int security = w.headerBar()->indexOfContext("SecurityDoc");
        QVERIFY(security >= 0);
        QWidget *tab = w.headerBar()->page(security);
        for (const char *id : {"CurUserPermissionInSecurytyTab", "PasswordEncryption", "DocumentEncryption"}) {
            QWidget *pocket = w.commandWidget(id);
            // The id is passed as the message because a failure inside the loop would otherwise
            // not tell which command it was.
            QVERIFY2(pocket, id);
            QVERIFY2(tab->isAncestorOf(pocket), id);
        }
        // A command can exist without a widget: this one has no place in the window and is reached
        // only through other commands, as the flag tests below show.
        QCOMPARE(w.commandPlace("AccountEncyption"), VxMainWindow::PlaceNone);
        QVERIFY(commandOf<RecordingCommand>(w, "AccountEncyption"));

        // The file menu builds the item through the scene registered for the class.
        QWidget *item = w.commandWidget("FileMenuHardwareEncryption");
        QVERIFY(qobject_cast<CustomMenuItem *>(item));
        QVERIFY(w.fileMenu()->isAncestorOf(item));
        QCOMPARE(w.fileMenu()->itemCommands().size(), 2);

        QWidget *label = w.commandWidget("StatusPermissionLabelCommand");
        QVERIFY(label);
        QVERIFY(w.statusBar()->isAncestorOf(label));
        // An id that yields no command is listed here, and the window is still built.
        QVERIFY(w.missingCommands().contains("StatusAuthenticateLabelCommand"));
    }

    void triggersByNameAndByClick()
    {
        VxMainWindow w;
        auto *cmd = commandOf<RecordingCommand>(w, "CurUserPermissionInSecurytyTab");
        QVERIFY(cmd);
        QVERIFY(w.commands()->trigger("CurUserPermissionInSecurytyTab"));
        QCOMPARE(cmd->triggers, 1);

        w.show();
        // A simulated click needs a visible target, so the window is shown and the security tab
        // made current before the click.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.headerBar()->setCurrentIndex(w.headerBar()->indexOfContext("SecurityDoc"));
        QTRY_VERIFY(w.commandWidget("CurUserPermissionInSecurytyTab")->isVisible());
        QTest::mouseClick(w.commandWidget("CurUserPermissionInSecurytyTab"), Qt::LeftButton);
        QCOMPARE(cmd->triggers, 2);

        auto *menuCmd = commandOf<FileMenuCommand>(w, "FileMenuAccountEncryption");
        // Uses click() on the button itself, which works although the file menu has not been
        // opened.
        static_cast<QAbstractButton *>(w.commandWidget("FileMenuAccountEncryption"))->click();
        QCOMPARE(menuCmd->triggers, 1);

        // A disabled command is not run, by name or by its widget.
        cmd->setEnabled(false);
        // trigger() returns false for a disabled command as well as for an unknown id, and the
        // counter stays at 2 through all three attempts.
        QVERIFY(!w.commands()->trigger("CurUserPermissionInSecurytyTab"));
        QVERIFY(!w.commands()->trigger("NoSuchCommand"));
        QTest::mouseClick(w.commandWidget("CurUserPermissionInSecurytyTab"), Qt::LeftButton);
        QCOMPARE(cmd->triggers, 2);
    }

    void hostCommandHandsOnTheCallersFlag()
    {
        VxMainWindow w;
        VCommand *encryption = w.commands()->command("DocumentEncryption");
        auto *account = commandOf<RecordingCommand>(w, "AccountEncyption");
        QVERIFY(encryption && account);
        {
            // The flag lasts as long as this object, so the trigger must happen inside the braces.
            // The account command gets its copy from the encryption command during that call.
            VCmdPropertyTemporarySet flag(encryption, "security_documents_flag", "KeyWoardBubble");
            encryption->trigger();
        }
        QCOMPARE(account->flagsSeen, QStringList{"KeyWoardBubble"});
        // An invalid variant means the property is gone altogether, not just empty, so a later
        // trigger cannot pick up an old caller's flag.
        QVERIFY(!account->property("security_documents_flag").isValid());
        QVERIFY(!encryption->property("security_documents_flag").isValid());
    }

    void statusLabelOpensTheProtectionCommand()
    {
        VxMainWindow w;
        auto *label = commandOf<StatusLabel>(w, "StatusPermissionLabelCommand");
        auto *account = commandOf<RecordingCommand>(w, "AccountEncyption");
        QVERIFY(label && account);
        // Set permanently here, unlike in the test above. The label must hand the value on and
        // keep its own, while the account command has it only during the call.
        label->setProperty("security_documents_flag", "bottom_statebar_button");
        label->trigger();
        QCOMPARE(account->flagsSeen, QStringList{"bottom_statebar_button"});
        QCOMPARE(label->property("security_documents_flag").toString(), QString("bottom_statebar_button"));
        QVERIFY(!account->property("security_documents_flag").isValid());
    }

    void commandsRefreshWhenTheStateChanges()
    {
        VxMainWindow w;
        auto *cmd = commandOf<RecordingCommand>(w, "CurUserPermissionInSecurytyTab");
        // Building the window may already have refreshed the command, so only growth from this
        // point counts. The exact number of refreshes per change is left open.
        int before = cmd->updates;
        VHostCore::instance()->newDocument();
        QVERIFY(cmd->updates > before);
        before = cmd->updates;
        VHostCore::instance()->signIn("42", "Ada");
        QVERIFY(cmd->updates > before);
    }

    void documentWindowPerDocument()
    {
        VxMainWindow w;
        VHostCore *core = VHostCore::instance();
        IVApplication *app = VxApplication::coreApplication();
        QVERIFY(app);
        CountingFilter filter;
        // Registered before the document is created, so that a notification sent too early would
        // be caught by the check below.
        app->registerNotifyFilter(&filter);

        VHostDocument *doc = core->newDocument();
        doc->setContent("first");
        VxSubWindow *sub = w.documentWindow(doc);
        QVERIFY(sub);
        QCOMPARE(sub->editor()->toPlainText(), QString("first"));
        QCOMPARE(w.currentDocumentWindow(), sub);
        // The window has not been shown yet, so having a document window is not enough to report
        // the document as shown.
        QVERIFY(!filter.codes.contains(VNotifyDocumentFirstShown));

        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(filter.codes.count(VNotifyDocumentFirstShown), 1);

        // The first check went from document to editor; this one goes the other way.
        sub->editor()->setPlainText("edited");
        QCOMPARE(doc->content(), QString("edited"));

        VHostDocument *second = core->newDocument();
        QVERIFY(w.documentWindow(second));
        // The second document became current when it was created; activating the first in the core
        // has to bring its window back to the front.
        core->setActiveDocument(doc);
        QCOMPARE(w.currentDocumentWindow(), sub);

        // Closing from the core's side removes the window and leaves the other one open.
        core->closeDocument(second);
        QVERIFY(!w.documentWindow(second));
        QCOMPARE(w.mdiArea()->subWindowList().size(), 1);

        // Closing the window closes the document.
        w.mdiArea()->subWindowList().constFirst()->close();
        // Waits, since the close may reach the core only once the event loop runs.
        QTRY_VERIFY(core->documents().isEmpty());
        app->unregisterNotifyFilter(&filter);
    }

    void documentWindowTitleFollowsSaveAs()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        VHostCore *core = VHostCore::instance();
        core->setAppName("zel");
        VxMainWindow w;
        VHostDocument *doc = core->newDocument(dir.filePath("first.zdoc"), vformat::ZelDocument);
        doc->setContent("text");
        QVERIFY(SUCCEEDED(core->save(doc)));
        VxSubWindow *window = w.documentWindow(doc);
        QVERIFY(window);
        // The MDI frame around the document window has a title of its own, and both must follow
        // the name.
        QMdiSubWindow *sub = w.mdiArea()->subWindowList().constFirst();
        QCOMPARE(window->windowTitle(), QString("first.zdoc"));

        // The document is unmodified before and after: only the name changes.
        QVERIFY(SUCCEEDED(core->saveAs(doc, dir.filePath("second.zdoc"), vformat::ZelDocument)));
        QCOMPARE(window->windowTitle(), QString("second.zdoc"));
        QCOMPARE(sub->windowTitle(), QString("second.zdoc"));

        // Changing the content marks the document as modified and adds " *" to the title; saving
        // under a new name changes the name and drops the mark in one step.
        doc->setContent("more");
        QCOMPARE(window->windowTitle(), QString("second.zdoc *"));
        QVERIFY(SUCCEEDED(core->saveAs(doc, dir.filePath("third.zdoc"), vformat::ZelDocument)));
        QCOMPARE(window->windowTitle(), QString("third.zdoc"));
    }

    void statusLabelAnswersTheDocumentTests_data()
    {
        QTest::addColumn<QString>("state");
        // Each state has a bit of its own: 1 for protected, 2 for password, 4 for hardware, and 0
        // for none. Only the protected row expects the label to stay visible.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("visible");
        QTest::newRow("plain") << "plain" << 0 << false;
        QTest::newRow("protected") << "protected" << 1 << true;
        QTest::newRow("password") << "password" << 2 << false;
        QTest::newRow("hardware") << "hardware" << 4 << false;
    }

    void statusLabelAnswersTheDocumentTests()
    {
        QFETCH(QString, state);
        QFETCH(int, kind);
        QFETCH(bool, visible);

        VHostCore *core = VHostCore::instance();
        core->setAppName("zel");
        core->signIn("42", "Ada");
        VxMainWindow w;
        auto *label = commandOf<StatusLabel>(w, "StatusPermissionLabelCommand");
        label->update();
        QVERIFY(!label->getCurrentDocment());
        QVERIFY(label->isVisible()); // no document: shown

        // The state is part of the name, so each row works on its own file.
        const QString path = QDir::temp().filePath(QStringLiteral("corvane-label-%1.zdoc").arg(state));
        VHostDocument *doc = core->newDocument(path, vformat::ZelDocument);
        IVDocument *com = doc->comDocument();
        if (state == "protected") {
            QVERIFY(SUCCEEDED(core->saveAs(doc, path, vformat::ZelProtected)));
        } else if (state == "password") {
            IVDocumentPasswords *passwords = nullptr;
            // queryService() hands over a reference, released below once the password is set. The
            // BSTR still belongs to the test after setOpenPassword(), so it is freed here.
            QVERIFY(SUCCEEDED(com->queryService(iidOf<IVDocumentPasswords>(), reinterpret_cast<void **>(&passwords))));
            BSTR secret = tlv::allocBstr("s3cret");
            passwords->setOpenPassword(secret);
            SysFreeString(secret);
            passwords->Release();
        } else if (state == "hardware") {
            com->setHardwareEncrypted(1);
        }

        QCOMPARE(label->getCurrentSubWindow(), w.documentWindow(doc));
        QCOMPARE(label->getCurrentDocment(), com);
        // Exactly one of the three tests may say yes for a row. For "password", kind is 2: 2 & 1
        // gives false, 2 & 2 gives true, and 2 == 4 is false. For "plain" all three are false.
        QCOMPARE(VStatusPermissionLabelCommand::isFileSecurityDoc(com), bool(kind & 1));
        QCOMPARE(VStatusPermissionLabelCommand::isFilePasswordEncrypt(com), bool(kind & 2));
        QCOMPARE(VStatusPermissionLabelCommand::isFileHardwareEncrypt(com), kind == 4);
        // The label works out its visibility in update(), so it is called again now that there is
        // a document.
        label->update();
        QCOMPARE(label->isVisible(), visible);
        QFile::remove(path);
    }

    void tabWidgetCommandWalksTheRibbonTabs()
    {
        VxMainWindow w;
        auto *tabs = qobject_cast<VRbTabWidgetCommand *>(w.commands()->findCommand("tabwidget"));
        QVERIFY(tabs);
        QCOMPARE(tabs->tabCount(), w.headerBar()->count());
        int security = -1;
        for (int i = 0; i < tabs->tabCount(); ++i) {
            // The tab is found by its context name, because its position depends on how the ribbon
            // is laid out.
            if (tabs->tabCommand(i)->property("contextName").toString() == "SecurityDoc")
                security = i;
        }
        // Rules out both "not found", which is -1, and the first tab. Index 0 might be current
        // already, and then the switch below would prove nothing.
        QVERIFY(security > 0);
        w.headerBar()->subTabBar()->setCurrentIndex(security);
        QCOMPARE(tabs->currentIndex(), security);
        // The index equal to the count is one past the last tab and must give null.
        QVERIFY(!tabs->tabCommand(tabs->tabCount()));
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstVxMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vxmainwindow.moc"
