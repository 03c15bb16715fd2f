// The module's own web pages opened in the advanced permission dialog: the rights list and
// the target selector, each loaded with a scripted bridge into a view in the dialog's form,
// timed from the dialog's construction to the page's load-finished and to the view's first
// paint after it; against a plain dialog whose plain web view loads a blank local page.
// Prints the median times and their ratios.

#include <cstdio>
#include <functional>
#include <vector>

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLayout>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWebView>

#include "dialogs/advanced/vxadvancedpermissiondlg.h"
#include "pagedriver.h"
#include "vxapplication.h"
#include "vzelstyle.h"

#include "benchtiming.h"

namespace {

const int kRounds = bench::rounds(15);

struct Times
{
    std::vector<double> loadedMs;
    std::vector<double> paintedMs;
};

QJsonObject owner()
{
    return QJsonObject{{"principalid", "10001"}, {"principaltype", 2}, {"principaltitle", "Owner"},
                       {"operationids", QJsonArray{2, 3, 4, 5, 6, 7, 0}}};
}

// Loads url into view (already shown, clock running): records the time of load-finished and of
// the view's first paint after it; false on a failed or missing load.
bool loadAndPaint(QWebView *view, const QUrl &url, const QElapsedTimer &clock, Times *times)
{
    bench::FirstPaintWatch watch([view](QWidget *widget) { return widget == view; });
    bool finished = false;
    bool ok = false;
    double loaded = 0;
    const auto connection = QObject::connect(view, &QWebView::loadFinished, [&](bool done) {
        loaded = clock.nsecsElapsed() / 1e6;
        ok = done;
        finished = true;
        watch.start();
        view->update();
    });
    view->load(url);
    const bool painted = bench::spinUntil([&] { return finished && (!ok || watch.painted()); }, 15000);
    QObject::disconnect(connection);
    if (!painted || !ok)
        return false;
    times->loadedMs.push_back(loaded);
    times->paintedMs.push_back(loaded + watch.ms());
    return true;
}

// The advanced permission dialog, full form, with a bridged view of page in its layout.
bool openPage(const QString &page, const QJsonObject &params, Times *times)
{
    QElapsedTimer clock;
    clock.start();
    VxAdvancedPermissionDlg dialog(nullptr, QStringLiteral("/webdlg/index.html"), QString(), 0, false, QString());
    pagetest::PageDriver driver;   // destroyed first: its view leaves the dialog's layout
    driver.bridge().paramData = QString::fromUtf8(QJsonDocument(params).toJson(QJsonDocument::Compact));
    driver.bridge().answers.insert(QStringLiteral("asycGetUsers"), true);
    driver.bridge().answers.insert(QStringLiteral("asycGetJoinGroups"), true);
    dialog.layout()->addWidget(&driver.view());
    dialog.show();
    const bool ok = loadAndPaint(&driver.view(), QUrl(QStringLiteral("qrc:/webdlg2/") + page), clock, times);
    dialog.close();
    return ok;
}

bool openBlank(const QUrl &blank, Times *times)
{
    QElapsedTimer clock;
    clock.start();
    QDialog dialog;
    dialog.resize(VZELStyle::dpiScaledSize(QSize(950, 548)));
    auto *layout = new QVBoxLayout(&dialog);
    auto *view = new QWebView(&dialog);
    layout->addWidget(view);
    dialog.show();
    const bool ok = loadAndPaint(view, blank, clock, times);
    dialog.close();
    return ok;
}

bool run(const std::function<bool(Times *)> &open, Times *times)
{
    for (int i = 0; i < kRounds; ++i)
        if (!open(times))
            return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    QTemporaryDir dir;
    const QString blankPath = dir.filePath(QStringLiteral("blank.html"));
    QFile blank(blankPath);
    if (!blank.open(QIODevice::WriteOnly)
        || blank.write("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body></body></html>") < 0) {
        std::fprintf(stderr, "bench_webpages: cannot write %s\n", qPrintable(blankPath));
        return 1;
    }
    blank.close();

    Times rightList;
    Times selector;
    Times plain;
    const QJsonObject rightListParams{{"docguid", "bench-guid"}, {"userinfo", owner()}};
    const QJsonObject selectorParams{{"userinfo", owner()}, {"docrights", QJsonArray()}};
    const bool ok = run([&](Times *t) { return openPage(QStringLiteral("rightlist.html"), rightListParams, t); }, &rightList)
                    && run([&](Times *t) { return openPage(QStringLiteral("targetselector.html"), selectorParams, t); },
                           &selector)
                    && run([&](Times *t) { return openBlank(QUrl::fromLocalFile(blankPath), t); }, &plain);
    if (!ok) {
        std::fprintf(stderr, "bench_webpages: a page did not load or paint\n");
        return 1;
    }
    const double plainLoaded = bench::median(plain.loadedMs);
    const double plainPainted = bench::median(plain.paintedMs);
    const auto report = [&](const char *name, const Times &t) {
        const double loaded = bench::median(t.loadedMs);
        const double painted = bench::median(t.paintedMs);
        std::printf("%s: load finished %.2f ms, first paint %.2f ms; ratio to blank page: %.3f (load), %.3f (paint)\n",
                    name, loaded, painted, loaded / plainLoaded, painted / plainPainted);
    };
    std::printf("plain dialog, plain web view, blank local page: load finished %.2f ms, first paint %.2f ms\n",
                plainLoaded, plainPainted);
    report("rights list in the advanced permission dialog", rightList);
    report("target selector in the advanced permission dialog", selector);
    return 0;
}
