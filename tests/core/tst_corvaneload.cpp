// Loading the module as the host does, into a running application: the command factories
// are registered under "VxMainWindow" in their order with the file-menu item scene, the
// instance exists at once and goes at quit.

#include <QtTest>

#include <QLibrary>

#include "vcommand.h"
#include "vcommandfactory.h"
#include "vmenuwidget.h"
#include "vscenebase.h"
#include "vxapplication.h"
#include "vxmainwindow.h"

namespace {

const QStringList kCommandClasses{
    "VxCorvaneCommand",
    "VxCorvaneCommand_AccountEncyption",
    "VxFileMenuCorvaneCommand",
    "VxStatusCorvaneCommand",
    "VxCorvaneCommand_AccountEncyptionAdvanced",
    "VxWechatPermissionCommand",
    "VxDocAuthenticationCommand",
    "VStatusPermissionLabelCommand2",
    "VStatusAuthenticateLabelCommand",
    "VxDocumentSecurityCenterCommand",
};

QStringList registeredModuleCommands()
{
    QStringList names;
    for (VCommandFactoryItemBase *item : VCommandFactory::items()) {
        if (kCommandClasses.contains(item->className())) {
            if (item->hostClassName() != QLatin1String("VxMainWindow"))
                return {QStringLiteral("wrong host class for ") + item->className()};
            names.append(item->className());
        }
    }
    return names;
}

VSceneItemBase *fileMenuItem()
{
    for (VSceneItemBase *item : VMenuWidget::createMenuItemScene()->items()) {
        if (QLatin1String(item->commandMetaObject()->className()) == QLatin1String("VxFileMenuCorvaneCommand"))
            return item;
    }
    return nullptr;
}

QObject *storedInstance()
{
    return qApp->property("__VxCorvane_Instance__").value<QObject *>();
}

} // namespace

class TstCorvaneLoad : public QObject
{
    Q_OBJECT

private slots:
    void loadRegistersAndQuitRemovesTheInstance()
    {
        VxApplication::instance()->initCore();
        QVERIFY(registeredModuleCommands().isEmpty());

        QLibrary module(qEnvironmentVariable("CORVANE_BUILD_DIR") + "/lib/libcorvane.so");
        QVERIFY2(module.load(), qPrintable(module.errorString()));

        QCOMPARE(registeredModuleCommands(), kCommandClasses);
        QVERIFY(fileMenuItem());
        QObject *instance = storedInstance();
        QVERIFY(instance);
        QCOMPARE(instance->metaObject()->className(), "VxCorvaneInstance");
        QCOMPARE(instance->parent(), qApp);
        QCOMPARE(qApp->property("enableAccountEncryptGuideBubble"), QVariant(true));

        {
            VxMainWindow window;
            for (const QString &name : kCommandClasses) {
                std::unique_ptr<VCommand> command(VCommandFactory::createCommand(name, &window, nullptr));
                QVERIFY2(command, qPrintable(name));
                QCOMPARE(QString::fromLatin1(command->metaObject()->className()), name);
            }
            QObject notAWindow;
            QVERIFY(!VCommandFactory::createCommand("VxCorvaneCommand", &notAWindow, nullptr));
        }

        // The instance goes at quit. (The library itself stays mapped here: C++ unique
        // symbols make dlclose keep it, so its unload handlers run at process exit.)
        QSignalSpy destroyed(instance, &QObject::destroyed);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        qApp->exec();
        QCOMPARE(destroyed.count(), 1);
        QVERIFY(!storedInstance());
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstCorvaneLoad test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_corvaneload.moc"
