// A tip's first paint: the module's export for a refused save (no save right) is called on a
// protected document until the tip it shows paints for the first time; against a plain
// frameless widget of the tip's size, shown until its first paint. Prints the median times,
// their ratio and the longest stretch the GUI thread spends away from its event loop.

#include <cstdio>
#include <vector>

#include <QDialog>
#include <QTemporaryDir>

#include <json/reader.h>
#include <json/value.h>

#include "ivdocument.h"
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

constexpr int kRounds = 25;

const QString kSaveJson = QStringLiteral("{\"srcFilePath\": \"/elsewhere/bench.docx\", \"ignoreRetry\": true}");

struct Figures
{
    std::vector<double> paintMs;
    std::vector<double> stallMs;
};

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
    QString tipName;
    // The dialog the call shows, closed as soon as it has painted once (the wrong one too).
    bench::FirstPaintWatch tipWatch(
        [](QWidget *widget) { return widget->isWindow() && qobject_cast<QDialog *>(widget); },
        [&](QWidget *widget) {
            stall = probe.stop();
            tipSize = widget->size();
            tipName = widget->objectName();
            QMetaObject::invokeMethod(widget, "reject", Qt::QueuedConnection);
        });
    for (int i = 0; i < kRounds; ++i) {
        probe.start();
        tipWatch.start();
        const HRESULT hr = CorvaneDealDocumentSave(doc->comDocument(), reinterpret_cast<const char16_t *>(kSaveJson.utf16()),
                                                   &refused, nullptr);
        if (!tipWatch.painted() || tipName != QLatin1String("VxNoPermissionTipDlg")) {
            std::fprintf(stderr, "bench_tipfirstpaint: no save-refused tip painted (0x%08x, %s)\n",
                         static_cast<unsigned>(hr), qPrintable(tipName));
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
