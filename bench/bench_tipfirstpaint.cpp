// A tip's first paint: the module's export for a refused save (no save right) is called on a
// protected document until the tip it shows paints for the first time; against a plain
// frameless widget of the tip's size, shown until its first paint. Prints the median times,
// their ratio and the longest stretch the GUI thread spends away from its event loop.

#include <cstdio>
#include <vector>

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <json/reader.h>
#include <json/value.h>

#include "ivdocument.h"
#include "tips/vxnopermissiontipdlg.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vxmainwindow.h"
#include "vzelstyle.h"

#include "benchhost.h"
#include "benchtiming.h"

extern "C" HRESULT CorvaneDealDocumentSave(IVDocument *document, const char16_t *jsonText, const Json::Value *response,
                                           void *reserved);

namespace {

const int kRounds = bench::rounds(25);
// How long one call may take to show its tip and have it closed.
constexpr int kTipWaitMs = 10000;

const QString kSaveJson = QStringLiteral("{\"srcFilePath\": \"/elsewhere/bench.docx\", \"ignoreRetry\": true}");

struct Figures
{
    std::vector<double> paintMs;
    std::vector<double> stallMs;
};

// The windows on screen, for a message.
QString shownWindows()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            names.append(QStringLiteral("%1 \"%2\"").arg(QLatin1String(widget->metaObject()->className()),
                                                         widget->objectName()));
    }
    return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    bench::startWordProcessor(app);
    QTemporaryDir dir;
    VHostDocument *doc = bench::openProtectedDocument(dir);

    VxMainWindow window;
    window.show();
    QCoreApplication::processEvents();

    Json::Value refused;
    Json::Reader().parse("{\"code\": 400004, \"msg\": \"no\"}", refused);

    bench::StallProbe probe;
    Figures tip;
    Figures plain;
    QSize tipSize;
    double stall = 0;
    // The save-refused tip the call shows, closed as soon as it has painted once.
    bench::FirstPaintWatch tipWatch([](QWidget *widget) { return qobject_cast<VxNoPermissionTipDlg *>(widget) != nullptr; },
                                    [&](QWidget *widget) {
                                        stall = probe.stop();
                                        tipSize = widget->size();
                                        QMetaObject::invokeMethod(widget, "reject", Qt::QueuedConnection);
                                    });
    // A call still running after the wait is ended with every event loop, its tip's included,
    // and the benchmark fails.
    bool stuck = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        stuck = true;
        std::fprintf(stderr, "bench_tipfirstpaint: %s within %d s; on screen: %s\n",
                     tipWatch.painted() ? "the save-refused tip painted but did not close" : "no save-refused tip painted",
                     kTipWaitMs / 1000, qPrintable(shownWindows()));
        QCoreApplication::exit(1);
    });
    for (int i = 0; i < kRounds; ++i) {
        probe.start();
        tipWatch.start();
        guard.start(kTipWaitMs);
        const HRESULT hr = CorvaneDealDocumentSave(doc->comDocument(), reinterpret_cast<const char16_t *>(kSaveJson.utf16()),
                                                   &refused, nullptr);
        guard.stop();
        if (stuck)
            return 1;
        if (!tipWatch.painted()) {
            std::fprintf(stderr, "bench_tipfirstpaint: the call returned without a save-refused tip (0x%08x); on screen: %s\n",
                         static_cast<unsigned>(hr), qPrintable(shownWindows()));
            return 1;
        }
        tip.paintMs.push_back(tipWatch.ms());
        tip.stallMs.push_back(stall);
    }

    bench::FirstPaintWatch plainWatch([](QWidget *widget) { return widget->isWindow(); },
                                      [&](QWidget *) { stall = probe.stop(); });
    for (int i = 0; i < kRounds; ++i) {
        QWidget widget(nullptr, Qt::FramelessWindowHint);
        widget.resize(tipSize);
        probe.start();
        plainWatch.start();
        widget.show();
        if (!bench::spinUntil([&] { return plainWatch.painted(); }, 10000)) {
            std::fprintf(stderr, "bench_tipfirstpaint: the plain widget did not paint\n");
            return 1;
        }
        plain.paintMs.push_back(plainWatch.ms());
        plain.stallMs.push_back(stall);
        widget.close();
    }
    VHostCore::instance()->reset();

    const double tipMs = bench::median(tip.paintMs);
    const double plainMs = bench::median(plain.paintMs);
    std::printf("save-refused tip, export call to first paint: %.2f ms; plain frameless widget %dx%d, show to first "
                "paint: %.2f ms\n",
                tipMs, tipSize.width(), tipSize.height(), plainMs);
    std::printf("ratio (tip / plain): %.3f\n", tipMs / plainMs);
    std::printf("longest GUI-thread stretch: tip %.2f ms; plain %.2f ms\n", bench::median(tip.stallMs),
                bench::median(plain.stallMs));
    return 0;
}
