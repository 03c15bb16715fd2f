// The instance's password-document road: the per-document entry, the file-state request
// and its answer.

#include "core/vxcorvaneinstance.h"

#include <QCoreApplication>

#include "core/accounthelpers.h"
#include "core/documentfunctions.h"
#include "core/passworddocumentroad.h"
#include "core/vxdocumentsecurity.h"
#include "tips/bubbledisplayrecords.h"
#include "vapplication.h"
#include "vzeluserinfo.h"

namespace {

const QString kTeamDocumentMarker = QStringLiteral("团队文档");

} // namespace

void VxCorvaneInstance::dealDocument(IVDocument *document, bool offerConversion, bool skipServer)
{
    if (!document)
        return;
    const QString path = documentFullPath(document);
    if (skipServer) {
        if (offerConversion)
            askCvtPasswordDocToAccountEncrypt(path);
        else
            m_bubbleDetectPool.detect(path, 0);
        return;
    }
    if (path.isEmpty() || isDocumentProtected(document) || isSharedWorkbook(document) || isNetworkPath(path))
        return;
    VCloudAccountService *service = hostCloudAccountService();
    if (!service)
        return;
    VZELUserInfo user;
    service->userInfo(&user);
    if (!user.logined()) {
        dealDocument(document, offerConversion, true);
        return;
    }
    requestFileState(service, path, offerConversion ? 2 : 1);
}

void VxCorvaneInstance::requestFileState(VCloudAccountService *service, const QString &path, int kind)
{
    const QString id = service->call(QStringLiteral("getFileState"),
                                     {QString::number(QCoreApplication::applicationPid()),
                                      path + QStringLiteral("|true") + QStringLiteral("|true")},
                                     this, QStringLiteral("onGetFileState"));
    m_fileStateRequests.insert(id, FileStateRequest{path, kind});
}

void VxCorvaneInstance::onGetFileState(bool ok, const QString &requestId, const VRpcResponse &response)
{
    if (!ok || response.value(QStringLiteral("logined")) != QLatin1String("true"))
        return;
    const auto entry = m_fileStateRequests.find(requestId);
    if (entry == m_fileStateRequests.end())
        return;
    const FileStateRequest request = entry.value();
    m_fileStateRequests.erase(entry);
    IVDocument *active = activeDocument();
    const QString activePath = active ? documentFullPath(active) : QString();
    if (!active || activePath != request.path)
        return;
    const QString value = response.value(request.path);
    if (!request.path.isEmpty() && !value.isEmpty()) {
        const QStringList fields = value.split(QLatin1Char('|'));
        if (fields.size() >= 3 && fields.at(2).startsWith(kTeamDocumentMarker))
            return;
    }
    switch (request.kind) {
    case 2:
        askCvtPasswordDocToAccountEncrypt(activePath);
        break;
    case 1:
        m_bubbleDetectPool.detect(activePath, 0);
        break;
    case 3:
        QMetaObject::invokeMethod(this, "checkNeedShowPermissionNotOpenStatusButton", Qt::QueuedConnection,
                                  Q_ARG(QString, activePath), Q_ARG(bool, true));
        break;
    default:
        break;
    }
}

void VxCorvaneInstance::askCvtPasswordDocToAccountEncrypt(const QString &)
{
    ensureCvtPasswordDocRecord();
}
