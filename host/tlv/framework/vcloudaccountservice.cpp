#include "vcloudaccountservice.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>

#include "vhostcore.h"
#include "vmemberuser.h"
#include "vrtshell.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "vxlogger.h"
#include "vxmainwindow.h"
#include "vxsignindialog.h"

VCloudAccountService::VCloudAccountService(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<VRpcResponse>("VRpcResponse");
    connect(VHostCore::instance(), &VHostCore::accountChanged, this,
            [this] { emit userInfoChange(VMemberUser::isLogined() ? 1 : 0); });
}

VCloudAccountService::~VCloudAccountService() = default;

QString VCloudAccountService::call(const QString &method, const QStringList &args,
                                   QObject *receiver, const QString &slot)
{
    const QString requestId = QStringLiteral("rpc-%1").arg(m_nextId++);
    m_pending.insert(requestId);
    QPointer<QObject> target(receiver);
    // Answers arrive later, on the GUI thread, as the shell's service would answer.
    QTimer::singleShot(0, this, [=] { answer(requestId, method, args, target, slot); });
    return requestId;
}

void VCloudAccountService::cancel(const QString &requestId)
{
    m_pending.remove(requestId);
}

void VCloudAccountService::answer(const QString &requestId, const QString &method,
                                  const QStringList &args, QPointer<QObject> receiver,
                                  const QString &slot)
{
    if (!m_pending.remove(requestId))
        return; // cancelled

    bool ok = true;
    VRpcResponse response;
    const VZELUserInfo user = VMemberUser::current();
    if (method == QLatin1String("openRedirect")) {
        ok = !args.isEmpty() && vrt::shell::openUrl(args.first());
    } else if (method == QLatin1String("getCompanyId")) {
        ok = user.logined();
        response.insert(QStringLiteral("companyID"), user.companyID());
    } else if (method == QLatin1String("getFileState")) {
        // Local files have no cloud state: only the sign-in state is answered.
        response.insert(QStringLiteral("logined"),
                        user.logined() ? QStringLiteral("true") : QStringLiteral("false"));
    } else {
        // The member and group calls are answered by the account services, which this
        // host does not reach.
        ok = false;
        response.insert(QStringLiteral("error"), QStringLiteral("unsupported method"));
        VxLogger::writeWarning(QStringLiteral("cloudaccount"),
                               QStringLiteral("call not supported: %1").arg(method));
    }

    if (!receiver || slot.isEmpty())
        return;
    const QByteArray name = slot.toLatin1();
    if (!QMetaObject::invokeMethod(receiver, name.constData(), Qt::DirectConnection,
                                   Q_ARG(bool, ok), Q_ARG(QString, requestId),
                                   Q_ARG(VRpcResponse, response))) {
        VxLogger::writeWarning(QStringLiteral("cloudaccount"),
                               QStringLiteral("no answer slot %1 on %2")
                                   .arg(slot, QLatin1String(receiver->metaObject()->className())));
    }
}

void VCloudAccountService::userInfo(VZELUserInfo *info) const
{
    VMemberUser::fillUserInfo(info);
}

void VCloudAccountService::showSignIn(int, const QString &, const QString &)
{
    auto *dialog = new VxSignInDialog(VxApplication::currentMainWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void VCloudAccountService::openUserCenter(QWidget *, int from, const QString &)
{
    const QString domain = SecDocServerHelper::getDomain();
    if (domain.isEmpty()) {
        VxLogger::writeWarning(QStringLiteral("cloudaccount"),
                               QStringLiteral("user center: no services address"));
        return;
    }
    QUrl url(domain + QStringLiteral("/usercenter"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("from"), QString::number(from));
    url.setQuery(query);
    vrt::shell::openUrl(url.toString(QUrl::FullyEncoded));
}
