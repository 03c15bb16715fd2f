// Routes of the stand-in services and the checks they make: session cookie,
// request signatures, rights of the signed-in account.

#include "clientinfoheaders.h"
#include "requestsignature.h"
#include "zelservicesprocess.h"

#include <httplib.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

const QString kPlan = QStringLiteral("3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01");
const QString kBudget = QStringLiteral("8b7c6d5e-4f3a-4b2c-8d1e-0f9a8b7c6d02");
const QString kWithdrawn = QStringLiteral("c4d5e6f7-0a1b-4c2d-9e3f-a1b2c3d4e503");
const QString kNotes = QStringLiteral("5e6f7a8b-9c0d-4e1f-8a2b-3c4d5e6f7a04");
const QString kContract = QStringLiteral("9a8b7c6d-5e4f-4a3b-9c2d-1e0f9a8b7c05");

struct Reply
{
    int status = -1;
    QByteArray body;
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

QByteArray hex(QCryptographicHash::Algorithm algorithm, const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, algorithm).toHex();
}

// The Date text of a signed request, written the way the client writes it.
QString dateText(const QDateTime &utc)
{
    const QLocale c = QLocale::c();
    return QStringLiteral("%1, %2 %3 %4 %5 GMT")
        .arg(c.dayName(utc.date().dayOfWeek(), QLocale::ShortFormat))
        .arg(utc.date().day())
        .arg(c.monthName(utc.date().month(), QLocale::ShortFormat))
        .arg(utc.date().year())
        .arg(utc.time().toString(QStringLiteral("hh:mm:ss")));
}

} // namespace

class TestZelServicesRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void signIn_data();
    void signIn();
    void signInRecordAndAvatar();
    void sessionCookie_data();
    void sessionCookie();
    void signOutEndsSession();
    void badBodiesGetClientErrors_data();
    void badBodiesGetClientErrors();

    void dateTextOfSignedHeaders_data();
    void dateTextOfSignedHeaders();
    void signedRequestAccepted_data();
    void signedRequestAccepted();
    void signedRequestRefused_data();
    void signedRequestRefused();
    void unknownUser();

    void companyList_data();
    void companyList();
    void rightsOfSignedInAccount_data();
    void rightsOfSignedInAccount();
    void rightsReplyIsTheDocumentsList();
    void mixedFormsServedAsKept();
    void documentInfoApartFromRights();

    void wechatPermissionRequest();
    void wechatPermissionRequestRefused_data();
    void wechatPermissionRequestRefused();

private:
    Reply get(const QString &target, const httplib::Headers &headers = {}) const;
    Reply post(const QString &target, const QByteArray &body, const httplib::Headers &headers = {}) const;
    QString session(const QString &account);
    httplib::Headers signedHeaders(const QString &digestInput, const QDateTime &when) const;

    std::unique_ptr<ZelServicesProcess> m_services;
    QString m_scheme;
    QString m_keyId;
    QString m_secret;
    QMap<QString, QString> m_sessions;
};

void TestZelServicesRequests::initTestCase()
{
    m_services.reset(new ZelServicesProcess);
    QVERIFY2(m_services->start(), qPrintable(m_services->errorOutput()));
    QSettings deployment(m_services->deploymentPath(), QSettings::IniFormat);
    m_scheme = deployment.value(QStringLiteral("signing/scheme")).toString();
    m_keyId = deployment.value(QStringLiteral("signing/key_id")).toString();
    m_secret = deployment.value(QStringLiteral("signing/secret")).toString();
    QVERIFY(!m_secret.isEmpty());
}

void TestZelServicesRequests::cleanupTestCase()
{
    QVERIFY(m_services->stop());
}

Reply TestZelServicesRequests::get(const QString &target, const httplib::Headers &headers) const
{
    httplib::Client client = m_services->client();
    Reply reply;
    if (auto result = client.Get(target.toStdString().c_str(), headers)) {
        reply.status = result->status;
        reply.body = QByteArray::fromStdString(result->body);
    }
    return reply;
}

Reply TestZelServicesRequests::post(const QString &target, const QByteArray &body,
                                    const httplib::Headers &headers) const
{
    httplib::Client client = m_services->client();
    Reply reply;
    if (auto result = client.Post(target.toStdString().c_str(), headers, body.toStdString(),
                                  "application/json")) {
        reply.status = result->status;
        reply.body = QByteArray::fromStdString(result->body);
    }
    return reply;
}

QString TestZelServicesRequests::session(const QString &account)
{
    if (!m_sessions.contains(account))
        m_sessions.insert(account, m_services->signIn(account));
    return m_sessions.value(account);
}

