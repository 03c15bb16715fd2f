// The module's load into the stand-in host, as zelhost does it: the library loaded and its
// exports resolved (the module's instance comes up with it), then the core started and the
// main window shown and painted; against the same start without the module. Each start runs
// in a fresh process of this program (a library loads once per process), timed from main().

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include <QCoreApplication>
#include <QProcess>

#include "corvanemodule.h"
#include "vxapplication.h"
#include "vxmainwindow.h"
#include "vzelstyle.h"

#include "benchtiming.h"

namespace {

const int kRounds = bench::rounds(9);
using Clock = std::chrono::steady_clock;

// One start; prints the milliseconds from entry to the first painted main window.
int child(int argc, char **argv, bool withModule, Clock::time_point entry)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zel"));
    CorvaneModule module;
    if (withModule) {
        QString error;
        if (!module.load(CorvaneModule::defaultPath(), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 3;
        }
    }
    app.initCore();
    {
        VxMainWindow window;
        window.resize(1100, 720);
        bench::showAndPaint(&window);
        std::printf("%.3f\n", std::chrono::duration<double, std::milli>(Clock::now() - entry).count());
        std::fflush(stdout);
    }
    return 0;
}

// Median start time of kRounds fresh processes.
double medianStart(const QString &program, const char *mode)
{
    std::vector<double> times;
    for (int i = 0; i < kRounds; ++i) {
        QProcess p;
        p.start(program, {QString::fromLatin1(mode)});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            std::fprintf(stderr, "%s start failed: %s\n", mode, p.readAllStandardError().constData());
            return -1;
        }
        times.push_back(QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const Clock::time_point entry = Clock::now();
    if (argc >= 2 && std::strcmp(argv[1], "--start-with-module") == 0)
        return child(argc, argv, true, entry);
    if (argc >= 2 && std::strcmp(argv[1], "--start-host-only") == 0)
        return child(argc, argv, false, entry);
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const double host = medianStart(self, "--start-host-only");
    const double withModule = medianStart(self, "--start-with-module");
    if (host <= 0 || withModule <= 0)
        return 1;
    std::printf("host start: %.1f ms; with the module loaded: %.1f ms; the module adds %.1f ms (goal: under 20 ms)\n",
                host, withModule, withModule - host);
    std::printf("ratio (start with the module / host start): %.3f\n", withModule / host);
    return 0;
}
