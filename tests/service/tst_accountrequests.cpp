// Signed account requests and the company list against the stand-in services: what the
// server receives, its signature check, tampered requests, and faults of the server.

#include <QtTest>

#include <QCryptographicHash>

#include <json/json.h>

#include "accountservicesfixture.h"
#include "service/curleasyhandle.h"
#include "service/accountrequests.h"
#include "service/clouddomain.h"
#include "service/requestsigning.h"
#include "vhostcore.h"
#include "vrtauth.h"
#include "vxapplication.h"

using namespace accountfixture;

namespace {

QString md5Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString sha1Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

} // namespace

class TstAccountRequests : public QObject
{
    Q_OBJECT

private:
    ZelServicesProcess m_services;
    QString m_sessionId;

    QJsonObject onlyRequest() const
    {
        const QJsonArray log = m_services.requestLog();
        return log.size() == 1 ? log.first().toObject() : QJsonObject();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(startServices(&m_services), qPrintable(m_services.errorOutput()));
        QCOMPARE(accountApiBase(), m_services.baseUrl());
        VxApplication::instance()->initCore();
        m_sessionId = m_services.signIn("alice.owner");
        QVERIFY(!m_sessionId.isEmpty());
    }

    void init()
    {
        QVERIFY(m_services.resetControl());
        VHostCore::instance()->signIn("10001", "Alice Marsh", "alice@example.com", "5001", m_sessionId);
    }

    void signedRequestPassesTheServersCheck()
    {
        QStringList types{"kept"};
        requestBindTypes("10002", &types);
        QCOMPARE(types, QStringList({"kept", "qq", "phone"}));

        const QJsonObject request = onlyRequest();
        QCOMPARE(request.value("target").toString(), QString("/api/bind/10002/types"));
        QCOMPARE(request.value("status").toInt(), 200);
        const QJsonObject headers = request.value("headers").toObject();
        const QString date = headers.value("Date").toString();
        const QString digest = md5Hex("/api/bind/10002/types");
        QCOMPARE(headers.value("Content-MD5").toString(), digest);
        QCOMPARE(headers.value("Content-Type").toString(), QString("text"));
        QCOMPARE(headers.value("Authorization").toString(),
                 QString(kScheme) + kKeyId + ":" + sha1Hex(QByteArray(kSecret) + digest.toLatin1() + "text" + date.toUtf8()));
        QVERIFY(date.endsWith(" GMT"));
        QVERIFY(!headers.contains("Cookie"));
    }

    void nicknamesAndRecords()
    {
        QString nickname = "kept";
        QVERIFY(requestOAuthNickname("10001", "wechat", &nickname));
        QCOMPARE(nickname, QString("Alice on WeChat"));
        QCOMPARE(m_services.requestLog().last().toObject().value("target").toString(),
                 QString("/api/bind/10001/oauth/info?oauth_type=wechat"));

        nickname = "kept";
        QVERIFY(!requestOAuthNickname("10002", "wechat", &nickname)); // not bound there
        QCOMPARE(nickname, QString("kept"));
        const int sent = m_services.requestLog().size();
        QVERIFY(requestOAuthNickname("", "wechat", &nickname));
        QVERIFY(requestOAuthNickname("10001", "", &nickname));
        QCOMPARE(m_services.requestLog().size(), sent);
        QCOMPARE(nickname, QString("kept"));

        Json::Value user;
        QVERIFY(requestUserJson("10003", &user));
        QCOMPARE(QString::fromStdString(user["account"].asString()), QString("chen.falk"));
        QVERIFY(userNickname("10003", &nickname));
        QCOMPARE(nickname, QString("Chen Falk"));
        // An unknown user is answered with an error reply, which is no record.
        nickname = "kept";
        QVERIFY(!requestUserJson("99999", &user));
        QVERIFY(!userNickname("99999", &nickname));
        QCOMPARE(nickname, QString("kept"));
    }

    void userIdsAreEncodedIntoThePath()
    {
        QStringList types;
        requestBindTypes("10002/../../api/company?x=", &types);
        QVERIFY(types.isEmpty());
        const QJsonObject request = onlyRequest();
        QCOMPARE(request.value("target").toString(), QString("/api/bind/10002%2F..%2F..%2Fapi%2Fcompany%3Fx%3D/types"));
        QCOMPARE(request.value("status").toInt(), 404); // signature good, no such user
    }

    void tamperedRequestIsRefused_data()
    {
        QTest::addColumn<QString>("tamper");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        QTest::newRow("untouched") << "" << 200 << "";
        QTest::newRow("signed for another path") << "path" << 401 << "contentMd5Mismatch";
        QTest::newRow("signature changed") << "signature" << 401 << "badSignature";
        QTest::newRow("date changed after signing") << "date" << 401 << "badSignature";
        QTest::newRow("other access key") << "key" << 401 << "unknownAccessKey";
        QTest::newRow("other scheme") << "scheme" << 401 << "wrongScheme";
        QTest::newRow("no authorization") << "none" << 401 << "missingSignature";
    }