httplib::Headers TestZelServicesRequests::signedHeaders(const QString &digestInput,
                                                        const QDateTime &when) const
{
    const QByteArray md5 = hex(QCryptographicHash::Md5, digestInput.toUtf8());
    const QString date = dateText(when);
    const QByteArray signature =
        hex(QCryptographicHash::Sha1, m_secret.toUtf8() + md5 + "text" + date.toUtf8());
    return {{"Date", date.toStdString()},
            {"Content-MD5", md5.toStdString()},
            {"Content-Type", "text"},
            {"Authorization", (m_scheme + m_keyId + QLatin1Char(':')).toStdString() + signature.toStdString()}};
}

void TestZelServicesRequests::signIn_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::newRow("fixture account by name") << QByteArray(R"({"account":"alice.owner"})") << 200;
    QTest::newRow("password account without password") << QByteArray(R"({"account":"quinn.locked"})") << 401;
    QTest::newRow("wrong password") << QByteArray(R"({"account":"quinn.locked","password":"horse"})") << 401;
    QTest::newRow("right password") << QByteArray(R"({"account":"quinn.locked","password":"correct horse"})") << 200;
    QTest::newRow("unknown account") << QByteArray(R"({"account":"nobody"})") << 401;
    QTest::newRow("account name in other case") << QByteArray(R"({"account":"Alice.Owner"})") << 401;
    QTest::newRow("not JSON") << QByteArray("account=alice.owner") << 400;
    QTest::newRow("account not a string") << QByteArray(R"({"account":10001})") << 400;
}

// A body the services cannot take is the client's fault: 400 for one nested deeper than the
// JSON reader goes, 413 for one larger than the services read.
void TestZelServicesRequests::badBodiesGetClientErrors_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("account"); // signed in for the request, or empty
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    const QByteArray nested = QByteArray(3000, '[') + QByteArray(3000, ']');
    const QByteArray nestedAccount = R"({"account":)" + nested + "}";
    const int limit = 4 * 1024 * 1024;
    // A readable body just below the limit: an account name that does not exist.
    const QByteArray belowLimit = R"({"account":")" + QByteArray(limit - 64, 'a') + R"("})";
    const QByteArray twentyMegabytes = R"({"account":")" + QByteArray(20 * 1024 * 1024, 'a') + R"("})";
    const QString rights = QStringLiteral("/api/v4/docs/%1/rights").arg(kPlan);
    const QString request = QStringLiteral("/wxapi/v1/doc/%1/request").arg(kPlan);
    QTest::newRow("sign-in nested 3000 deep") << QByteArray("POST") << "/api/signin" << "" << nestedAccount << 400 << 400001;
    QTest::newRow("sign-in array nested 3000 deep") << QByteArray("POST") << "/api/signin" << "" << nested << 400 << 400001;
    QTest::newRow("rights nested 3000 deep") << QByteArray("PUT") << rights << "alice.owner" << nested << 400 << 400001;
    QTest::newRow("permission request nested") << QByteArray("POST") << request << "bob.reader" << nested << 400 << 400001;
    QTest::newRow("sign-in just below the limit") << QByteArray("POST") << "/api/signin" << "" << belowLimit << 401 << 0;
    QTest::newRow("sign-in of 20 MB") << QByteArray("POST") << "/api/signin" << "" << twentyMegabytes << 413 << 413;
    QTest::newRow("rights of 20 MB") << QByteArray("PUT") << rights << "alice.owner" << twentyMegabytes << 413 << 413;
}

void TestZelServicesRequests::badBodiesGetClientErrors()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, target);
    QFETCH(QString, account);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(int, code);
    httplib::Headers headers;
    if (!account.isEmpty())
        headers.emplace("Cookie", "zel_sid=" + session(account).toStdString());
    httplib::Client client = m_services->client();
    client.set_read_timeout(30);
    client.set_write_timeout(30);
    const std::string path = target.toStdString();
    auto result = method == "PUT" ? client.Put(path.c_str(), headers, body.toStdString(), "application/json")
                                  : client.Post(path.c_str(), headers, body.toStdString(), "application/json");
    QVERIFY(result);
    QCOMPARE(result->status, status);
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object();
    QCOMPARE(json.value(QStringLiteral("result")).toString(), QStringLiteral("error"));
    QCOMPARE(json.value(QStringLiteral("code")).toInt(), code);
    // The services still answer.
    QCOMPARE(get(QStringLiteral("/api/company")).status, 401);
}

