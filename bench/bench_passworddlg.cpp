// Opening the password-encryption dialog of the word processor on a document with passwords:
// built, its page set up, shown and painted; against a plain dialog holding as many labels,
// line edits and buttons. Prints the median times and their ratio.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "dialogs/protection/vxzelpasswordencrydlg.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vzelstyle.h"

#include "benchtiming.h"

namespace {

const int kRounds = bench::rounds(25);

// 16 labels, 5 line edits and 2 buttons, the size of the password dialog.
void plainDialog()
{
    QDialog dialog;
    auto *layout = new QGridLayout(&dialog);
    for (int i = 0; i < 16; ++i)
        layout->addWidget(new QLabel(QStringLiteral("Label %1").arg(i), &dialog), i, 0);
    for (int i = 0; i < 5; ++i)
        layout->addWidget(new QLineEdit(&dialog), i, 1);
    layout->addWidget(new QPushButton(QStringLiteral("Close"), &dialog), 0, 2);
    layout->addWidget(new QPushButton(QStringLiteral("Apply"), &dialog), 1, 2);
    dialog.setFixedSize(VZELStyle::dpiScaledSize(QSize(688, 432)));
    bench::showAndPaint(&dialog);
}

} // namespace

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    app.initCore();
    QTemporaryDir dir;
    VHostCore *core = VHostCore::instance();
    VHostDocument *doc = core->newDocument(dir.filePath(QStringLiteral("bench.docx")));
    doc->data().openPassword = VPasswordSecret::fromText(QStringLiteral("Op3n"));
    doc->data().modifyPassword = VPasswordSecret::fromText(QStringLiteral("M0d"));
    core->setActiveDocument(doc);

    const double ours = bench::medianMs(kRounds, [] {
        VxZelPasswordEncryDlg dialog(nullptr);
        bench::showAndPaint(&dialog);
    });
    const double plain = bench::medianMs(kRounds, plainDialog);
    core->reset();
    std::printf("password dialog: %.2f ms; plain dialog: %.2f ms\n", ours, plain);
    std::printf("ratio (password dialog / plain): %.3f\n", ours / plain);
    return 0;
}
