// Opening the document security center of the word processor on a saved, protected document
// with passwords: built (card, four sections and their lookups started), shown and painted;
// against a plain dialog holding as many labels. Prints the median times and their ratio.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QThreadPool>

#include "dialogs/protection/vxdocumentsecuritycenterdlg.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vzelstyle.h"

#include "benchtiming.h"

namespace {

const int kRounds = bench::rounds(25);

// 30 labels in a dialog of the center's size.
void plainDialog()
{
    QDialog dialog;
    auto *layout = new QGridLayout(&dialog);
    for (int i = 0; i < 30; ++i)
        layout->addWidget(new QLabel(QStringLiteral("Label %1").arg(i), &dialog), i % 15, i / 15);
    dialog.resize(VZELStyle::dpiScaledSize(QSize(800, 520)));
    bench::showAndPaint(&dialog);
}

} // namespace

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zel"));
    app.initCore();
    QTemporaryDir dir;
    VHostCore *core = VHostCore::instance();
    VHostDocument *doc = core->newDocument(dir.filePath(QStringLiteral("bench.docx")));
    core->save(doc);
    doc->data().docGuid = QStringLiteral("bench-guid");
    doc->data().openPassword = VPasswordSecret::fromText(QStringLiteral("Op3n"));
    core->setActiveDocument(doc);

    const double ours = bench::medianMs(kRounds, [] {
        VxDocumentSecurityCenterDlg dialog(nullptr);
        bench::showAndPaint(&dialog);
    });
    const double plain = bench::medianMs(kRounds, plainDialog);
    QThreadPool::globalInstance()->waitForDone();
    core->reset();
    std::printf("security center: %.2f ms; plain dialog: %.2f ms\n", ours, plain);
    std::printf("ratio (security center / plain): %.3f\n", ours / plain);
    return 0;
}
