// Command factories: registration by host class and class name, creation per main window.

#include <QtTest>

#include "vcommandfactory.h"
#include "vhostcore.h"
#include "vmenuwidget.h"
#include "vscenebase.h"
#include "vtriggercommand.h"
#include "vxapplication.h"
#include "vxmainwindow.h"

namespace {

class FactoryTestCommand : public VTriggerCommand
{
    Q_OBJECT
public:
    FactoryTestCommand(VxMainWindow *host, QObject *parent) : VTriggerCommand(host, parent) {}
};

class OtherTestCommand : public VTriggerCommand
{
    Q_OBJECT
public:
    OtherTestCommand(VxMainWindow *host, QObject *parent) : VTriggerCommand(host, parent) {}
};

class NotAMainWindow : public QWidget
{
    Q_OBJECT
};

class MenuItem : public QWidget
{
public:
    MenuItem(VCommand *command, VMenuWidget *menu) : QWidget(menu) { setProperty("made_for", command->id()); }
};

} // namespace

class TstVCommandFactory : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VHostCore::instance()->reset(); }

    void createsOnlyForItsHostClass()
    {
        VCommandFactoryItem<FactoryTestCommand, VxMainWindow> item("VxMainWindow", "VxCorvaneCommand");
        VCommandFactory::registerCommand(&item);

        VxMainWindow window;
        QObject parent;
        VCommand *command = VCommandFactory::createCommand("VxCorvaneCommand", &window, &parent);
        QVERIFY(qobject_cast<FactoryTestCommand *>(command));
        QCOMPARE(command->host(), &window);
        QCOMPARE(command->parent(), &parent);

        NotAMainWindow other;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("VxCorvaneCommand need a host"));
        QVERIFY(!item.create(&other, &parent));
        // A host that is no main window finds no factory at all.
        QVERIFY(!VCommandFactory::createCommand("VxCorvaneCommand", &other, &parent));
        QVERIFY(!VCommandFactory::createCommand("NoSuchCommand", &window, &parent));
        VCommandFactory::unregisterCommand(&item);
    }

    void unregisteredFactoryMakesNothing()
    {
        VCommandFactoryItem<FactoryTestCommand, VxMainWindow> item("VxMainWindow", "VxCorvaneCommand");
        VCommandFactory::registerCommand(&item);
        VCommandFactory::registerCommand(&item); // twice counts once
        QCOMPARE(VCommandFactory::items().count(&item), 1);
        VCommandFactory::unregisterCommand(&item);
        QVERIFY(!VCommandFactory::find("VxMainWindow", "VxCorvaneCommand"));

        VxMainWindow window;
        QVERIFY(!window.commands()->command("CurUserPermissionInSecurytyTab"));
        QVERIFY(window.missingCommands().contains("CurUserPermissionInSecurytyTab"));
    }

    void destroyedItemLeavesTheRegistry()
    {
        {
            VCommandFactoryItem<FactoryTestCommand, VxMainWindow> item("VxMainWindow", "VxCorvaneCommand");
            VCommandFactory::registerCommand(&item);
            QVERIFY(VCommandFactory::find("VxMainWindow", "VxCorvaneCommand"));
        }
        QVERIFY(!VCommandFactory::find("VxMainWindow", "VxCorvaneCommand"));
    }

    void newestRegistrationWins()
    {
        VCommandFactoryItem<FactoryTestCommand, VxMainWindow> first("VxMainWindow", "VxCorvaneCommand");
        VCommandFactoryItem<OtherTestCommand, VxMainWindow> second("VxMainWindow", "VxCorvaneCommand");
        VCommandFactory::registerCommand(&first);
        VCommandFactory::registerCommand(&second);
        QCOMPARE(VCommandFactory::find("VxMainWindow", "VxCorvaneCommand"), &second);
        VCommandFactory::unregisterCommand(&second);
        QCOMPARE(VCommandFactory::find("VxMainWindow", "VxCorvaneCommand"), &first);
    }

    void everyMainWindowGetsItsOwnCommands()
    {
        VCommandFactoryItem<FactoryTestCommand, VxMainWindow> item("VxMainWindow", "VxCorvaneCommand");
        VCommandFactory::registerCommand(&item);
        VxMainWindow a;
        VxMainWindow b;
        VCommand *ca = a.commands()->command("CurUserPermissionInSecurytyTab");
        VCommand *cb = b.commands()->command("CurUserPermissionInSecurytyTab");
        QVERIFY(ca && cb);
        QVERIFY(ca != cb);
        QCOMPARE(ca->host(), &a);
        QCOMPARE(cb->host(), &b);
        // The same class serves two places with their own ids and settings.
        VCommand *password = a.commands()->command("PasswordEncryption");
        QVERIFY(password && password != ca);
        QCOMPARE(password->property("defaultPage").toString(), QString("Password"));
        VCommandFactory::unregisterCommand(&item);
    }

    void sceneItemsFollowTheClassAndLeaveWhenDestroyed()
    {
        VSceneBase *scene = VMenuWidget::createMenuItemScene();
        QCOMPARE(VMenuWidget::createMenuItemScene(), scene);
        {
            VSceneItem<FactoryTestCommand, MenuItem> sceneItem;
            scene->registerItem(&sceneItem);
            QCOMPARE(scene->itemFor(&FactoryTestCommand::staticMetaObject), &sceneItem);
            QVERIFY(!scene->itemFor(&OtherTestCommand::staticMetaObject));
        }
        QVERIFY(!scene->itemFor(&FactoryTestCommand::staticMetaObject));
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstVCommandFactory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vcommandfactory.moc"