void TestZelServicesRequests::signIn()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    const Reply reply = post(QStringLiteral("/api/signin"), body);
    QCOMPARE(reply.status, status);
    const QJsonObject json = reply.json();
    QCOMPARE(json.value(QStringLiteral("result")).toString(),
             status == 200 ? QStringLiteral("ok") : QStringLiteral("error"));
    QCOMPARE(json.value(QStringLiteral("sessionid")).toString().size(), status == 200 ? 48 : 0);
}

void TestZelServicesRequests::signInRecordAndAvatar()
{
    const Reply reply = post(QStringLiteral("/api/signin"), R"({"account":"alice.owner"})");
    QCOMPARE(reply.status, 200);
    const QJsonObject user = reply.json().value(QStringLiteral("user")).toObject();
    QCOMPARE(user.value(QStringLiteral("userid")).toInt(), 10001);
    QCOMPARE(user.value(QStringLiteral("nickname")).toString(), QStringLiteral("Alice Marsh"));
    QCOMPARE(user.value(QStringLiteral("account")).toString(), QStringLiteral("alice.owner"));
    QCOMPARE(user.value(QStringLiteral("email")).toString(), QStringLiteral("alice.owner@corvane.test"));
    QCOMPARE(user.value(QStringLiteral("phonenumber")).toString(), QStringLiteral("13800000001"));
    QCOMPARE(user.value(QStringLiteral("companyid")).toInt(), 5001);
    const QString pic = user.value(QStringLiteral("pic")).toString();
    const QString path = QStringLiteral("/avatars/10001.png");
    QVERIFY2(pic.startsWith(m_services->baseUrl() + path + QStringLiteral("?t=")), qPrintable(pic));
    const QString token = pic.section(QStringLiteral("?t="), 1);
    QCOMPARE(token.size(), 32);

    const Reply avatar = get(pic.mid(m_services->baseUrl().size()), clientInfoHeaders());
    QCOMPARE(avatar.status, 200);
    const QImage image = QImage::fromData(avatar.body, "PNG");
    QCOMPARE(image.size(), QSize(64, 64));
    // Drawn round: the corner is transparent, the middle is not.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(32, 5)), 255);

    QCOMPARE(get(QStringLiteral("/avatars/99999.png?t=") + token, clientInfoHeaders()).status, 404);
    QCOMPARE(get(QStringLiteral("/avatars/..%2Faccounts.json?t=") + token, clientInfoHeaders()).status, 404);

    // Pictures need a session: none without its token, none with a made-up one, none once
    // the session has ended. The signed record's address carries a token of its own.
    QCOMPARE(get(path, clientInfoHeaders()).status, 401);
    QCOMPARE(get(path + QStringLiteral("?t=") + QString(32, QLatin1Char('a')), clientInfoHeaders()).status, 401);
    const QString signedTarget = QStringLiteral("/api/user/10002");
    const QString signedPic = get(signedTarget, signedHeaders(signedTarget, QDateTime::currentDateTimeUtc()))
                                  .json().value(QStringLiteral("pic")).toString();
    QCOMPARE(get(signedPic.mid(m_services->baseUrl().size()), clientInfoHeaders()).status, 200);
    const QString sessionId = reply.json().value(QStringLiteral("sessionid")).toString();
    QCOMPARE(post(QStringLiteral("/api/signout"), QByteArray(), {{"Cookie", "zel_sid=" + sessionId.toStdString()}}).status, 200);
    QCOMPARE(get(pic.mid(m_services->baseUrl().size()), clientInfoHeaders()).status, 401);
    QCOMPARE(get(signedPic.mid(m_services->baseUrl().size()), clientInfoHeaders()).status, 200);
}

void TestZelServicesRequests::sessionCookie_data()
{
    QTest::addColumn<QString>("cookie");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("no cookie") << QString() << false;
    QTest::newRow("empty session id") << QStringLiteral("zel_sid=;") << false;
    QTest::newRow("unknown session id") << QStringLiteral("zel_sid=0123456789abcdef0123456789abcdef0123456789abcdef;") << false;
    QTest::newRow("other cookie name") << QStringLiteral("xzel_sid=%1;") << false;
    QTest::newRow("valid, as the client sorts it") << QStringLiteral("zel_sid=%1;") << true;
    QTest::newRow("valid, without the semicolon") << QStringLiteral("zel_sid=%1") << true;
    QTest::newRow("valid, among other cookies") << QStringLiteral("a=1;b=2;zel_sid=%1;") << true;
    QTest::newRow("valid, with blanks") << QStringLiteral("a=1; zel_sid=%1") << true;
}