    void tamperedRequestIsRefused()
    {
        QFETCH(QString, tamper);
        QFETCH(int, status);
        QFETCH(QString, reason);
        const QByteArray sentPath = "/api/user/10002";
        const QByteArray signedPath = tamper == "path" ? QByteArray("/api/user/10001") : sentPath;
        const QString digest = md5Hex(signedPath);
        QString date = rfc1123Date();
        const QString signature = requestSignature(kSecret, digest, "text", date);
        QString authorization = QString(kScheme) + kKeyId + ":" + signature;
        if (tamper == "signature")
            authorization.replace(authorization.size() - 4, 4, signature.endsWith("0000") ? "1111" : "0000");
        if (tamper == "date")
            date = rfc1123Date(QDateTime::currentDateTimeUtc().addSecs(-2));
        if (tamper == "key")
            authorization = QString(kScheme) + "0therKey01234567:" + signature;
        if (tamper == "scheme")
            authorization = QString("ZELAK:") + kKeyId + ":" + signature;

        CurlEasyHandle handle;
        handle.appendHeader("Date", date.toUtf8().constData());
        handle.appendHeader("Content-MD5", digest.toUtf8().constData());
        handle.appendHeader("Content-Type", "text");
        if (tamper != "none")
            handle.appendHeader("Authorization", authorization.toUtf8().constData());
        QByteArray body;
        const CurlRequestResult result = handle.get((m_services.baseUrl().toUtf8() + sentPath).constData(), &body);
        QCOMPARE(result.curlCode, 0);
        QCOMPARE(result.httpCode, long(status));
        const QJsonObject reply = QJsonDocument::fromJson(body).object();
        if (status == 200)
            QCOMPARE(reply.value("nickname").toString(), QString("Bob Lindqvist"));
        else
            QCOMPARE(reply.value("msg").toString(), reason);
    }

    void serverFaults_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::newRow("status 500") << QJsonObject{{"status", 500}};
        QTest::newRow("malformed body") << QJsonObject{{"body", "malformed"}};
        QTest::newRow("empty body") << QJsonObject{{"body", "empty"}};
        QTest::newRow("dropped connection") << QJsonObject{{"drop", true}};
    }

    void serverFaults()
    {
        QFETCH(QJsonObject, fault);
        const QStringList paths = {"/api/bind/10002/types", "/api/bind/10001/oauth/info", "/api/user/10003",
                                   "/api/company"};
        for (const QString &path : paths) {
            QJsonObject one = fault;
            one.insert("path", path);
            QVERIFY(m_services.addFault(one));
        }
        QStringList types;
        requestBindTypes("10002", &types);
        QVERIFY(types.isEmpty());
        QString nickname = "kept";
        QVERIFY(!requestOAuthNickname("10001", "wechat", &nickname));
        QVERIFY(!userNickname("10003", &nickname));
        QCOMPARE(nickname, QString("kept"));
        QMap<qint64, QString> companies;
        QVERIFY(!requestCompanyList(&companies));
        QVERIFY(companies.isEmpty());
        QCOMPARE(m_services.requestLog().size(), 4);
    }

    void companyListWithTheSessionCookie()
    {
        QMap<qint64, QString> companies;
        QVERIFY(requestCompanyList(&companies));
        QCOMPARE(companies, (QMap<qint64, QString>{{5001, "Corvane Test Company"}, {5002, "Corvane Partner Ltd"}}));
        const QJsonObject request = onlyRequest();
        QCOMPARE(request.value("headers").toObject().value("Cookie").toString(), "zel_sid=" + m_sessionId + ";");
        QVERIFY(!request.value("headers").toObject().contains("Authorization"));

        QVERIFY(isCurrentCompanyListed(&companies));
        QVERIFY(isCurrentCompanyListed(nullptr));
        QMap<qint64, QString> other{{12, "Elsewhere"}};
        QVERIFY(!isCurrentCompanyListed(&other));
    }

    void companyListNeedsASignedInCompanyAccount()
    {
        VHostCore::instance()->signIn("20001", "Petra Novak", QString(), "0", m_sessionId);
        QMap<qint64, QString> companies{{0, "personal"}};
        QVERIFY(!isCurrentCompanyListed(&companies));

        VHostCore::instance()->signOut();
        QVERIFY(!requestCompanyList(&companies));
        QVERIFY(!isCurrentCompanyListed(nullptr));
        QVERIFY(m_services.requestLog().isEmpty());
        QVERIFY(accountServiceSessionId().isEmpty());
    }

    void unknownSessionIsRefusedByTheServer()
    {
        VHostCore::instance()->signIn("10001", "Alice Marsh", QString(), "5001", "not-a-session");
        QMap<qint64, QString> companies;
        QVERIFY(!requestCompanyList(&companies)); // the error reply has no "companies"
        QCOMPARE(onlyRequest().value("status").toInt(), 401);
    }

    void sessionIdOfTheAccountService()
    {
        QCOMPARE(accountServiceSessionId(), m_sessionId);
    }

    void intranetHasNoCompanyService()
    {
        QSettings install(vrt::auth::installationFile(), QSettings::IniFormat);
        install.setValue("support/IntranetVersion", "true");
        install.sync();
        QMap<qint64, QString> companies;
        QVERIFY(!requestCompanyList(&companies));
        install.remove("support/IntranetVersion");
        install.sync();
        QVERIFY(m_services.requestLog().isEmpty());
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstAccountRequests test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accountrequests.moc"
