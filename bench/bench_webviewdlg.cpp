// Opening the web view dialog: the dialog with its permission web view is built, shown and
// given a page until the page has loaded, then closed; the same for the advanced permission
// dialog with a personal-rights view; against a plain dialog holding a plain web view that
// loads the same page. Prints the median times and their ratios.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebView>

#include "dialogs/advanced/vxadvancedpermissiondlg.h"
#include "dialogs/advanced/vxcorvanewebviewdlg.h"
#include "dialogs/advanced/vxpermissionwebview.h"
#include "dialogs/advanced/vxpersonalrightswebview.h"
#include "vzelstyle.h"

#include "benchtiming.h"

namespace {

const int kRounds = bench::rounds(15);

const QString kPage = QStringLiteral(
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Rights</title></head>"
    "<body><h1>Rights list</h1><ul><li>Alice</li><li>Bob</li><li>Chen</li></ul></body></html>");

// Waits until the view has loaded its page (bounded).
bool loadPage(QWebView *view)
{
    QEventLoop loop;
    bool ok = false;
    bool finished = false;
    QObject::connect(view, &QWebView::loadFinished, &loop, [&](bool done) {
        ok = done;
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    view->setHtml(kPage);
    // A page given as text may have finished before the call returns.
    if (!finished)
        loop.exec();
    return ok;
}

template<typename Work>
double medianMs(Work work, bool *ok)
{
    std::vector<double> times;
    for (int i = 0; i < kRounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        *ok = work() && *ok;
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    QApplication app(argc, argv);
    bool ok = true;
    const double ours = medianMs(
        [] {
            VxCorvaneWebviewDlg dialog(nullptr);
            auto *view = new VxPermissionWebView(&dialog);
            dialog.setWebView(view);
            dialog.show();
            const bool loaded = loadPage(view);
            dialog.close();
            return loaded;
        },
        &ok);
    // The advanced permission dialog, full form, with a personal-rights view in its stack.
    const double advanced = medianMs(
        [] {
            VxAdvancedPermissionDlg dialog(nullptr, QStringLiteral("/webdlg/index.html"), QString(), 0, false,
                                           QString());
            auto *view = new VxPersonalRightsWebView(&dialog);
            dialog.layout()->addWidget(view);
            dialog.show();
            const bool loaded = loadPage(view);
            dialog.close();
            return loaded;
        },
        &ok);
    const double plain = medianMs(
        [] {
            QDialog dialog;
            dialog.resize(950, 548);
            auto *layout = new QVBoxLayout(&dialog);
            auto *view = new QWebView(&dialog);
            layout->addWidget(view);
            dialog.show();
            const bool loaded = loadPage(view);
            dialog.close();
            return loaded;
        },
        &ok);
    if (!ok) {
        std::fprintf(stderr, "bench_webviewdlg: a page did not load\n");
        return 1;
    }
    std::printf("web view dialog open with a page: %.2f ms; plain dialog with a plain web view: %.2f ms\n", ours, plain);
    std::printf("ratio (web view dialog / plain): %.3f\n", ours / plain);
    std::printf("advanced permission dialog open with a page: %.2f ms; ratio (advanced / plain): %.3f\n", advanced,
                advanced / plain);
    return 0;
}