void TestZelServicesRequests::sessionCookie()
{
    QFETCH(QString, cookie);
    QFETCH(bool, accepted);
    httplib::Headers headers;
    if (!cookie.isEmpty())
        headers.emplace("Cookie", cookie.contains(QLatin1String("%1"))
                                      ? cookie.arg(session(QStringLiteral("bob.reader"))).toStdString()
                                      : cookie.toStdString());
    const QStringList routes = {QStringLiteral("/api/company"),
                                QStringLiteral("/api/v4/docs/%1/rights").arg(kPlan)};
    for (const QString &route : routes) {
        const Reply reply = get(route, headers);
        QCOMPARE(reply.status, accepted ? 200 : 401);
        if (!accepted) {
            QCOMPARE(reply.json().value(QStringLiteral("code")).toInt(), 400000);
            QCOMPARE(reply.json().value(QStringLiteral("msg")).toString(), QStringLiteral("userNotLogin"));
        }
    }
    const Reply wechat = post(QStringLiteral("/wxapi/v1/doc/%1/request").arg(kPlan),
                              QStringLiteral(R"({"doc_guid":"%1","operation_ids":24})").arg(kPlan).toUtf8(),
                              headers);
    QCOMPARE(wechat.status, accepted ? 200 : 401);
}

void TestZelServicesRequests::signOutEndsSession()
{
    const QString sessionId = m_services->signIn(QStringLiteral("petra.personal"));
    QVERIFY(!sessionId.isEmpty());
    const httplib::Headers cookie = {{"Cookie", "zel_sid=" + sessionId.toStdString() + ";"}};
    QCOMPARE(get(QStringLiteral("/api/company"), cookie).status, 200);
    QCOMPARE(post(QStringLiteral("/api/signout"), QByteArray(), cookie).status, 200);
    QCOMPARE(get(QStringLiteral("/api/company"), cookie).status, 401);
    QCOMPARE(post(QStringLiteral("/api/signout"), QByteArray(), cookie).status, 401);
}

void TestZelServicesRequests::dateTextOfSignedHeaders_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("text");
    QTest::newRow("single-digit day") << QDateTime(QDate(2026, 1, 5), QTime(8, 7, 9), Qt::UTC)
                                      << QStringLiteral("Mon, 5 Jan 2026 08:07:09 GMT");
    QTest::newRow("end of year") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59), Qt::UTC)
                                 << QStringLiteral("Thu, 31 Dec 2026 23:59:59 GMT");
}

void TestZelServicesRequests::dateTextOfSignedHeaders()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(zelservices::rfc1123Date(when.toSecsSinceEpoch())), text);
    QCOMPARE(dateText(when), text);
    std::time_t parsed = 0;
    QVERIFY(zelservices::parseRfc1123Date(text.toStdString(), &parsed));
    QCOMPARE(qint64(parsed), when.toSecsSinceEpoch());
    // Texts the client never writes are not dates.
    QVERIFY(!zelservices::parseRfc1123Date("Mon, 05 Jan 2026 08:07:09 GMT", &parsed));
    QVERIFY(!zelservices::parseRfc1123Date("Tue, 5 Jan 2026 08:07:09 GMT", &parsed));
    QVERIFY(!zelservices::parseRfc1123Date(text.toStdString() + " ", &parsed));
}

void TestZelServicesRequests::signedRequestAccepted_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("expected");
    QTest::newRow("bind types") << QStringLiteral("/api/bind/10001/types") << QStringLiteral("types")
                                << QJsonValue(QJsonArray{"wechat", "phone"});
    QTest::newRow("oauth nickname") << QStringLiteral("/api/bind/10001/oauth/info?oauth_type=wechat")
                                    << QStringLiteral("nickname") << QJsonValue("Alice on WeChat");
    QTest::newRow("user record") << QStringLiteral("/api/user/20001") << QStringLiteral("nickname")
                                 << QJsonValue("Petra Novak");
}

void TestZelServicesRequests::signedRequestAccepted()
{
    QFETCH(QString, target);
    QFETCH(QString, key);
    QFETCH(QJsonValue, expected);
    const Reply reply = get(target, signedHeaders(target, QDateTime::currentDateTimeUtc()));
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json().value(QStringLiteral("result")).toString(), QStringLiteral("ok"));
    QCOMPARE(reply.json().value(key), expected);
}

