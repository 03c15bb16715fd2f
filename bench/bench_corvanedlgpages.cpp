// The first-generation permission dialog of the word processor opened on each of its pages
// (sign-in page of the account row, password page, USB-key page, member picking page): built,
// dressed, scaled, shown and painted; against a plain dialog built from the same form. Prints
// the median times and their ratio.

#include <cstdio>
#include <thread>

#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>

#include <httplib.h>

#include "dialogs/permission/vxzelcorvanedlg.h"
#include "ui_corvanedlg.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "vxdocsecurityclientservices.h"
#include "vzelstyle.h"

#include "benchtiming.h"

namespace {

const int kRounds = bench::rounds(15);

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
    // The account page is the native one while the rights server answers the host's probe.
    httplib::Server server;
    server.Get("/api/health", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("{\"result\":\"ok\"}", "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&server] { server.listen_after_bind(); });
    SecDocServerHelper::setDomain(QStringLiteral("http://127.0.0.1:%1").arg(port));
    if (port <= 0 || !docSecurityClientServ().isDocSecurityServerReachable()) {
        std::fprintf(stderr, "no loopback rights server for the account page\n");
        server.stop();
        serving.join();
        return 1;
    }

    const double account = bench::medianMs(kRounds, [] { page(1, false); });
    const double password = bench::medianMs(kRounds, [] { page(2, false); });
    const double hardware = bench::medianMs(kRounds, [] { page(3, false); });
    core->signIn(QStringLiteral("1001"), QStringLiteral("Owner"));
    const double members = bench::medianMs(kRounds, [] { page(1, true); });
    const double plain = bench::medianMs(kRounds, plainDialog);
    QThreadPool::globalInstance()->waitForDone();
    core->reset();
    SecDocServerHelper::setDomain(QString());
    server.stop();
    serving.join();
    const double ours = (account + password + hardware + members) / 4;
    std::printf("first-generation dialog: account %.2f ms, password %.2f ms, USB key %.2f ms, members %.2f ms; "
                "plain dialog of its form: %.2f ms\n",
                account, password, hardware, members, plain);
    std::printf("ratio (first-generation dialog pages / plain): %.3f\n", ours / plain);
    return 0;
}
