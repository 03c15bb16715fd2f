/*
 * Sets up the process a fuzz target runs in and provides its file, document and JSON helpers.
 * startApplication has to run first: it creates the temporary root that rootFolder reports and,
 * for App::Host, starts the core before protectedDocument signs in and saves through it. A set-up
 * step that fails ends in fail, which aborts the process, while parseJson returns false on bad
 * text because that is ordinary fuzz input.
 */
#include "fuzzsupport.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <json/reader.h>
#include <json/value.h>

#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"

namespace fuzz {

namespace {

QTemporaryDir *s_root = nullptr;
QCoreApplication *s_app = nullptr;
// Qt keeps referring to argc and argv for as long as the application object lives, so they are
// statics and not locals of startApplication.
int s_argc = 1;
char s_arg0[] = "fuzz";
char *s_argv[] = {s_arg0, nullptr};

} // namespace

void startApplication(App kind)
{
    // The first call decides the kind; a later call with the other kind changes nothing.
    if (s_app)
        return;
    s_root = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/corvane-fuzz.XXXXXX"));
    check(s_root->isValid(), "no temporary root folder");
    const QByteArray root = QFile::encodeName(s_root->path());
    QDir(s_root->path()).mkpath(QStringLiteral("home"));
    qputenv("ZEL_ROOT", root);
    qputenv("HOME", root + "/home");
    qputenv("XDG_RUNTIME_DIR", root);
    // Set before the application is constructed, because Qt picks its platform plugin at that
    // point; "offscreen" needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (kind == App::Host) {
        auto *app = new VxApplication(s_argc, s_argv);
        app->initCore();
        s_app = app;
    } else {
        s_app = new QCoreApplication(s_argc, s_argv);
    }
    // The folder goes with the process; the application stays reachable until then.
    std::atexit([] { s_root->remove(); });
}

QString rootFolder()
{
    // Empty until startApplication has run, and a path built from it would then start at the file
    // system's root.
    return s_root ? s_root->path() : QString();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure too, since the target would otherwise read a cut-off
    // input.
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
          "cannot write the input file");
}

VHostDocument *protectedDocument(const QString &name)
{
    VHostCore *core = VHostCore::instance();
    core->signIn(QStringLiteral("1001"), QStringLiteral("Owner"), QString(), QStringLiteral("88"));
    const QString path = rootFolder() + QLatin1Char('/') + name;
    VHostDocument *doc = core->newDocument(path);
    check(doc && SUCCEEDED(core->saveAs(doc, path, core->protectionFormatCode())), "cannot protect the document");
    return doc;
}

bool parseJson(const char *begin, std::size_t size, Json::Value *value)
{
    Json::CharReaderBuilder builder;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        return reader->parse(begin, begin + size, value, &errors);
    } catch (const Json::Exception &) {
        // Nested past the library's stack limit.
        *value = Json::Value();
        return false;
    }
}

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz target check failed: %s\n", what);
    std::abort();
}

} // namespace fuzz
