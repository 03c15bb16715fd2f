/*
 * Starts the services, signs an account in over HTTP and passes the reply to the host core, then
 * builds documents in memory for that account. start() has to come first, because the other calls
 * need its port, and signIn() before openDocument(), which reads the user id from the core. The
 * application checks work from the services' side, through their request log, faults and pending
 * list.
 */
#include "applicationfixture.h"

#include <QJsonDocument>

#include <httplib.h>

#include "accountservicesfixture.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vsecdocserverhelper.h"
#include "vzeluserinfo.h"

namespace applyfixture {

bool Services::start()
{
    if (!accountfixture::startServices(&m_process))
        return false;
    // The address is known only once the services run, so the domain cannot be set earlier.
    SecDocServerHelper::setDomain(m_process.baseUrl());
    return true;
}

bool Services::signIn(const QString &account)
{
    httplib::Client client("127.0.0.1", m_process.port());
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    const std::string body = QJsonDocument(QJsonObject{{"account", account}}).toJson().toStdString();
    auto result = client.Post("/api/signin", body, "application/json");
    if (!result || result->status != 200)
        return false;
    const QJsonObject reply = QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object();
    const QJsonObject user = reply.value(QStringLiteral("user")).toObject();
    // The ids may arrive as numbers or strings. A company id of 5001 is passed as "5001", a
    // missing one as "0".
    VHostCore::instance()->signIn(user.value(QStringLiteral("userid")).toVariant().toString(),
                                  user.value(QStringLiteral("nickname")).toString(),
                                  user.value(QStringLiteral("email")).toString(),
                                  QString::number(user.value(QStringLiteral("companyid")).toVariant().toLongLong()),
                                  reply.value(QStringLiteral("sessionid")).toString());
    return true;
}

// Rights of 0 leave the account off the local list, so only the owner is on it. Account 10003 with
// rights 0x03 gives two principals.
VHostDocument *Services::openDocument(const QString &docGuid, unsigned int rights)
{
    VHostCore *core = VHostCore::instance();
    VHostDocument *doc = core->newDocument();
    VHostDocumentData &data = doc->data();
    data.docGuid = docGuid;
    data.creatorId = 10001;
    data.companyId = 5001;
    data.owner = VPrincipal{QStringLiteral("10001"), 2, 0xDF, QStringLiteral("Alice Marsh")};
    // The list gets its own copy, so a later change to this entry does not reach data.owner.
    data.principals.append(std::make_shared<VPrincipal>(*data.owner));
    const QString me = core->account().userId;
    if (rights != 0)
        data.principals.append(std::make_shared<VPrincipal>(VPrincipal{me, 2, rights, QString()}));
    data.rightsEnabled = true;
    core->setActiveDocument(doc);
    return doc;
}

QJsonArray Services::pendingRequests(const QString &ownerAccount) const
{
    // Opens a session of its own for the owner, so the account signed in to the host core stays as
    // it is.
    const QString session = m_process.signIn(ownerAccount);
    httplib::Client client("127.0.0.1", m_process.port());
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    auto result = client.Get("/wxapi/v2/requests", {{"Cookie", "zel_sid=" + session.toStdString()}});
    if (!result || result->status != 200)
        return QJsonArray();
    return QJsonDocument::fromJson(QByteArray::fromStdString(result->body))
        .object()
        .value(QStringLiteral("data"))
        .toObject()
        .value(QStringLiteral("requests"))
        .toArray();
}

int Services::applyRequestCount(const QString &docGuid) const
{
    const QString path = QStringLiteral("/wxapi/v2/doc/%1/request").arg(docGuid);
    int count = 0;
    // Each exact path match adds 1, whatever its method; a longer path below it does not count.
    for (const QJsonValue &entry : m_process.requestLog())
        count += entry.toObject().value(QStringLiteral("path")).toString() == path;
    return count;
}

bool Services::failApplications(const QString &docGuid, int count, int status) const
{
    return m_process.addFault(QJsonObject{{"path", QStringLiteral("/wxapi/v2/doc/%1/request").arg(docGuid)},
                                          {"status", status},
                                          {"count", count}});
}

} // namespace applyfixture
