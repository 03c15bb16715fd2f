// Signed requests to the evidence service: SM3 known answers, the canonical texts, bodies
// and signed headers for fixed values, refused field values, and what the stand-in service
// receives and refuses (wrong key, stale date, tampered body), with its faults.

#include <QtTest>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QUrl>

#include <json/value.h>

#include <ctime>
#include <thread>

#include "dialogs/protection/evidencerequests.h"
#include "installationfile.h"
#include "service/curleasyhandle.h"
#include "service/requestsigning.h"
#include "vrtauth.h"
#include "zelservicesprocess.h"

// QTest columns travel through QVariant, so QTest::addColumn and QFETCH need this type registered.
// The macro specializes a Qt template and has to stay at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(EvidenceRequestKind)

namespace {

// The literal Authorization values in signedHeadersForFixedValues_data() and
// emptySignedTextHasNoDigest() were worked out from this tag, this key and kFixedDate. Changing
// one of the three means computing those values again.
const EvidenceSigningSettings kFixedSigning{QStringLiteral("ZT-1"), QStringLiteral("Ab3dEf6hIj9k")};
const QString kFixedDate = QStringLiteral("Sat, 5 Dec 2026 09:07:03 GMT");
// SM3 of "hello".
const QString kHelloHash = QStringLiteral("becbbfaae6548b8bf0cfcad5a27183cd1be6093b1cceccc303d9c61d0a645268");

// Returns the first match. The "(missing)" text keeps an absent header apart from one sent with an
// empty value, a difference emptySignedTextHasNoDigest() depends on for Content-MD5.
QByteArray header(const EvidenceHeaders &headers, const char *name)
{
    for (const auto &h : headers)
        if (h.first == name)
            return h.second;
    return "(missing)";
}

// Bad JSON, an array and a literal "{}" all give an empty object, so a caller's isEmpty() check
// shows only that a real object with members was read.
QJsonObject parsedObject(const QByteArray &text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    return error.error == QJsonParseError::NoError && document.isObject() ? document.object() : QJsonObject();
}

} // namespace

// Known-answer tests call the building functions directly with fixed values. The wire tests send
// real requests to one service process, started in initTestCase() and shared by them all, then
// compare its log and replies with what the same functions produce. Because the process is shared,
// tests that count log entries or add faults rely on init() running before them.
class TstEvidenceRequests : public QObject
{
    Q_OBJECT

private:
    ZelServicesProcess m_services;
    // The tag and key the running service was deployed with. Requests meant to pass its signature
    // check are signed with these, not with kFixedSigning.
    EvidenceSigningSettings m_deployed;

    // With zero or several requests logged this returns an empty object, so the field comparisons
    // that follow fail instead of looking at the wrong request.
    QJsonObject onlyRequest() const
    {
        const QJsonArray log = m_services.requestLog();
        return log.size() == 1 ? log.first().toObject() : QJsonObject();
    }

