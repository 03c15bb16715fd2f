#include "zelhostoptions.h"

#include <QCommandLineParser>
#include <QUrl>

#include "vrtlanguage.h"

namespace {

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("Stand-in office application that loads the protection module."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("app"), QStringLiteral("Application: zel, vok, ux or pdf."), QStringLiteral("name"),
                      QStringLiteral("zel")});
    parser.addOption({QStringLiteral("root"), QStringLiteral("Folder that holds all per-user state."), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("services"), QStringLiteral("Address of the web services."), QStringLiteral("url")});
    parser.addOption({QStringLiteral("user"), QStringLiteral("Account signed in at start."), QStringLiteral("account")});
    parser.addOption({QStringLiteral("module"), QStringLiteral("Path of the protection module."), QStringLiteral("path")});
    parser.addOption({QStringLiteral("script"), QStringLiteral("Automation script to run, then quit."), QStringLiteral("file")});
    parser.addOption({QStringLiteral("lang"), QStringLiteral("Interface language: zh_CN or en_US."), QStringLiteral("language")});
    parser.addOption({QStringLiteral("stall-report"),
                      QStringLiteral("Write the GUI thread's longest stall (milliseconds, script line) to this file at exit."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("text-fit-report"),
                      QStringLiteral("At each screenshot, write the texts cut in the shown windows to this file."),
                      QStringLiteral("file")});
    parser.addPositionalArgument(QStringLiteral("documents"), QStringLiteral("Documents to open."), QStringLiteral("[documents...]"));
}

} // namespace

bool ZelhostOptions::parse(const QStringList &arguments, ZelhostOptions *options, QString *error, bool *help)
{
    QCommandLineParser parser;
    describe(parser);
    if (help)
        *help = false;
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        if (help)
            *help = true;
        return true;
    }
    ZelhostOptions o;
    o.app = parser.value(QStringLiteral("app"));
    if (o.app != QLatin1String("zel") && o.app != QLatin1String("vok") && o.app != QLatin1String("ux")
        && o.app != QLatin1String("pdf")) {
        *error = QStringLiteral("unknown application '%1' (zel, vok, ux or pdf)").arg(o.app);
        return false;
    }
    o.root = parser.value(QStringLiteral("root"));
    o.services = parser.value(QStringLiteral("services"));
    if (!o.services.isEmpty()) {
        const QUrl url(o.services, QUrl::StrictMode);
        if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
            *error = QStringLiteral("--services needs an http or https address, not '%1'").arg(o.services);
            return false;
        }
    }
    o.user = parser.value(QStringLiteral("user"));
    o.module = parser.value(QStringLiteral("module"));
    o.script = parser.value(QStringLiteral("script"));
    o.stallReport = parser.value(QStringLiteral("stall-report"));
    o.textFitReport = parser.value(QStringLiteral("text-fit-report"));
    if (parser.isSet(QStringLiteral("lang"))) {
        o.lang = parser.value(QStringLiteral("lang"));
        if (vrt::supportedUiLanguage(o.lang) != o.lang) {
            *error = QStringLiteral("unknown language '%1' (%2)").arg(o.lang, vrt::uiLanguages().join(QStringLiteral(" or ")));
            return false;
        }
    }
    o.documents = parser.positionalArguments();
    *options = o;
    return true;
}

QString ZelhostOptions::helpText()
{
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}
