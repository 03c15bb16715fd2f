// The compact permission dialog of the word processor, from trigger to first paint, on a
// protected document with 50 principals (the dialog reads them, with their pictures, on
// opening); against a plain QDialog built from the same form. Also the longest GUI-thread
// stretch from the trigger until the dialog's deferred loads have run.

#include <cstdio>

#include <QDialog>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThreadPool>

#include "dialogs/permission/vxzelcorvanedlgv3.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "tlvtesting.h"
#include "ui_corvanedlgv3.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vzelstyle.h"

#include "benchhost.h"
#include "benchtiming.h"

namespace {

const int kRounds = bench::rounds(15);
constexpr int kPrincipals = 50;

void plainDialog()
{
    QDialog dialog;
    Ui_CorvaneDlgV3 ui;
    ui.setupUi(&dialog);
    bench::showAndPaint(&dialog);
}

} // namespace

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    bench::startWordProcessor(app);
    QTemporaryDir dir;
    VHostCore *core = VHostCore::instance();
    VHostDocument *doc = bench::openProtectedDocument(dir);
    for (int i = 0; i < kPrincipals; ++i) {
        const std::u16string id = QString::number(2001 + i).toStdU16String();
        // Users, and every fifth a group.
        doc->comDocument()->securityDocument()->rights()->setPrincipal(id.c_str(), i % 5 == 4 ? 3 : 2, 0x03, nullptr);
    }

    const double ours = bench::medianMs(kRounds, [] {
        VxZelCorvaneDlgV3 dialog;
        bench::showAndPaint(&dialog);
    });
    const double plain = bench::medianMs(kRounds, plainDialog);

    // The longest stretch the GUI thread spends away from its loop from the trigger until
    // the dialog's deferred loads have run (they start on timers after the first paint).
    bench::StallProbe probe;
    probe.start();
    {
        VxZelCorvaneDlgV3 dialog;
        dialog.show();
        QElapsedTimer settle;
        settle.start();
        bench::spinUntil([&] { return settle.elapsed() >= 500; });
        dialog.close();
    }
    const double stall = probe.stop();
    const double plainStall = bench::medianMs(1, plainDialog);

    QThreadPool::globalInstance()->waitForDone();
    core->reset();
    std::printf("compact dialog with %d principals: %.2f ms to first paint (goal: under 100 ms); plain dialog: %.2f ms\n",
                kPrincipals, ours, plain);
    std::printf("ratio (compact dialog / plain dialog of the same form): %.3f\n", ours / plain);
    std::printf("compact dialog, longest GUI-thread stretch: ratio %.3f (ours %.1f ms, plain dialog %.1f ms)  target: under 50 ms\n",
                stall / plainStall, stall, plainStall);
    return 0;
}
