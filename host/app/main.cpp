// zelhost: starts the stand-in office application, loads the protection module and
// optionally runs an automation script.

#include <cstdio>

#include <sys/prctl.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "corvanemodule.h"
#include "scriptparser.h"
#include "scriptrunner.h"
#include "servicesconfig.h"
#include "stallprobe.h"
#include "textfitreport.h"
#include "vhostcore.h"
#include "vsecdocserverhelper.h"
#include "vrtdirs.h"
#include "vrtlanguage.h"
#include "vrtshell.h"
#include "vxapplication.h"
#include "vxmainwindow.h"
#include "vzelstyle.h"
#include "zelhostoptions.h"
#include "zelscripthost.h"

namespace {

void printErr(const QString &text)
{
    QTextStream(stderr) << "zelhost: " << text << Qt::endl;
}

// A script needs no screen: without a display it runs on the offscreen platform.
void chooseHeadlessPlatform(int argc, char **argv)
{
    bool scripted = false;
    for (int i = 1; i < argc; ++i)
        scripted = scripted || qstrcmp(argv[i], "--script") == 0 || qstrncmp(argv[i], "--script=", 9) == 0;
    if (scripted && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The process runs under the name the suite's application has, as other processes see it
// (/proc/<pid>/comm).
void takeSuiteProcessName(const QString &app)
{
    const QByteArray name = app == QLatin1String("pdf") ? QByteArrayLiteral("zelpdf") : app.toLatin1();
    prctl(PR_SET_NAME, name.constData(), 0, 0, 0);
}

// The probe's longest stall as JSON: {"longestMs": N, "at": "script.zs:5 trigger"}.
bool writeStallReport(const QString &path, const StallProbe &probe)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QJsonObject report{{QStringLiteral("longestMs"), probe.longest()}, {QStringLiteral("at"), probe.longestAt()}};
    return file.write(QJsonDocument(report).toJson()) > 0 && file.flush();
}

} // namespace

int main(int argc, char **argv)
{
    chooseHeadlessPlatform(argc, argv);
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelhost"));

    ZelhostOptions options;
    QString error;
    bool help = false;
    if (!ZelhostOptions::parse(QCoreApplication::arguments(), &options, &error, &help)) {
        printErr(error);
        return 2;
    }
    if (help) {
        QTextStream(stdout) << ZelhostOptions::helpText();
        return 0;
    }

    // An account name is checked when the host signs it in, by the services.
    VHostAccount account;
    const bool byName = ZelScriptHost::isAccountName(options.user);
    if (!options.user.isEmpty() && !byName && !ZelScriptHost::parseAccount(options.user, &account, &error)) {
        printErr(error);
        return 2;
    }

    Script script;
    if (!options.script.isEmpty() && !ScriptParser::parseFile(options.script, &script, &error)) {
        QTextStream(stderr) << error << Qt::endl;
        return 1;
    }

    if (!options.root.isEmpty()) {
        const QString root = QDir(options.root).absolutePath();
        QDir().mkpath(root);
        vrt::dirs::setRoot(root);
        VHostCore::instance()->setRootPath(root);
    }
    // The interface language, before the module installs its translation by it.
    vrt::setUiLanguage(options.lang);
    vrt::installInterfaceTranslations();
    VHostCore *core = VHostCore::instance();
    core->setAppName(options.app);
    takeSuiteProcessName(core->appName());
    // The module chooses its per-application classes by the application name.
    QCoreApplication::setApplicationName(core->appName());
    vrt::shell::setScripted(!options.script.isEmpty());
    if (!options.services.isEmpty()) {
        SecDocServerHelper::setDomain(options.services);
        if (!writeServicesConfiguration(vrt::dirs::root(), options.services, &error)) {
            printErr(error);
            return 2;
        }
    } else {
        SecDocServerHelper::setDomain(deployedRightsServer(vrt::dirs::root()));
    }

    CorvaneModule module;
    if (!module.load(options.module.isEmpty() ? CorvaneModule::defaultPath() : options.module, &error)) {
        printErr(error);
        return 3;
    }

    core->setOpenRefusedHandler([&module](IVDocument *document, const QString &jsonText) {
        return module.dealDocumentOpen(document, jsonText);
    });

    // The module is in before the core is up, so that it sees the core start and its
    // command factories are there when the main window builds its commands.
    app.initCore();
    // The security layer asks the module for its library once the module is attached.
    if (!module.checkLibraryAnswer(&error)) {
        printErr(error);
        return 3;
    }
    VxMainWindow window;
    window.resize(1100, 720);
    ZelScriptHost host(&window);

    if (!options.user.isEmpty() && !host.signIn(options.user, &error)) {
        printErr(error);
        return 2;
    }
    window.show();
    StallProbe stalls;
    const auto reportStalls = [&stalls, &options] {
        stalls.stop();
        if (!options.stallReport.isEmpty() && !writeStallReport(options.stallReport, stalls))
            printErr(QStringLiteral("cannot write the stall report %1").arg(options.stallReport));
    };
    if (options.script.isEmpty()) {
        for (const QString &path : qAsConst(options.documents)) {
            if (!host.openDocument(QDir::current().absoluteFilePath(path), &error))
                printErr(error);
        }
        if (!options.stallReport.isEmpty())
            stalls.start();
        const int code = app.exec();
        reportStalls();
        return code;
    }

    // With a script the documents open as its first lines, so a dialog on open cannot
    // block the run before it starts.
    for (int i = options.documents.size() - 1; i >= 0; --i) {
        ScriptLine open;
        open.command = QStringLiteral("open");
        open.args = QStringList{options.documents.at(i)};
        script.lines.prepend(open);
    }
    ScriptRunner runner(&host, &module);
    TextFitReport textFit;
    if (!options.textFitReport.isEmpty()) {
        if (!textFit.open(QDir::current().absoluteFilePath(options.textFitReport), TextFitReport::defaultProbePath(),
                          &error)) {
            printErr(error);
            return 2;
        }
        QObject::connect(&runner, &ScriptRunner::pictureTaken, [&textFit, &options](const QString &path) {
            if (!textFit.judge(QFileInfo(path).fileName()))
                printErr(QStringLiteral("cannot write the text-fit report %1").arg(options.textFitReport));
        });
    }
    QObject::connect(&runner, &ScriptRunner::note, [](const QString &text) {
        QTextStream(stdout) << text << Qt::endl;
    });
    QObject::connect(&runner, &ScriptRunner::finished, &app, [](int code) { QCoreApplication::exit(code); });
    if (!options.stallReport.isEmpty()) {
        stalls.setPlace([&runner] { return runner.currentPlace(); });
        stalls.start();
    }
    runner.start(script);
    app.exec();
    reportStalls();
    if (!runner.errorText().isEmpty())
        QTextStream(stderr) << runner.errorText() << Qt::endl;
    core->closeAll();
    return runner.exitCode();
}
