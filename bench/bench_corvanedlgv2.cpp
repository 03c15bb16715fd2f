// The second-generation permission dialog of the word processor, from construction to first
// paint, on each of its pages of a protected document; against a plain QDialog built from the
// same form.

#include <cstdio>

#include <QDialog>
#include <QTemporaryDir>
#include <QThreadPool>

#include "core/vxcorvanesettings.h"
#include "dialogs/permission/vxzelcorvanedlgv2.h"
#include "ui_dlgdocsecurityv2.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vzelstyle.h"

#include "benchhost.h"
#include "benchtiming.h"

namespace {

const int kRounds = bench::rounds(15);

void plainDialog()
{
    QDialog dialog;
    Ui_DlgDocSecurityV2 ui;
    ui.setupUi(&dialog);
    bench::showAndPaint(&dialog);
}

} // namespace

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    bench::startWordProcessor(app);
    // The authentication notice was answered: its page opens without it.
    VxCorvaneSettings().setValue(QStringLiteral("isShowEvidenceTip"), 2);
    QTemporaryDir dir;
    VHostCore *core = VHostCore::instance();
    bench::openProtectedDocument(dir);

    const double plain = bench::medianMs(kRounds, plainDialog);
    const struct
    {
        TabPageIndex page;
        const char *name;
    } pages[] = {{TabPageIndex::Account, "account"},
                 {TabPageIndex::Password, "password"},
                 {TabPageIndex::DocumentAuthenticate, "authentication"}};
    for (const auto &page : pages) {
        const double ours = bench::medianMs(kRounds, [&] {
            VxZelCorvaneDlgV2 dialog(nullptr, page.page, QString());
            bench::showAndPaint(&dialog);
        });
        std::printf("second-generation dialog, %s page: %.2f ms to first paint (goal: under 100 ms); plain dialog: "
                    "%.2f ms\n",
                    page.name, ours, plain);
        std::printf("ratio (%s page / plain dialog of the same form): %.3f\n", page.name, ours / plain);
    }
    QThreadPool::globalInstance()->waitForDone();
    core->reset();
    return 0;
}
