// Opening the two bubbles over a main window: the document-protection bubble on a protected
// document the account reads, and the account-encryption offer; each built, shown and painted,
// against a plain frameless dialog holding as many labels and buttons. Prints the median times
// and their ratios.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "tips/accountencryptionbubble.h"
#include "tips/docprotectionbubble.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vxmainwindow.h"
#include "vzelstyle.h"

#include "benchtiming.h"

namespace {

const int kRounds = bench::rounds(25);

// 12 labels and 2 buttons, about what either bubble holds.
void plainDialog(QWidget *parent)
{
    QDialog dialog(parent, Qt::Dialog | Qt::FramelessWindowHint);
    auto *layout = new QVBoxLayout(&dialog);
    for (int i = 0; i < 12; ++i)
        layout->addWidget(new QLabel(QStringLiteral("Label %1").arg(i), &dialog));
    layout->addWidget(new QPushButton(QStringLiteral("Close"), &dialog));
    layout->addWidget(new QPushButton(QStringLiteral("Protect"), &dialog));
    dialog.setFixedSize(VZELStyle::dpiScaledSize(QSize(323, 201)));
    bench::showAndPaint(&dialog);
}

} // namespace

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    app.initCore();
    VHostCore *core = VHostCore::instance();
    core->signIn(QStringLiteral("10002"), QStringLiteral("Bob"));
    VHostDocument *doc = core->newDocument(QStringLiteral("/bench/plan.zdoc"));
    doc->data().docGuid = QStringLiteral("3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01");
    doc->data().creatorId = 10001;
    doc->data().principals.append(std::make_shared<VPrincipal>(VPrincipal{QStringLiteral("10002"), 2, 0x01, {}}));
    doc->data().rightsEnabled = true;
    core->setActiveDocument(doc);

    VxMainWindow window;
    auto *anchor = new QLabel(QStringLiteral("Document protected"));
    window.statusBar()->addPermanentWidget(anchor);
    window.show();
    QCoreApplication::processEvents();

    const double protection = bench::medianMs(kRounds, [&] {
        DocProtectionBubble bubble(&window, anchor);
        bench::showAndPaint(&bubble);
    });
    const double offer = bench::medianMs(kRounds, [&] {
        AccountEncryptionBubble bubble(&window, anchor);
        bench::showAndPaint(&bubble);
    });
    const double plain = bench::medianMs(kRounds, [&] { plainDialog(&window); });
    core->reset();
    std::printf("protection bubble: %.2f ms; account-encryption bubble: %.2f ms; plain dialog: %.2f ms\n",
                protection, offer, plain);
    std::printf("ratio (protection bubble / plain): %.3f\n", protection / plain);
    std::printf("ratio (account-encryption bubble / plain): %.3f\n", offer / plain);
    return 0;
}
