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

namespace {

constexpr int kRounds = 25;

template<typename Work>
double medianMs(Work work)
{
    std::vector<double> times;
    for (int i = 0; i < kRounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void showAndPaint(QDialog *dialog)
{
    dialog->show();
    QCoreApplication::processEvents();
    (void)dialog->grab();
    dialog->close();
}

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
    showAndPaint(&dialog);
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

    const double ours = medianMs([] {
        VxZelPasswordEncryDlg dialog(nullptr);
        showAndPaint(&dialog);
    });
    const double plain = medianMs(plainDialog);
    core->reset();
    std::printf("password dialog: %.2f ms; plain dialog: %.2f ms\n", ours, plain);
    std::printf("ratio (password dialog / plain): %.3f\n", ours / plain);
    return 0;
}
