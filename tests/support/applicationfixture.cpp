#include "applicationfixture.h"

#include <QJsonDocument>

#include <httplib.h>

#include "accountservicesfixture.h"
#include "ivsecuritydocument.h"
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
    VHostCore::instance()->signIn(user.value(QStringLiteral("userid")).toVariant().toString(),
                                  user.value(QStringLiteral("nickname")).toString(),
                                  user.value(QStringLiteral("email")).toString(),
                                  QString::number(user.value(QStringLiteral("companyid")).toVariant().toLongLong()),
                                  reply.value(QStringLiteral("sessionid")).toString());
    return true;
}

VHostDocument *Services::openDocument(const QString &docGuid, unsigned int rights)
{
    VHostCore *core = VHostCore::instance();
    VHostDocument *doc = core->newDocument();
    VHostDocumentData &data = doc->data();
    data.docGuid = docGuid;
    data.creatorId = 10001;
    data.companyId = 5001;
    data.owner = VPrincipal{QStringLiteral("10001"), 2, 0xDF, QStringLiteral("Alice Marsh")};
    data.principals.append(std::make_shared<VPrincipal>(*data.owner));
    const QString me = core->account().userId;
    if (rights != 0)
        data.principals.append(std::make_shared<VPrincipal>(VPrincipal{me, 2, rights, QString()}));
    data.rightsEnabled = true;
    // The rights server decides what the account may do: it gets the same entry.
    if (!me.isEmpty() && me != QLatin1String("10001") && !putServerRights(docGuid, me, rights))
        qWarning("the rights server did not take the test rights of %s", qPrintable(docGuid));
    core->setActiveDocument(doc);
    return doc;
}

bool Services::putServerRights(const QString &docGuid, const QString &userId, unsigned int rights) const
{
    const httplib::Headers owner{{"Cookie", "zel_sid=" + m_process.signIn(QStringLiteral("alice.owner")).toStdString()}};
    httplib::Client client("127.0.0.1", m_process.port());
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    const std::string route = QStringLiteral("/api/v4/docs/%1/rights").arg(docGuid).toStdString();
    auto current = client.Get(route.c_str(), owner);
    if (!current || current->status != 200)
        return false;
    const QJsonObject data =
        QJsonDocument::fromJson(QByteArray::fromStdString(current->body)).object().value(QStringLiteral("data")).toObject();
    QJsonArray docrights;
    for (const QJsonValue &entry : data.value(QStringLiteral("docrights")).toArray()) {
        const QJsonObject e = entry.toObject();
        if (e.value(QStringLiteral("principaltype")).toInt() == 2 && e.value(QStringLiteral("principalid")).toString() == userId)
            continue;
        docrights.append(e);
    }
    if (rights != 0) {
        QJsonArray ids;
        for (unsigned int bit = 1; bit <= 0x80; bit <<= 1) {
            if (rights & bit)
                ids.append(int(Client2ServerRightsOperation(bit)));
        }
        docrights.append(QJsonObject{{"principalid", userId}, {"principaltype", 2}, {"principaltitle", ""},
                                     {"operationids", ids}});
    }
    const QJsonObject body{{"docrights", docrights}};
    auto put = client.Put(route.c_str(), owner, QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(),
                          "application/json");
    return put && put->status == 200;
}

QStringList Services::serverPrincipals(const QString &docGuid, const QString &ownerAccount) const
{
    const httplib::Headers owner{{"Cookie", "zel_sid=" + m_process.signIn(ownerAccount).toStdString()}};
    httplib::Client client("127.0.0.1", m_process.port());
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    const std::string route = QStringLiteral("/api/v4/docs/%1/rights").arg(docGuid).toStdString();
    auto result = client.Get(route.c_str(), owner);
    if (!result || result->status != 200)
        return QStringList();
    const QJsonObject data =
        QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object().value(QStringLiteral("data")).toObject();
    QStringList out;
    for (const QJsonValue &entry : data.value(QStringLiteral("docrights")).toArray()) {
        const QJsonObject e = entry.toObject();
        out << QStringLiteral("%1/%2/%3")
                   .arg(e.value(QStringLiteral("principalid")).toVariant().toString(),
                        e.value(QStringLiteral("principaltype")).toVariant().toString(),
                        QString::fromUtf8(QJsonDocument(e.value(QStringLiteral("operationids")).toArray()).toJson(QJsonDocument::Compact)));
    }
    out.sort();
    return out;
}

QJsonArray Services::pendingRequests(const QString &ownerAccount) const
{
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