void TestZelServicesRequests::signedRequestRefused_data()
{
    QTest::addColumn<QString>("tamper");
    QTest::addColumn<QString>("reason");
    QTest::newRow("signature changed") << "signature" << "badSignature";
    QTest::newRow("signed for another path") << "path" << "contentMd5Mismatch";
    QTest::newRow("digest of another path") << "md5" << "contentMd5Mismatch";
    QTest::newRow("date changed after signing") << "date" << "badSignature";
    QTest::newRow("content type changed") << "contenttype" << "badSignature";
    QTest::newRow("other secret") << "secret" << "badSignature";
    QTest::newRow("other key id") << "keyid" << "unknownAccessKey";
    QTest::newRow("other scheme") << "scheme" << "wrongScheme";
    QTest::newRow("an hour old") << "stale" << "staleDate";
    QTest::newRow("date with leading zero") << "datezero" << "badDate";
    QTest::newRow("no Content-MD5") << "nomd5" << "contentMd5Mismatch";
    QTest::newRow("no Authorization") << "noauth" << "missingSignature";
    QTest::newRow("no Date") << "nodate" << "missingSignature";
}

void TestZelServicesRequests::signedRequestRefused()
{
    QFETCH(QString, tamper);
    QFETCH(QString, reason);
    QString target = QStringLiteral("/api/user/10001");
    QDateTime when = QDateTime::currentDateTimeUtc();
    if (tamper == QLatin1String("stale"))
        when = when.addSecs(-3600);
    httplib::Headers headers = signedHeaders(target, when);
    auto replace = [&headers](const std::string &name, const std::string &value) {
        headers.erase(name);
        if (!value.empty())
            headers.emplace(name, value);
    };
    const std::string auth = headers.find("Authorization")->second;
    const std::string date = headers.find("Date")->second;
    const std::string md5 = headers.find("Content-MD5")->second;
    if (tamper == QLatin1String("signature"))
        replace("Authorization", auth.substr(0, auth.size() - 1) + (auth.back() == '0' ? "1" : "0"));
    else if (tamper == QLatin1String("path"))
        target = QStringLiteral("/api/user/10002");
    else if (tamper == QLatin1String("md5"))
        replace("Content-MD5", hex(QCryptographicHash::Md5, "/api/user/10002").toStdString());
    else if (tamper == QLatin1String("date"))
        replace("Date", dateText(when.addSecs(1)).toStdString());
    else if (tamper == QLatin1String("contenttype"))
        replace("Content-Type", "application/json");
    else if (tamper == QLatin1String("secret")) {
        // The deployment's secret is random: change its first character to one it cannot have.
        const QByteArray first = m_secret.startsWith(QLatin1Char('x')) ? "y" : "x";
        const QByteArray other =
            hex(QCryptographicHash::Sha1, first + m_secret.mid(1).toUtf8() + md5.c_str() + "text" + date.c_str());
        replace("Authorization", (m_scheme + m_keyId + QLatin1Char(':')).toStdString() + other.toStdString());
    } else if (tamper == QLatin1String("keyid"))
        replace("Authorization", m_scheme.toStdString() + "AAAAAAAAAAAAAAAA" + auth.substr(auth.rfind(':')));
    else if (tamper == QLatin1String("scheme"))
        replace("Authorization", "ABCDE:" + auth.substr(m_scheme.size()));
    else if (tamper == QLatin1String("datezero")) {
        const QDateTime early(QDate(2026, 1, 5), when.time(), Qt::UTC);
        QString text = dateText(early);
        text.replace(QStringLiteral(" 5 Jan"), QStringLiteral(" 05 Jan"));
        replace("Date", text.toStdString());
    } else if (tamper == QLatin1String("nomd5"))
        replace("Content-MD5", std::string());
    else if (tamper == QLatin1String("noauth"))
        replace("Authorization", std::string());
    else if (tamper == QLatin1String("nodate"))
        replace("Date", std::string());

    const Reply reply = get(target, headers);
    QCOMPARE(reply.status, 401);
    QCOMPARE(reply.json().value(QStringLiteral("result")).toString(), QStringLiteral("error"));
    QCOMPARE(reply.json().value(QStringLiteral("msg")).toString(), reason);
    QVERIFY(!reply.json().contains(QStringLiteral("nickname")));
}

