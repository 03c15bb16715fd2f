// The avatar answer of the active document's principals ({"fileGuid", "users", "groups",
// "depts", "templates"}) as the rights model takes it. The pictures it names are asked for
// through a proxy on a closed loopback port, so no request leaves the machine.

#include <cstddef>
#include <cstdint>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>

#include <json/value.h>

#include "fuzzsupport.h"
#include "service/currentdocrightdatahandler.h"
#include "service/vxpermissionavatardownloader.h"
#include "service/vxpermissionavatarmanager.h"
#include "tlvtesting.h"
#include "vhostcore.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication(fuzz::App::Host);
    VHostCore::instance()->setActiveDocument(fuzz::protectedDocument(QStringLiteral("avatars.zel")));
    VxPermissionAvatarManager::instance()->downloader()->networkManager()->setProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 1));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Json::Value answer;
    if (!fuzz::parseJson(reinterpret_cast<const char *>(data), size, &answer))
        return 0;

    const long references = tlv::testing::outstandingReferences();
    CurrentDocRightDataHandler *handler = CurrentDocRightDataHandler::instance();
    handler->onFinishedRespAvatarDatas(answer);
    // Let the refused downloads end (bounded), so that one input's requests do not pile up.
    VxPermissionAvatarDownloader *downloader = VxPermissionAvatarManager::instance()->downloader();
    QElapsedTimer waited;
    waited.start();
    while (downloader->isBusy() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    fuzz::check(!downloader->isBusy(), "avatar downloads to a closed port did not end");
    QVector<AvatarItem> items;
    handler->currentDocRights(&items);
    fuzz::check(tlv::testing::outstandingReferences() == references, "a host reference was not released");
    return 0;
}