    // Sends a request signed as the caller says; the parsed reply, null when none parsed.
    Json::Value sendSigned(const QByteArray &method, const QString &path, const QByteArray &signInput,
                           const EvidenceSigningSettings &signing, const QString &date, const QByteArray &body,
                           const QByteArray &dropHeader = QByteArray())
    {
        // The text to sign and the body to send are separate arguments, so a caller can sign one
        // thing and send another, as the tampered body row does.
        CurlEasyHandle handle;
        handle.setTimeoutSeconds(kEvidenceRequestTimeoutSeconds);
        // The full set is signed first and the unwanted header is skipped afterwards, so the
        // Authorization value stays the one made for the complete request. An empty dropHeader
        // matches no name and all the headers go out.
        for (const auto &h : evidenceSignedHeaders(signInput, signing, date))
            if (h.first != dropHeader)
                handle.appendHeader(h.first.constData(), (' ' + h.second).constData());
        const QByteArray url = (m_services.baseUrl() + path).toUtf8();
        QByteArray answer;
        // Anything but "POST" goes out as a GET, and body is then ignored.
        const CurlRequestResult result = method == "POST"
            ? handle.post(url.constData(), body.constData(), body.size(), &answer)
            : handle.get(url.constData(), &answer);
        Json::Value reply;
        // The HTTP status is not looked at here: a refusal that carries JSON is returned like any
        // other reply. Only a failed transfer or an unreadable answer gives null.
        if (result.curlCode != CURLE_OK || !parseEvidenceReply(answer, &reply))
            return Json::Value();
        return reply;
    }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() makes QtTest skip the remaining tests, so none of them runs
        // without a service.
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        QSettings deployment(m_services.deploymentPath(), QSettings::IniFormat);
        m_deployed.tag = deployment.value("evidence/tag").toString();
        m_deployed.key = deployment.value("evidence/key").toString();
        QVERIFY(m_deployed.isComplete());
        // The service's address is the installation's string; the deployment's web address
        // of the service (its pages) plays no part in the requests.
        deployment.setValue("web/evidence", "http://127.0.0.1:9");
        // QSettings may hold changes back until later; this writes the new value to the file
        // before the code under test reads its settings.
        deployment.sync();
        // Only its scheme, host and port make the base: a path and a closing slash written
        // into the installation are dropped, so every request goes to the service's own routes.
        const QString installed = m_services.baseUrl() + "/gateway/v2/";
        QVERIFY(setInstallationString("Server/DocAuthenticateServer", installed));
        // The installation string is kept whole, path included. The trimming happens in
        // evidenceServiceBase(), which the next check shows.
        QCOMPARE(vrt::auth::getStringInfo("Server/DocAuthenticateServer"), installed);
        QCOMPARE(evidenceServiceBase(), m_services.baseUrl());
        QCOMPARE(evidenceSigningSettings().key, m_deployed.key);
    }

    // QtTest calls this before each test function and again before each data row, so a fault added
    // for one row of transportFailures() is not left for the next, and log counts refer to the
    // current row alone.
    void init()
    {
        QVERIFY(m_services.resetControl());
    }

    void sm3KnownAnswers_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("digest");
        QTest::newRow("empty") << QByteArray()
                               << "1ab21d8355cfa17f8e61194831e81a8f22bec8c728fefb747ed035eb5082aa2b";
        QTest::newRow("abc") << QByteArray("abc")
                             << "66c7f0f462eeedd9d1f2d46bdc10e4e24167c4875cf2f7a2297da02b8f4ba8e0";
        // 4 x 16 = 64 bytes fill one SM3 block exactly, so the padding and length have to go into
        // a second block. The two shorter inputs fit in a single block with their padding.
        QTest::newRow("abcd x16") << QByteArray("abcd").repeated(16)
                                  << "debe9ff92275b8a138604889c18e5a4d6fdb70e5387e5765293dcba39c0c5732";
    }

    void sm3KnownAnswers()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, digest);
        QCOMPARE(sm3Hex(input), digest);
    }

    // The contentMd5 column is the MD5 of signedText, not of the body that would be sent. The
    // authorization column is the tag, a colon and a SHA-1 in hex, which also covers the key, the
    // content type and the date.
    void signedHeadersForFixedValues_data()
    {
        QTest::addColumn<EvidenceRequestKind>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QByteArray>("signedText");
        QTest::addColumn<QByteArray>("contentMd5");
        QTest::addColumn<QByteArray>("authorization");

        QTest::newRow("search GET signs its path")
            << EvidenceRequestKind::Search << "/bc/zel/file/search/ZA7Q" << QByteArray()
            << QByteArray("/bc/zel/file/search/ZA7Q") << QByteArray("1e615f6e1aadc4b53d385eb15783524e")
            << QByteArray("ZT-1:20660639b7fc19a0d19b121e58d565567bfcbc3f");
        QTest::newRow("exchange GET")
            << EvidenceRequestKind::ExchangeAuthNo << "/bc/zel/file/exchange/authno/10001/0" << QByteArray()
            << QByteArray("/bc/zel/file/exchange/authno/10001/0") << QByteArray("26d8c536f133583eb56b01ba426eca1e")
            << QByteArray("ZT-1:35e9ea63e0570d2b5952907b550c641894d776b0");
        // The input order is zelUserId, fileType, securityFileID, authNo; the signed text has the
        // names sorted, with fileHash taking its place between authNo and fileType. Every pair
        // ends in a semicolon, the last one too, and the path takes no part.
        QTest::newRow("authentication POST signs the sorted fields")
            << EvidenceRequestKind::AuthWithHash << "/bc/zel/file/auth/"
            << QByteArray(R"({"zelUserId":"10001","fileType":"zel","securityFileID":"doc-42","authNo":"ZA7Q"})")
            << ("authNo=ZA7Q;fileHash=" + kHelloHash.toLatin1() + ";fileType=zel;securityFileID=doc-42;zelUserId=10001;")
            << QByteArray("5d993d841add0fa3a4bcf902c3115d25")
            << QByteArray("ZT-1:579227a2d3a56189ab18b4955f884a8c73d73e4f");
    }

    void signedHeadersForFixedValues()
    {
        QFETCH(EvidenceRequestKind, kind);
        QFETCH(QString, path);
        QFETCH(QByteArray, fields);
        QFETCH(QByteArray, signedText);
        QFETCH(QByteArray, contentMd5);
        QFETCH(QByteArray, authorization);

        // The GET rows pass empty fields, which must be accepted as "no fields" and not refused.
        // The body text is not needed here, so its output pointer is null.
        QString signFields;
        QVERIFY(evidenceRequestFields(fields, &signFields, nullptr));
        // The hash is handed over for all the kinds, but the GET rows expect the bare path back,
        // so it must show up only in the authentication text.
        const QByteArray text = evidenceSignedText(kind, path, signFields, sm3Hex("hello"));
        QCOMPARE(text, signedText);
        const EvidenceHeaders headers = evidenceSignedHeaders(text, kFixedSigning, kFixedDate);
        QList<QByteArray> names;
        for (const auto &h : headers)
            names.append(h.first);
        // Pins the order and the exact set of headers. The lookups below go by name and would not
        // notice an extra header or a changed order.
        QCOMPARE(names, QList<QByteArray>({"Content-MD5", "Content-Type", "Date", "Authorization", "Origin"}));
        QCOMPARE(header(headers, "Content-MD5"), contentMd5);
        QCOMPARE(header(headers, "Content-Type"), QByteArray("application/json"));
        QCOMPARE(header(headers, "Date"), kFixedDate.toUtf8());
        QCOMPARE(header(headers, "Authorization"), authorization);
        QCOMPARE(header(headers, "Origin"), QByteArray("pc"));
    }

    void emptySignedTextHasNoDigest()
    {
        // With no fields, the PostFields kind has nothing to sign. The header must still be there
        // with an empty value, which the header() lookup below tells apart from a missing one.
        QCOMPARE(evidenceSignedText(EvidenceRequestKind::PostFields, QString(), QString(), QString()), QByteArray());
        const EvidenceHeaders headers = evidenceSignedHeaders(QByteArray(), kFixedSigning, kFixedDate);
        QCOMPARE(header(headers, "Content-MD5"), QByteArray());
        // The signature still covers the (empty) digest, the type and the date.
        QCOMPARE(header(headers, "Authorization"),
                 "ZT-1:" + QCryptographicHash::hash("Ab3dEf6hIj9kapplication/json" + kFixedDate.toUtf8(),
                                                     QCryptographicHash::Sha1).toHex());
        // The cast forces in the value 9 as a kind. Even with a path at hand, the result has to be
        // empty and not fall back to signing that path.
        QVERIFY(evidenceSignedText(static_cast<EvidenceRequestKind>(9), "/x", QString(), QString()).isEmpty());
    }

    void fieldsAndBody_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QString>("signFields");
        QTest::addColumn<QByteArray>("body");

        // The members come out as securityFileID, zelUserId, authNo, fileType, whatever order they
        // arrive in. This is not the sorted order of the signed text, which evidenceSignedText()
        // makes for itself.
        QTest::newRow("all four, fixed order")
            << QByteArray(R"({"fileType":"zel","authNo":"A1","zelUserId":"7","securityFileID":"g"})")
            << "securityFileID=g;zelUserId=7;authNo=A1;fileType=zel;"
            << QByteArray(R"({"fileHash":"H","securityFileID":"g","zelUserId":"7","authNo":"A1","fileType":"zel"})");
        QTest::newRow("empty file type left out")
            << QByteArray(R"({"securityFileID":"g","fileType":""})") << "securityFileID=g;"
            << QByteArray(R"({"fileHash":"H","securityFileID":"g"})");
        // Only string values are taken: 10001 without quotes drops out of both the signed fields
        // and the body, and the call still succeeds.
        QTest::newRow("a number takes no part")
            << QByteArray(R"({"zelUserId":10001,"authNo":"A1"})") << "authNo=A1;"
            << QByteArray(R"({"fileHash":"H","authNo":"A1"})");
        QTest::newRow("unknown members ignored, archived id kept")
            << QByteArray(R"({"other":"x","archivedFileID":"F9"})") << "archivedFileID=F9;"
            << QByteArray(R"({"fileHash":"H","archivedFileID":"F9"})");
        QTest::newRow("quote and backslash escaped")
            << QByteArray("{\"fileType\":\"z\\\"l\\\\\"}") << "fileType=z\"l\\;"
            << QByteArray("{\"fileHash\":\"H\",\"fileType\":\"z\\\"l\\\\\"}");
        // "%" cannot change the signed text: it is kept as it stands.
        QTest::newRow("percent sign kept")
            << QByteArray(R"({"securityFileID":"g%3B","fileType":"50%"})") << "securityFileID=g%3B;fileType=50%;"
            << QByteArray(R"({"fileHash":"H","securityFileID":"g%3B","fileType":"50%"})");
        // Unreadable input is treated as having no fields, not as an error: the call returns true
        // and the body holds the hash alone. The array in the next row goes the same way.
        QTest::newRow("not JSON") << QByteArray("{securityFileID") << QString()
                                  << QByteArray(R"({"fileHash":"H"})");
        QTest::newRow("an array") << QByteArray(R"(["securityFileID"])") << QString()
                                  << QByteArray(R"({"fileHash":"H"})");
    }

    void fieldsAndBody()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QString, signFields);
        QFETCH(QByteArray, body);

        // Starting from "stale" shows that both outputs are overwritten even when there are no
        // fields to write.
        QString sign = "stale";
        QString json = "stale";
        QVERIFY(evidenceRequestFields(fields, &sign, &json));
        QCOMPARE(sign, signFields);
        const QByteArray written = evidenceRequestBody(EvidenceRequestKind::AuthWithHash, "H", json);
        QCOMPARE(written, body);
        QVERIFY(!parsedObject(written).isEmpty());
        // PostFields puts the same members in braces but leaves the hash out, and gives "{}" when
        // there are none.
        QCOMPARE(evidenceRequestBody(EvidenceRequestKind::PostFields, "H", json),
                 json.isEmpty() ? QByteArray("{}") : "{" + json.toUtf8() + "}");
    }

    void separatorsInValuesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("fields");
        // Signed fields are joined as name=value; so a value holding either separator could be
        // read as a different set of fields: fileType "zel;exe" would put a stray "exe" entry into
        // the text.
        QTest::newRow(";") << QByteArray(R"({"fileType":"zel;exe"})");
        QTest::newRow("=") << QByteArray(R"({"authNo":"A=1"})");
    }

    void separatorsInValuesAreRefused()
    {
        QFETCH(QByteArray, fields);
        QString sign = "stale";
        QString json = "stale";
        // One bad value refuses the whole set, and both outputs are cleared so that no half-built
        // text can be signed or sent.
        QVERIFY(!evidenceRequestFields(fields, &sign, &json));
        QVERIFY(sign.isEmpty());
        QVERIFY(json.isEmpty());

        // Nothing reaches the service.
        const QByteArray data("hello");
        // The reply starts as 7, not null, so the null check below proves that the refused call
        // reset it.
        Json::Value reply(7);
        QVERIFY(!requestAuthEvidence("/bc/zel/file/auth/", &data, QString::fromUtf8(fields), &reply));
        QVERIFY(reply.isNull());
        QCOMPARE(m_services.requestLog().size(), 0);
    }

    // A value with "%" is sent and signed; the service checks the signature and refuses only
    // the auth number it never issued.
    void percentSignIsSentSigned()
    {
        const QByteArray data("hello");
        Json::Value reply;
        // True means that a JSON reply arrived, not that the service accepted the evidence.
        QVERIFY(requestAuthEvidence("/bc/zel/file/auth/", &data,
                                    R"({"securityFileID":"g%3B","zelUserId":"10001","authNo":"ZA9","fileType":"zel"})",
                                    &reply));
        const QJsonObject request = onlyRequest();
        QCOMPARE(QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object().value("securityFileID").toString(),
                 QString("g%3B"));
        // These two checks rule out only a signature refusal, by HTTP status and by reply code.
        // The actual reason given for the unknown auth number is left open.
        QVERIFY2(request.value("status").toInt() != 401, qPrintable(request.value("body").toString()));
        QVERIFY(reply["code"].asInt() != 4010);
    }

    void dateIsUtcWithEnglishNames()
    {
        // A local zone far from UTC must not leak into the header.
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Asia/Shanghai");
        // The C library picks up a changed TZ only after tzset(), which is why it is called again
        // once the variable is put back.
        tzset();
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        const QString text = evidenceDateText();
        const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);
        // The zone is put back before the first check, because a failing QVERIFY returns from the
        // function at once and would leave the rest of the run in the other zone.
        qputenv("TZ", zone);
        tzset();

        const QRegularExpression shape("^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), [1-9][0-9]? "
                                       "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [0-9]{4} "
                                       "[0-9]{2}:[0-9]{2}:[0-9]{2} GMT$");
        QVERIFY2(shape.match(text).hasMatch(), qPrintable(text));
        QLocale english(QLocale::English);
        // The format has no zone part, so the last four characters, " GMT", are cut off. The
        // result is then local time; setTimeSpec() relabels the same clock digits as UTC without
        // shifting them.
        QDateTime parsed = english.toDateTime(text.chopped(4), "ddd, d MMM yyyy hh:mm:ss");
        parsed.setTimeSpec(Qt::UTC);
        // The text has whole seconds only: 12:00:05.900 is written as 12:00:05 and would seem to
        // lie before the start. The margins absorb this rounding.
        QVERIFY2(parsed >= before.addSecs(-1) && parsed <= after, qPrintable(text));
        QCOMPARE(rfc1123Date(QDateTime(QDate(2026, 12, 5), QTime(9, 7, 3), Qt::UTC)), kFixedDate);
        QCOMPARE(rfc1123Date(QDateTime(QDate(2027, 2, 1), QTime(0, 0, 9), Qt::UTC)),
                 QString("Mon, 1 Feb 2027 00:00:09 GMT"));
    }

    // The id goes percent-encoded in the address and is signed as it is.
    void searchRequestOnTheWire_data()
    {
        // Each id holds a character that percent-encoding changes. "ZA/7" is sent as ZA%2F7, so it
        // stays one path segment, while the text signed ends in ZA/7.
        QTest::addColumn<QString>("id");
        QTest::newRow("space") << "ZA 7";
        QTest::newRow("slash") << "ZA/7";
        QTest::newRow("plus") << "ZA+7";
        QTest::newRow("equals") << "ZA=7";
    }

    void searchRequestOnTheWire()
    {
        QFETCH(QString, id);
        const QString sent = "/bc/zel/file/search/" + QString::fromLatin1(QUrl::toPercentEncoding(id));
        const QByteArray signedPath = ("/bc/zel/file/search/" + id).toUtf8();
        Json::Value reply;
        // The service answers an unknown id with its own refusal: the transfer counts.
        QVERIFY(requestSearchEvidence(sent, &reply));
        QCOMPARE(reply["code"].asInt(), 4004);

        const QJsonObject request = onlyRequest();
        QCOMPARE(request.value("method").toString(), QString("GET"));
        QCOMPARE(request.value("target").toString(), sent);
        const QJsonObject headers = request.value("headers").toObject();
        // The moment of sending is not known to the test, so the date is read back from the logged
        // request and the expected signature is computed again with it.
        const QString date = headers.value("Date").toString();
        const QByteArray md5 = QCryptographicHash::hash(signedPath, QCryptographicHash::Md5).toHex();
        QCOMPARE(headers.value("Content-MD5").toString().toLatin1(), md5);
        QCOMPARE(headers.value("Content-Type").toString(), QString("application/json"));
        QCOMPARE(headers.value("Origin").toString(), QString("pc"));
        QCOMPARE(headers.value("Authorization").toString().toLatin1(),
                 header(evidenceSignedHeaders(signedPath, m_deployed, date), "Authorization"));
        QVERIFY(!headers.value("X-ZEL-Client-Version").toString().isEmpty());
        // The signature passed: a bad one is answered with 4010.
        QCOMPARE(request.value("status").toInt(), 404);
    }

    // Tests read what the service registered past its log and its faults.
    void registrationReadPastTheLog()
    {
        Json::Value reply;
        // The auth number has to be issued first; the service refuses one it never issued, as the
        // "POST valid" row of serviceRefusesBadSignatures_data() shows.
        QVERIFY(requestExchangeAuthNo("/bc/zel/file/exchange/authno/10001/0", &reply));
        const QString authNo = QString::fromStdString(reply["data"]["authNo"].asString());
        QVERIFY(!authNo.isEmpty());
        // An issued number has no evidence behind it until the authentication request goes
        // through.
        QVERIFY(m_services.registeredEvidence(authNo).isEmpty());
        const QByteArray data("hello");
        const QString fields = QStringLiteral(R"({"securityFileID":"g1","zelUserId":"10001","authNo":"%1","fileType":"zel"})").arg(authNo);
        QVERIFY(requestAuthEvidence("/bc/zel/file/auth/", &data, fields, &reply));
        QCOMPARE(reply["code"].asInt(), 2000);
        // From here the service's control paths answer 500, yet registeredEvidence() must still
        // return the record, so it cannot depend on them.
        QVERIFY(m_services.addFault(QJsonObject{{"path", "/__control/*"}, {"status", 500}, {"count", -1}}));
        const QJsonObject registered = m_services.registeredEvidence(authNo);
        QCOMPARE(registered.value("fileHash").toString(), kHelloHash);
        QCOMPARE(registered.value("securityFileID").toString(), QString("g1"));
        // Going through QVariant accepts the id whether it was stored as a number or as a string.
        QCOMPARE(registered.value("zelUserId").toVariant().toString(), QString("10001"));
        QCOMPARE(registered.value("fileType").toString(), QString("zel"));
        // Just the exchange and the authentication are counted; reading the registered evidence
        // twice has added nothing to the log.
        QCOMPARE(m_services.requestLog().size(), 2);
    }

    // An empty key means the deployed one, and dateOffset is in seconds from now. "userNotFound"
    // and "authNoNotIssued" are refusals that come after the signature check, so in these rows
    // they stand for a signature that passed.
    void serviceRefusesBadSignatures_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("dateOffset");
        QTest::addColumn<bool>("tamperBody");
        QTest::addColumn<QByteArray>("dropHeader");
        QTest::addColumn<QString>("msg");

        QTest::newRow("GET valid") << QByteArray("GET") << QString() << 0 << false << QByteArray() << "userNotFound";
        QTest::newRow("GET wrong key") << QByteArray("GET") << "Zz9yXx8wVv7u" << 0 << false << QByteArray()
                                       << "badSignature";
        QTest::newRow("GET stale date") << QByteArray("GET") << QString() << -16 * 60 << false << QByteArray()
                                        << "staleDate";
        QTest::newRow("GET date from the future") << QByteArray("GET") << QString() << 16 * 60 << false
                                                  << QByteArray() << "staleDate";
        // 14 minutes (840 s) still passes while 16 minutes (960 s) is stale, so the two rows
        // bracket the service's limit without fixing its exact value.
        QTest::newRow("GET 14 minutes off") << QByteArray("GET") << QString() << -14 * 60 << false << QByteArray()
                                            << "userNotFound";
        QTest::newRow("GET without origin") << QByteArray("GET") << QString() << 0 << false << QByteArray("Origin")
                                            << "missingSignature";
        QTest::newRow("POST valid") << QByteArray("POST") << QString() << 0 << false << QByteArray()
                                    << "authNoNotIssued";
        QTest::newRow("POST wrong key") << QByteArray("POST") << "Zz9yXx8wVv7u" << 0 << false << QByteArray()
                                        << "badSignature";
        QTest::newRow("POST tampered body") << QByteArray("POST") << QString() << 0 << true << QByteArray()
                                            << "contentMd5Mismatch";
        QTest::newRow("POST stale date") << QByteArray("POST") << QString() << -3600 << false << QByteArray()
                                         << "staleDate";
    }

    void serviceRefusesBadSignatures()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, key);
        QFETCH(int, dateOffset);
        QFETCH(bool, tamperBody);
        QFETCH(QByteArray, dropHeader);
        QFETCH(QString, msg);

        EvidenceSigningSettings signing = m_deployed;
        if (!key.isEmpty())
            signing.key = key;
        // The shifted date is itself signed, so in the stale rows the signature matches and the
        // age of the date is the only thing wrong.
        const QString date = rfc1123Date(QDateTime::currentDateTimeUtc().addSecs(dateOffset));
        Json::Value reply;
        if (method == "GET") {
            // An account the service does not know: a valid signature gets that far.
            const QString path = "/bc/zel/file/exchange/authno/99999/0";
            reply = sendSigned(method, path, path.toUtf8(), signing, date, QByteArray(), dropHeader);
        } else {
            QString signFields;
            QString jsonFields;
            QVERIFY(evidenceRequestFields(R"({"securityFileID":"g1","zelUserId":"10001","authNo":"ZAnever","fileType":"zel"})",
                                          &signFields, &jsonFields));
            const QString hash = sm3Hex("hello");
            // The path is left empty because this kind signs its fields and not its address.
            const QByteArray signedText = evidenceSignedText(EvidenceRequestKind::AuthWithHash, QString(), signFields, hash);
            QByteArray body = evidenceRequestBody(EvidenceRequestKind::AuthWithHash, hash, jsonFields);
            // The change comes after the signed text is made, so headers and body no longer agree.
            // The quotes in the pattern limit it to the whole value "zel"; the name zelUserId is
            // not touched.
            if (tamperBody)
                body.replace("\"zel\"", "\"exe\"");
            reply = sendSigned(method, "/bc/zel/file/auth/", signedText, signing, date, body, dropHeader);
        }
        // A null reply reads as an empty message here, so a failed transfer shows up as a mismatch
        // and not as an exception.
        QCOMPARE(QString::fromStdString(reply["msg"].asString()), msg);
        // Both sides are booleans: code 4010 must come with every signature refusal and must not
        // come with the two later ones.
        QCOMPARE(reply["code"].asInt() == 4010, msg != "userNotFound" && msg != "authNoNotIssued");
    }

    void transportFailures_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<int>("code");

        QTest::newRow("connection dropped") << QJsonObject{{"drop", true}} << false << 0;
        QTest::newRow("body not JSON") << QJsonObject{{"body", "malformed"}} << false << 0;
        QTest::newRow("empty body") << QJsonObject{{"body", "empty"}} << false << 0;
        QTest::newRow("body nested 1,500 deep") << QJsonObject{{"body", "deep"}} << false << 0;
        // An HTTP error with a readable JSON body still counts as delivered, and the caller finds
        // the failure in the reply's code. The rows above have no usable reply, so their code
        // column is not read.
        QTest::newRow("status 500 with JSON") << QJsonObject{{"status", 500}} << true << 500;
    }

    void transportFailures()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(bool, delivered);
        QFETCH(int, code);

        // The fault is tied to the same path that the request below uses.
        fault.insert("path", "/bc/zel/file/search/ZA1");
        QVERIFY(m_services.addFault(fault));
        Json::Value reply(7);
        QCOMPARE(requestSearchEvidence("/bc/zel/file/search/ZA1", &reply), delivered);
        if (delivered)
            QCOMPARE(reply["code"].asInt(), code);
        else
            QVERIFY(reply.isNull());
    }

    void unknownKindSendsNothing()
    {
        Json::Value reply;
        // The path is one that other tests send successfully, so the kind, 5 here and -1 next, is
        // the only ground for refusing. Both calls must stop before anything is sent.
        QVERIFY(!requestDocAuthenticateServer(QByteArray(), &reply, "/bc/zel/file/search/ZA1", 5, nullptr));
        QVERIFY(!requestDocAuthenticateServer(QByteArray(), &reply, "/bc/zel/file/search/ZA1", -1, nullptr));
        QCOMPARE(m_services.requestLog().size(), 0);
    }

    void slowServiceTimesOut()
    {
        // Off the GUI thread too, where the transport alone would wait for hours.
        QVERIFY(m_services.addFault(QJsonObject{{"path", "/bc/zel/file/search/ZA1"}, {"delay_ms", 30000}}));
        QElapsedTimer timer;
        timer.start();
        // Starts as true so that the check below passes only if the worker really stored a
        // failure. Capturing it by reference is fine because join() comes before the variable goes
        // out of scope.
        bool delivered = true;
        std::thread worker([&delivered] {
            Json::Value reply;
            delivered = requestSearchEvidence("/bc/zel/file/search/ZA1", &reply);
        });
        worker.join();
        QVERIFY(!delivered);
        QVERIFY2(timer.elapsed() < (kEvidenceRequestTimeoutSeconds + 5) * 1000, qPrintable(QString::number(timer.elapsed())));
    }

    // A lowered limit ends an unanswered request at that limit; 0 gives the default back.
    void loweredTimeout()
    {
        setEvidenceRequestTimeoutSeconds(1);
        // A failing check returns early; without this guard the one-second limit would carry over
        // into later requests.
        auto restore = qScopeGuard([] { setEvidenceRequestTimeoutSeconds(0); });
        QVERIFY(m_services.addFault(QJsonObject{{"path", "/bc/zel/file/search/ZA1"}, {"delay_ms", 8000}}));
        QElapsedTimer timer;
        timer.start();
        Json::Value reply;
        QVERIFY(!requestSearchEvidence("/bc/zel/file/search/ZA1", &reply));
        // The bound lies between the 1 s limit and the 8 s delay: waiting for the answer would
        // exceed it, while a slow machine still has room.
        QVERIFY2(timer.elapsed() < 4000, qPrintable(QString::number(timer.elapsed())));
        // Reset here as well, so the default can be checked before the guard runs. Setting 0 a
        // second time changes nothing.
        setEvidenceRequestTimeoutSeconds(0);
        QCOMPARE(evidenceRequestTimeoutSeconds(), kEvidenceRequestTimeoutSeconds);
    }
};

// Provides a main() with a QCoreApplication, so no display is needed. The .moc include has to
// follow because a class with Q_OBJECT is defined in this source file itself.
QTEST_GUILESS_MAIN(TstEvidenceRequests)
#include "tst_evidencerequests.moc"