void TestZelServicesRequests::unknownUser()
{
    for (const QString &target : {QStringLiteral("/api/user/424242"), QStringLiteral("/api/user/abc"),
                                  QStringLiteral("/api/bind/424242/types")}) {
        const Reply reply = get(target, signedHeaders(target, QDateTime::currentDateTimeUtc()));
        QCOMPARE(reply.status, 404);
        QCOMPARE(reply.json().value(QStringLiteral("msg")).toString(), QStringLiteral("userNotFound"));
    }
    const QString notBound = QStringLiteral("/api/bind/10002/oauth/info?oauth_type=wechat");
    const Reply reply = get(notBound, signedHeaders(notBound, QDateTime::currentDateTimeUtc()));
    QCOMPARE(reply.json().value(QStringLiteral("result")).toString(), QStringLiteral("error"));
    QVERIFY(!reply.json().contains(QStringLiteral("nickname")));
}

void TestZelServicesRequests::companyList_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QJsonArray>("companies");
    QTest::newRow("two companies")
        << QStringLiteral("alice.owner")
        << QJsonArray{QJsonObject{{"id", 5001}, {"name", "Corvane Test Company"}},
                      QJsonObject{{"id", 5002}, {"name", "Corvane Partner Ltd"}}};
    QTest::newRow("one company") << QStringLiteral("bob.reader")
                                 << QJsonArray{QJsonObject{{"id", 5001}, {"name", "Corvane Test Company"}}};
    QTest::newRow("personal account") << QStringLiteral("sam.solo") << QJsonArray();
}

void TestZelServicesRequests::companyList()
{
    QFETCH(QString, account);
    QFETCH(QJsonArray, companies);
    const Reply reply = get(QStringLiteral("/api/company"),
                            {{"Cookie", "zel_sid=" + session(account).toStdString() + ";"}});
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json().value(QStringLiteral("companies")).toArray(), companies);
}

void TestZelServicesRequests::rightsOfSignedInAccount_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("code");
    const QString rights = QStringLiteral("/api/v4/docs/%1/rights");
    QTest::newRow("creator") << "alice.owner" << rights.arg(kPlan) << 0;
    QTest::newRow("listed account") << "bob.reader" << rights.arg(kPlan) << 0;
    QTest::newRow("member of the listed department") << "goran.morel" << rights.arg(kPlan) << 0;
    QTest::newRow("member of a sub-department") << "farah.dvorak" << rights.arg(kPlan) << 0;
    QTest::newRow("member of the department above") << "chen.falk" << rights.arg(kPlan) << 40300200;
    QTest::newRow("member of another department") << "dana.lopes" << rights.arg(kPlan) << 40300200;
    QTest::newRow("member of the listed group") << "tara.okafor" << rights.arg(kBudget) << 0;
    QTest::newRow("whole company listed") << "rita.nair" << rights.arg(kBudget) << 0;
    QTest::newRow("withdrawn account in a listed department") << "bob.reader" << rights.arg(kWithdrawn) << 40300200;
    QTest::newRow("colleague in that department") << "jana.berg" << rights.arg(kWithdrawn) << 0;
    QTest::newRow("personal accounts listed, personal account") << "sam.solo" << rights.arg(kNotes) << 0;
    QTest::newRow("personal accounts listed, company account") << "alice.owner" << rights.arg(kNotes) << 40300200;
    QTest::newRow("partner company member") << "ines.moreau" << rights.arg(kContract) << 0;
    QTest::newRow("not a partner") << "bob.reader" << rights.arg(kContract) << 40300200;
    QTest::newRow("signing for an own company") << "alice.owner" << rights.arg(kPlan) + "?sign_company_id=5002" << 0;
    QTest::newRow("signing for a foreign company") << "bob.reader" << rights.arg(kPlan) + "?sign_company_id=5002" << 40300200;
    QTest::newRow("signing without a company") << "bob.reader" << rights.arg(kPlan) + "?sign_company_id=0" << 0;
    QTest::newRow("company id not a number") << "bob.reader" << rights.arg(kPlan) + "?sign_company_id=5x" << 400001;
    QTest::newRow("unknown document") << "alice.owner" << rights.arg("no-such-document") << 400003;
}

void TestZelServicesRequests::rightsOfSignedInAccount()
{
    QFETCH(QString, account);
    QFETCH(QString, target);
    QFETCH(int, code);
    const QString sessionId = session(account);
    QVERIFY(!sessionId.isEmpty());
    const Reply reply = get(target, {{"Cookie", "zel_sid=" + sessionId.toStdString() + ";"}});
    const QJsonObject json = reply.json();
    QCOMPARE(json.value(QStringLiteral("code")).toInt(-1), code);
    QCOMPARE(reply.status == 200, code == 0);
    QCOMPARE(json.value(QStringLiteral("data")).toObject().contains(QStringLiteral("docrights")), code == 0);
}

