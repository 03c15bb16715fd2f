// The first-generation permission dialog of the word processor opened on each of its pages
// (sign-in page of the account row, password page, USB-key page, member picking page): built,
// dressed, scaled, shown and painted; against a plain dialog built from the same form. Prints
// the median times and their ratio.

#include <cstdio>

#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>

#include "dialogs/permission/vxzelcorvanedlg.h"
#include "ui_corvanedlg.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vxdocsecurityclientservices.h"
#include "vzelstyle.h"

#include "benchtiming.h"

namespace {

constexpr int kRounds = 15;

void plainDialog()
{
    QDialog dialog;
    Ui_DlgDocSecurity form;
    form.setupUi(&dialog);
    bench::showAndPaint(&dialog);
}

void page(int number, bool members)
{
    VxZelCorvaneDlg dialog(nullptr, number, QString());
    dialog.show();
    QCoreApplication::processEvents();
    if (members)
        dialog.formRecord()->addOrRemoveAccountBtn->click();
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
    core->setActiveDocument(doc);
    docSecurityClientServ().setDocSecurityServerReachable(true);

    const double account = bench::medianMs(kRounds, [] { page(1, false); });
    const double password = bench::medianMs(kRounds, [] { page(2, false); });
    const double hardware = bench::medianMs(kRounds, [] { page(3, false); });
    core->signIn(QStringLiteral("1001"), QStringLiteral("Owner"));
    const double members = bench::medianMs(kRounds, [] { page(1, true); });
    const double plain = bench::medianMs(kRounds, plainDialog);
    QThreadPool::globalInstance()->waitForDone();
    core->reset();
    const double ours = (account + password + hardware + members) / 4;
    std::printf("first-generation dialog: account %.2f ms, password %.2f ms, USB key %.2f ms, members %.2f ms; "
                "plain dialog of its form: %.2f ms\n",
                account, password, hardware, members, plain);
    std::printf("ratio (first-generation dialog pages / plain): %.3f\n", ours / plain);
    return 0;
}
