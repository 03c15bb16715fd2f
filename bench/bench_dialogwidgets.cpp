// Opening the small pages of the permission dialogs: the USB-key page, the account title in
// its simple form and the tiny tip are built, shown and painted once; against plain widgets
// holding as many labels and buttons. Prints the median times and their ratio.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/vadvancepermissiondlgtitle.h"
#include "widgets/vxhardwareencryptionwidgetv2.h"
#include "widgets/vxpermissiontinytip.h"
#include "vzelstyle.h"

#include "benchtiming.h"

namespace {

const int kRounds = bench::rounds(25);

// A plain widget with `labels` labels and `buttons` buttons in a column.
void plainPage(int labels, int buttons, const QSize &size)
{
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    for (int i = 0; i < labels; ++i)
        layout->addWidget(new QLabel(QStringLiteral("Label %1").arg(i), &page));
    for (int i = 0; i < buttons; ++i)
        layout->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i), &page));
    page.resize(size);
    bench::showAndPaint(&page);
}

} // namespace

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    QApplication app(argc, argv);
    const double ours = bench::medianMs(kRounds, [] {
        VxHardwareEncryptionWidgetV2 page;
        page.resize(VZELStyle::dpiScaledSize(QSize(500, 111)));
        bench::showAndPaint(&page);
        VAdvancePermissionDlgTitle title;
        title.setupSimpleTitle();
        title.setTitleText(QStringLiteral("Advanced permission"));
        title.resize(520, title.sizeHint().height());
        bench::showAndPaint(&title);
        VxPermissionTinyTip tip(nullptr, -1);
        tip.setTitle(QStringLiteral("Setup finished"), QStringLiteral("icon_right"));
        tip.setContentText(QStringLiteral("Passwords were applied."));
        tip.setButtonText(QStringLiteral("OK"));
        tip.setFixedSize(VZELStyle::dpiScaledSize(QSize(300, 120)));
        bench::showAndPaint(&tip);
    });
    const double plain = bench::medianMs(kRounds, [] {
        plainPage(4, 1, VZELStyle::dpiScaledSize(QSize(500, 111)));
        plainPage(3, 2, QSize(520, 32));
        plainPage(1, 2, VZELStyle::dpiScaledSize(QSize(300, 120)));
    });
    std::printf("USB-key page, simple title and tiny tip: %.2f ms; plain widgets: %.2f ms\n", ours, plain);
    std::printf("ratio (dialog widgets / plain): %.3f\n", ours / plain);
    return 0;
}