void TestZelServicesRequests::rightsReplyIsTheDocumentsList()
{
    QFile fixture(QStringLiteral(ZELSERVICES_FIXTURE_DIR "/documents.json"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QJsonObject expected;
    for (const QJsonValue &document : QJsonDocument::fromJson(fixture.readAll()).object().value("documents").toArray())
        if (document.toObject().value("docguid").toString() == kBudget)
            expected = document.toObject();
    QVERIFY(!expected.isEmpty());

    const Reply reply = get(QStringLiteral("/api/v4/docs/%1/rights").arg(kBudget),
                            {{"Cookie", "zel_sid=" + session("tara.okafor").toStdString()}});
    const QJsonObject data = reply.json().value(QStringLiteral("data")).toObject();
    QCOMPARE(data.value(QStringLiteral("docguid")).toString(), kBudget);
    QCOMPARE(data.value(QStringLiteral("docrights")).toArray(), expected.value("docrights").toArray());
    QCOMPARE(data.value(QStringLiteral("docrights")).toArray().size(), 4);
    const QJsonObject auth = data.value(QStringLiteral("docrights")).toArray().at(2).toObject();
    // Kept in the clients' 32-entry form: entry i is the server id of rights bit i, else 0.
    QJsonArray padded;
    for (int bit = 0; bit < 32; ++bit)
        padded.append(bit == 0 ? 3 : bit == 1 ? 4 : bit == 6 ? 2 : 0);
    QCOMPARE(auth.value(QStringLiteral("operationids")).toArray(), padded);
    QCOMPARE(auth.value(QStringLiteral("principalid")).toString(), QStringLiteral("10001"));
    QCOMPARE(auth.value(QStringLiteral("principaltype")).toInt(), 2);
}

// The fixture document of the other forms servers send: numbers digit for digit, text types,
// an operation id no client knows; the rights of the account follow them.
void TestZelServicesRequests::mixedFormsServedAsKept()
{
    const QString guid = QStringLiteral("6c5d4e3f-2a1b-4c0d-9e8f-7a6b5c4d3e06");
    const Reply reply = get(QStringLiteral("/api/v4/docs/%1/rights").arg(guid),
                            {{"Cookie", "zel_sid=" + session("alice.owner").toStdString()}});
    QCOMPARE(reply.status, 200);
    // Read as text: a JSON library of doubles would round the id above 2^53.
    QVERIFY2(reply.body.contains(R"("principalid":9007199254740993,)"), reply.body.constData());
    QVERIFY(reply.body.contains(R"("principalid":10002,"principaltitle":"Bob Lindqvist","principaltype":"2")"));
    QVERIFY(reply.body.contains(R"("operationids":[3,4,8,12])"));
    QVERIFY(reply.body.contains(R"("principalid":"1002","principaltitle":"Engineering","principaltype":"4")"));

    const Reply mine = get(QStringLiteral("/api/v3/docs/%1/myright").arg(guid),
                           {{"Cookie", "zel_sid=" + session("bob.reader").toStdString()}});
    QCOMPARE(mine.status, 200);
    const QJsonObject data = mine.json().value(QStringLiteral("data")).toObject();
    QCOMPARE(data.value(QStringLiteral("rights")).toInt(), 0x83);
    QCOMPARE(data.value(QStringLiteral("operationids")).toArray(), (QJsonArray{3, 4, 8}));

    // The pictures of the list read the same entries: both users, the unknown group as gone,
    // the department.
    const Reply avatars = get(QStringLiteral("/api/v4/docs/%1/avatars?sign_company_id=5001").arg(guid),
                              clientInfoHeaders("zel_sid=" + session("alice.owner").toStdString()));
    QCOMPARE(avatars.status, 200);
    QVERIFY2(avatars.body.contains(R"("group_id":9007199254740993)"), avatars.body.constData());
    const QJsonObject pictures = avatars.json().value(QStringLiteral("data")).toObject();
    QCOMPARE(pictures.value(QStringLiteral("users")).toArray().size(), 2);
    QCOMPARE(pictures.value(QStringLiteral("groups")).toArray().at(0).toObject().value(QStringLiteral("deleted")), QJsonValue(true));
    QCOMPARE(pictures.value(QStringLiteral("depts")).toArray().at(0).toObject().value(QStringLiteral("dept_id")).toInt(), 1002);
}

// The document information is its own answer, without rights; the rights are also asked by
// the number the information gives.
void TestZelServicesRequests::documentInfoApartFromRights()
{
    const QString guid = QStringLiteral("3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01");
    const httplib::Headers bob{{"Cookie", "zel_sid=" + session("bob.reader").toStdString()}};
    const Reply info = get(QStringLiteral("/api/v3/docs/%1/info").arg(guid), bob);
    QCOMPARE(info.status, 200);
    const QJsonObject data = info.json().value(QStringLiteral("data")).toObject();
    QCOMPARE(data.value(QStringLiteral("creatorid")).toInt(), 10001);
    QVERIFY(!data.contains(QStringLiteral("rights")));
    const int number = data.value(QStringLiteral("fileid")).toInt();
    QVERIFY(number > 0);

    const Reply byGuid = get(QStringLiteral("/api/v3/docs/%1/myright").arg(guid), bob);
    const Reply byNumber = get(QStringLiteral("/api/v3/files/%1/myright").arg(number), bob);
    QCOMPARE(byNumber.status, 200);
    QCOMPARE(byNumber.body, byGuid.body);
    QCOMPARE(byNumber.json().value(QStringLiteral("data")).toObject().value(QStringLiteral("docguid")).toString(), guid);

    for (const char *unknown : {"0", "99999", "01", "x"})
        QCOMPARE(get(QStringLiteral("/api/v3/files/%1/myright").arg(QLatin1String(unknown)), bob).status, 404);
    QCOMPARE(get(QStringLiteral("/api/v3/docs/%1/info").arg(guid)).status, 401);
    QCOMPARE(get(QStringLiteral("/api/v3/files/%1/myright").arg(number)).status, 401);
    QCOMPARE(get(QStringLiteral("/api/v3/docs/unknown-doc/info"), bob).status, 404);
}

void TestZelServicesRequests::wechatPermissionRequest()
{
    QVERIFY(m_services->resetControl());
    const QByteArray body = QStringLiteral(R"({"doc_guid":"%1","operation_ids":24})").arg(kWithdrawn).toUtf8();
    const Reply reply = post(QStringLiteral("/wxapi/v1/doc/%1/request").arg(kWithdrawn), body,
                             {{"Cookie", "zel_sid=" + session("bob.reader").toStdString() + ";"}});
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json().value(QStringLiteral("code")).toInt(-1), 0);
    QCOMPARE(reply.json().value(QStringLiteral("data")).toObject().value(QStringLiteral("requestid")).toString().size(), 16);
    const QJsonArray log = m_services->requestLog();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.at(0).toObject().value(QStringLiteral("body")).toString().toUtf8(), body);
}

