// Opening the first-generation authentication dialog: built, scaled, shown and painted on its
// authenticating page; against a plain dialog of its size holding as many labels and buttons.
// Prints the median times and their ratio.

#include <cstdio>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/protection/vxdocauthenticatedlg.h"
#include "vxapplication.h"
#include "vzelstyle.h"

#include "benchtiming.h"

namespace {

const int kRounds = bench::rounds(25);

// 20 labels and 3 buttons, the size of the authentication dialog.
void plainDialog()
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    for (int i = 0; i < 20; ++i)
        layout->addWidget(new QLabel(QStringLiteral("Label %1").arg(i), &dialog));
    for (int i = 0; i < 3; ++i)
        layout->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i), &dialog));
    dialog.setFixedSize(VZELStyle::dpiScaledSize(QSize(564, 362)));
    bench::showAndPaint(&dialog);
}

} // namespace

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    app.initCore();
    const double ours = bench::medianMs(kRounds, [] {
        VxDocAuthenticateDlg dialog(nullptr, nullptr);
        bench::showAndPaint(&dialog);
    });
    const double plain = bench::medianMs(kRounds, plainDialog);
    std::printf("authentication dialog: %.2f ms; plain dialog: %.2f ms\n", ours, plain);
    std::printf("ratio (authentication dialog / plain): %.3f\n", ours / plain);
    return 0;
}