void TestZelServicesRequests::wechatPermissionRequestRefused_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    const QString bob = QStringLiteral("bob.reader");
    QTest::newRow("not JSON") << bob << kPlan << QByteArray("doc_guid=x") << 400 << 400001;
    QTest::newRow("another document in the body")
        << bob << kPlan << QStringLiteral(R"({"doc_guid":"%1","operation_ids":24})").arg(kNotes).toUtf8() << 400 << 400001;
    QTest::newRow("no operation ids")
        << bob << kPlan << QStringLiteral(R"({"doc_guid":"%1"})").arg(kPlan).toUtf8() << 400 << 400001;
    QTest::newRow("operation ids as text")
        << bob << kPlan << QStringLiteral(R"({"doc_guid":"%1","operation_ids":"24"})").arg(kPlan).toUtf8() << 400 << 400001;
    QTest::newRow("unknown document")
        << bob << QStringLiteral("missing") << QByteArray(R"({"doc_guid":"missing","operation_ids":24})") << 404 << 400003;
    // Only for a document the account may see: a right on it, or one of its companies'.
    QTest::newRow("another company's document, no right")
        << bob << kContract << QStringLiteral(R"({"doc_guid":"%1","operation_ids":24})").arg(kContract).toUtf8() << 403
        << 40300200;
    QTest::newRow("personal account, company document")
        << QStringLiteral("sam.solo") << kPlan << QStringLiteral(R"({"doc_guid":"%1","operation_ids":24})").arg(kPlan).toUtf8()
        << 403 << 40300200;
}

void TestZelServicesRequests::wechatPermissionRequestRefused()
{
    QFETCH(QString, account);
    QFETCH(QString, document);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(int, code);
    const Reply reply = post(QStringLiteral("/wxapi/v1/doc/%1/request").arg(document), body,
                             {{"Cookie", "zel_sid=" + session(account).toStdString() + ";"}});
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.json().value(QStringLiteral("code")).toInt(), code);
}

QTEST_GUILESS_MAIN(TestZelServicesRequests)
#include "tst_zelservicesrequests.moc"
