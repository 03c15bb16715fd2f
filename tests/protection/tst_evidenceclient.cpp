// The evidence client: its table of records, how it judges the service's answers, and the
// whole road against the stand-in service: exchange an auth number, register a protected
// document, find the same DNA again, see an edit as tampering, and never call a document
// authenticated when the service could not confirm it. The status-bar label shows each state.

#include <QtTest>

#include <QJsonDocument>
#include <QJsonObject>

#include <json/value.h>

#include <ctime>

#include "core/vstatusauthenticatelabelcommand.h"
#include "dialogs/protection/evidencereplies.h"
#include "dialogs/protection/evidencerequests.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "modalanswerer.h"
#include "tlvtesting.h"
#include "valueforms.h"
#include "vcommands.h"
#include "vhostcore.h"
#include "vdocumentdata.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vrtrecords.h"
#include "vxmainwindow.h"
#include "zelservicesprocess.h"

namespace {

// Aborts the whole run on unreadable text, because that is a mistake in the test data and not a
// result. QVERIFY is no choice here: it returns without a value, which a function returning
// Json::Value cannot do.
Json::Value jsonOf(const QByteArray &text)
{
    Json::Value value;
    if (!parseEvidenceReply(text, &value))
        qFatal("test reply is not JSON: %s", text.constData());
    return value;
}

// Gives the text whose SM3 digest is the document's DNA. A failed call returns an empty string, so
// callers cannot tell it from a document with empty data.
QString evidenceDataOf(VHostDocument *doc)
{
    BSTR text = nullptr;
    if (FAILED(doc->comDocument()->securityDocument()->evidenceData(&text)))
        return QString();
    const QString data = tlv::fromBstr(text);
    SysFreeString(text);
    return data;
}

// The caller's part ("7", id) of the module's usage records, oldest first.
QList<QStringList> evidenceUsage()
{
    QList<QStringList> out;
    for (const QJsonObject &record : vrt::records::read(QStringLiteral("pelmstat"))) {
        // The fields are one string joined by #@+#. A record a#@+#b#@+#c#@+#d#@+#7#@+#20 splits
        // into six parts, passes because part 4 is 7, and adds {"7", "20"} to the result. The size
        // is tested first because at(4) on a shorter list is out of range.
        const QStringList fields = record.value(QStringLiteral("fields")).toString().split(QStringLiteral("#@+#"));
        if (record.value(QStringLiteral("key")).toString() == QLatin1String("D1S1E2") && fields.size() > 4
            && fields.at(4) == QLatin1String("7"))
            out.append(fields.mid(4));
    }
    return out;
}

} // namespace

// The judging tests feed reply texts straight to the reply functions, while the others send real
// requests to a local service process and then read its log, the client's table and the status-bar
// label. Service, core and window live for the whole run; init resets the service and the core and
// signs the user in again before each test. The evidence table is a singleton that survives
// between tests, so checks on it compare with a snapshot or use ids of their own.
class TstEvidenceClient : public QObject
{
    Q_OBJECT

private:
    ZelServicesProcess m_services;
    QTemporaryDir m_dir;
    // Has no parent; created by initTestCase and deleted by cleanupTestCase.
    VxMainWindow *m_window = nullptr;

    VHostCore *core() { return VHostCore::instance(); }
    VxEvidenceDocInstance *evidence() { return VxEvidenceDocInstance::instance(); }

    // The content is set before the save so that the protected file holds it. A failed save
    // returns nullptr and leaves the active document as it was. Success makes the document active,
    // which registration depends on, since authEvidenceDoc takes no document.
    VHostDocument *protectedDocument(const QString &name, const QString &content)
    {
        VHostDocument *doc = core()->newDocument(m_dir.filePath(name));
        doc->setContent(content);
        if (FAILED(core()->saveAs(doc, m_dir.filePath(name), core()->protectionFormatCode())))
            return nullptr;
        core()->setActiveDocument(doc);
        return doc;
    }

    // Exchanges an auth number, registers the document under it and stamps it with a save.
    QString authenticate(VHostDocument *doc)
    {
        QString authNo;
        // The number is checked as well as the result, because a reply without a number still
        // counts as a successful exchange.
        if (evidence()->exchangeAuthNo(&authNo) != EvidenceSucceeded || authNo.isEmpty())
            return QString();
        if (evidence()->authEvidenceDoc(authNo, evidenceDataOf(doc).toUtf8()) != EvidenceSucceeded)
            return QString();
        IVSecurityDocument *security = doc->comDocument()->securityDocument();
        BSTR number = tlv::allocBstr(authNo);
        // The number is set for the duration of one save, which stamps it into the document as its
        // evidence id.
        security->setAuthNo(number);
        SysFreeString(number);
        // Kept in a variable so that the number is cleared below even when the save failed;
        // otherwise a later save could stamp it again.
        const bool saved = SUCCEEDED(core()->save(doc));
        security->setAuthNo(nullptr);
        // The id read back from the document has to be the exchanged number; a save that succeeds
        // without stamping counts as a failure.
        return saved && evidenceIdOfDocument(doc->comDocument()) == authNo ? authNo : QString();
    }

    // Tests compare exact counts of these entries, so they depend on resetControl in init leaving
    // no request of an earlier test in the log.
    QList<QJsonObject> loggedRequests(const QString &pathPrefix) const
    {
        QList<QJsonObject> out;
        for (const QJsonValue &entry : m_services.requestLog())
            if (entry.toObject().value("path").toString().startsWith(pathPrefix))
                out.append(entry.toObject());
        return out;
    }

    // Null when the command is missing or of another class. initTestCase verifies it once, so the
    // tests use it unchecked.
    VStatusAuthenticateLabelCommand *label() const
    {
        return qobject_cast<VStatusAuthenticateLabelCommand *>(
            m_window->commands()->command(QStringLiteral("StatusAuthenticateLabelCommand")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName("zel");
        // Started before the core and the window exist, so no request of theirs can go out before
        // the service listens.
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        VxApplication::instance()->initCore();
        m_window = new VxMainWindow;
        m_window->show();
        QVERIFY(label());
    }

    void cleanupTestCase()
    {
        delete m_window;
    }

    void init()
    {
        QVERIFY(m_services.resetControl());
        core()->reset();
        // Must follow the reset. The id 10001 signed in here is the one that the tests look for in
        // request paths and bodies.
        core()->signIn("10001", "Alice Marsh", "alice.owner@corvane.test", "5001");
    }

    void table()
    {
        VxEvidenceDocInstance *e = evidence();
        // The table may already hold ids from elsewhere, so the test compares with this list and
        // not with an empty one.
        const QStringList before = e->evidenceIds();
        QCOMPARE(e->evidenceState(QString()), int(EvidenceNone));
        QCOMPARE(e->evidenceInfo(QString()), VxEvidenceDocInfo());
        // Writing under an empty id has to be ignored by both setters; the list of ids shows it.
        e->setEvidenceState(QString(), EvidenceTampered);
        e->setEvidenceInfo(QString(), VxEvidenceDocInfo{"t", "h", "u", 1, true});
        QCOMPARE(e->evidenceIds(), before);

        QCOMPARE(e->evidenceState("T-unknown"), int(EvidenceNone));
        // Merely asking for the state of an unknown id enters it in the table, so evidenceState is
        // not a pure read. That is why T-unknown has to be removed at the end.
        QVERIFY(e->evidenceIds().contains("T-unknown"));
        QCOMPARE(e->evidenceInfo("T-unknown"), VxEvidenceDocInfo());

        // Setting a state creates the entry when there is none.
        e->setEvidenceState("T-new", EvidenceAuthenticating);
        QCOMPARE(e->evidenceInfo("T-new").state, int(EvidenceAuthenticating));
        const VxEvidenceDocInfo full{"2026-12-05 09:07", QString(64, 'a'), "10001", EvidenceAuthenticated, true};
        e->setEvidenceInfo("T-new", full);
        QCOMPARE(e->evidenceInfo("T-new"), full);
        // Changing the state must leave the other fields alone: the hash set through full is still
        // there.
        e->setEvidenceState("T-new", EvidenceTampered);
        QCOMPARE(e->evidenceInfo("T-new").fileHash, full.fileHash);
        QCOMPARE(e->evidenceState("T-new"), int(EvidenceTampered));
        e->removeEvidence("T-new");
        e->removeEvidence("T-unknown");
        QCOMPARE(e->evidenceIds(), before);
    }

    // One reply is judged by three functions, with 1 for succeeded and 0 for refused. authNo is
    // the number after the exchange: "kept" means that the caller's variable was not touched.
    // Registration needs just the code, while exchange and search also need data to be an object,
    // hence rows such as 0, kept, 1, 0.
    void judgedReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("exchange");
        QTest::addColumn<QString>("authNo");
        QTest::addColumn<int>("auth");
        QTest::addColumn<int>("search");

        QTest::newRow("success") << QByteArray(R"({"code":2000,"data":{"authNo":"ZA1","fileHash":"ab"}})") << 1
                                 << "ZA1" << 1 << 1;
        // The parser has to accept both comment styles inside a reply.
        QTest::newRow("with comments") << QByteArray("/* note */ {\"code\":2000, // kept\n \"data\":{\"authNo\":\"ZA2\"}}")
                                       << 1 << "ZA2" << 1 << 1;
        QTest::newRow("data null") << QByteArray(R"({"code":2000,"data":null})") << 0 << "kept" << 1 << 0;
        QTest::newRow("data missing") << QByteArray(R"({"code":2000})") << 0 << "kept" << 1 << 0;
        // An exchange without a usable number succeeds and empties the caller's variable. The
        // caller has to test for the empty number itself, as authenticate does.
        QTest::newRow("no auth number") << QByteArray(R"({"code":2000,"data":{}})") << 1 << "" << 1 << 1;
        QTest::newRow("auth number not text") << QByteArray(R"({"code":2000,"data":{"authNo":77}})") << 1 << ""
                                              << 1 << 1;
        // Accepted for registration alone; exchange and search insist on 2000.
        QTest::newRow("2001") << QByteArray(R"({"code":2001,"data":{}})") << 0 << "kept" << 1 << 0;
        // This row and the next three hold the code to an integer as written: "2000", 2000.5,
        // 2000.0 and 2e3 are refused by all three functions, though two of them equal 2000.
        QTest::newRow("code as text") << QByteArray(R"({"code":"2000","data":{}})") << 0 << "kept" << 0 << 0;
        QTest::newRow("code with fraction") << QByteArray(R"({"code":2000.5,"data":{}})") << 0 << "kept" << 0 << 0;
        QTest::newRow("code written as real") << QByteArray(R"({"code":2000.0,"data":{}})") << 0 << "kept" << 0
                                              << 0;
        QTest::newRow("code with exponent") << QByteArray(R"({"code":2e3,"data":{}})") << 0 << "kept" << 0 << 0;
        QTest::newRow("refusal") << QByteArray(R"({"code":4004,"msg":"evidenceNotFound","data":null})") << 0
                                 << "kept" << 0 << 0;
        QTest::newRow("data an array") << QByteArray(R"({"code":2000,"data":[1]})") << 0 << "kept" << 1 << 0;
        // Parses as JSON, since jsonOf would abort otherwise, so the refusal has to come from the
        // reply functions and they must not look up a member in an array.
        QTest::newRow("top level an array") << QByteArray(R"([{"code":2000}])") << 0 << "kept" << 0 << 0;
        // The largest unsigned 64-bit number: converting it to int would overflow, so it has to be
        // refused without a conversion.
        QTest::newRow("huge code") << QByteArray(R"({"code":18446744073709551615,"data":{}})") << 0 << "kept"
                                   << 0 << 0;
    }

    void judgedReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, exchange);
        QFETCH(QString, authNo);
        QFETCH(int, auth);
        QFETCH(int, search);

        const Json::Value value = jsonOf(reply);
        QString number = "kept";
        QCOMPARE(exchangeAuthNoReply(value, &number), exchange);
        QCOMPARE(number, authNo);
        QCOMPARE(authEvidenceReply(value), auth);
        // Filled with marks so that each field shows whether it was written. State and flag must
        // survive even a successful search, because the judgement of the document is not part of
        // the reply; a refused search must leave the whole record alone.
        VxEvidenceDocInfo info{"kept", "kept", "kept", EvidenceTampered, true};
        QCOMPARE(searchEvidenceReply(value, &info), search);
        QCOMPARE(info.state, int(EvidenceTampered));
        QVERIFY(info.flag);
        if (search == 0)
            QCOMPARE(info, (VxEvidenceDocInfo{"kept", "kept", "kept", EvidenceTampered, true}));
    }

    // The time arrives in milliseconds since 1970 and comes out as local time to the minute, so
    // each row names its zone. Members that are missing or of the wrong type become 0 or an empty
    // text and do not fail the reply.
    void searchReplyFields_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("authTime");
        QTest::addColumn<QString>("fileHash");
        QTest::addColumn<QString>("zelUserId");

        QTest::newRow("epoch in UTC") << QByteArray(R"({"authTime":0,"fileHash":"ab","zelUserId":12345})")
                                      << QByteArray("UTC") << "1970-01-01 00:00" << "ab" << "12345";
        // The same 0 as in the row above reads 08:00, because this zone is eight hours ahead of
        // UTC.
        QTest::newRow("epoch in UTC+8") << QByteArray(R"({"authTime":0,"zelUserId":12345})")
                                        << QByteArray("Asia/Shanghai") << "1970-01-01 08:00" << "" << "12345";
        // 1796461623999.9 loses its .9 and is 09:07:03.999 on that day, shown as 09:07. The user
        // id 10001.7 becomes 10001, cut and not rounded to 10002. The hash is a number here, so it
        // stays empty.
        QTest::newRow("fraction dropped")
            << QByteArray(R"({"authTime":1796461623999.9,"zelUserId":10001.7,"fileHash":5})") << QByteArray("UTC")
            << "2026-12-05 09:07" << "" << "10001";
        QTest::newRow("members missing") << QByteArray("{}") << QByteArray("UTC") << "1970-01-01 00:00" << ""
                                         << "0";
        QTest::newRow("numbers as text") << QByteArray(R"({"authTime":"5","zelUserId":"10001"})")
                                         << QByteArray("UTC") << "1970-01-01 00:00" << "" << "0";
        // Neither value fits a 64-bit integer; both have to fall back to 0 instead of an undefined
        // conversion.
        QTest::newRow("out of range") << QByteArray(R"({"authTime":1e300,"zelUserId":-1e300})") << QByteArray("UTC")
                                      << "1970-01-01 00:00" << "" << "0";
    }

    void searchReplyFields()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, zone);
        QFETCH(QString, authTime);
        QFETCH(QString, fileHash);
        QFETCH(QString, zelUserId);

        const QByteArray saved = qgetenv("TZ");
        qputenv("TZ", zone);
        // Makes the C library read the changed TZ; without it the old zone could stay in use.
        tzset();
        VxEvidenceDocInfo info;
        const int result = searchEvidenceReply(jsonOf(R"({"code":2000,"data":)" + data + "}"), &info);
        // The zone belongs to the whole process and a failing QCOMPARE returns at once, so it is
        // put back before the first comparison.
        qputenv("TZ", saved);
        tzset();
        QCOMPARE(result, int(EvidenceSucceeded));
        QCOMPARE(info.authTime, authTime);
        QCOMPARE(info.fileHash, fileHash);
        QCOMPARE(info.zelUserId, zelUserId);
    }

    // Each number of a search reply in every form: the code passes only as the integer 2000,
    // the time and the author are what was read, the author's id digit for digit.
    void searchReplyValueForms_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("authTime");
        QTest::addColumn<QString>("zelUserId");

        const QString epoch = QStringLiteral("1970-01-01 00:00");
        // Expected values by position in valueforms::all(), as in users below; a form added there
        // needs an entry in both lists. The second entry belongs to -1: one millisecond before
        // 1970 falls into the last minute of 1969. The empty texts stand for times too large to be
        // written as a date.
        const QStringList times = {epoch, "1969-12-31 23:59", epoch, "", "", epoch, epoch, epoch, epoch, epoch,
                                   epoch, epoch, epoch, epoch, epoch, epoch, epoch};
        // 9007199254740993 is 2^53 + 1, which a double cannot hold, so an id that went through a
        // double would end in 2. 18446744073709551616 is 2^64 and has to keep its digits although
        // no 64-bit integer can hold it.
        const QStringList users = {"0", "-1", "1", "9007199254740993", "9223372036854775807",
                                   "9223372036854775808", "18446744073709551615", "18446744073709551616",
                                   "10000000000000000000", "0", "0", "0", "0", "0", "0", "0", "0"};
        const QVector<valueforms::Form> forms = valueforms::all();
        // Stops before the loop if the lists no longer match the forms, where at(i) would run out
        // of range or pair a form with the wrong result.
        QCOMPARE(times.size(), forms.size());
        QCOMPARE(users.size(), forms.size());
        // Each form is put in turn in the place of the code, the time and the user id, with valid
        // values in the other places, so a wrong result points to one field.
        for (int i = 0; i < forms.size(); ++i) {
            const QByteArray v = forms.at(i).json;
            QTest::addRow("code %s", forms.at(i).name)
                << QByteArray(R"({"code":)" + v + R"(,"data":{"authTime":0,"zelUserId":12345}})")
                << int(EvidenceRefused) << "kept" << "kept";
            QTest::addRow("authTime %s", forms.at(i).name)
                << QByteArray(R"({"code":2000,"data":{"authTime":)" + v + R"(,"zelUserId":12345}})")
                << int(EvidenceSucceeded) << times.at(i) << "12345";
            QTest::addRow("zelUserId %s", forms.at(i).name)
                << QByteArray(R"({"code":2000,"data":{"authTime":0,"zelUserId":)" + v + "}}")
                << int(EvidenceSucceeded) << epoch << users.at(i);
        }
        // Deep nesting has to end in a refusal and not exhaust the stack.
        QTest::newRow("nested 1,500 deep")
            << valueforms::nested(R"({"code":2000,"data":{"authTime":0,"zelUserId":12345}})")
            << int(EvidenceRefused) << "kept" << "kept";
    }

    void searchReplyValueForms()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, result);
        QFETCH(QString, authTime);
        QFETCH(QString, zelUserId);
        const QByteArray saved = qgetenv("TZ");
        qputenv("TZ", "UTC");
        tzset();
        Json::Value value;
        const bool parsed = parseEvidenceReply(reply, &value);
        // Each reply built in the loop begins with a brace and has to parse, however odd its
        // number is. A reply that begins otherwise has to fail in the parser.
        QCOMPARE(parsed, reply.startsWith('{'));
        VxEvidenceDocInfo info;
        info.authTime = info.zelUserId = QStringLiteral("kept");
        // Called even when parsing failed, so the function has to cope with whatever the parser
        // left in value.
        QCOMPARE(searchEvidenceReply(value, &info), result);
        qputenv("TZ", saved);
        tzset();
        QCOMPARE(info.authTime, authTime);
        QCOMPARE(info.zelUserId, zelUserId);
    }

    void registerThenSearchFindsTheSameDna()
    {
        VHostDocument *doc = protectedDocument("contract.zel", "first draft");
        QVERIFY(doc);
        // Taken before the stamping save. The hash posted, the hash found by the search and this
        // text must all agree, so stamping the auth number must not alter the evidence data.
        const QString data = evidenceDataOf(doc);
        const QString authNo = authenticate(doc);
        QVERIFY(!authNo.isEmpty());

        // What the service was sent.
        const QList<QJsonObject> exchanges = loggedRequests("/bc/zel/file/exchange/authno/");
        QCOMPARE(exchanges.size(), 1);
        QCOMPARE(exchanges.first().value("target").toString(), QString("/bc/zel/file/exchange/authno/10001/0"));
        const QList<QJsonObject> posts = loggedRequests("/bc/zel/file/auth/");
        QCOMPARE(posts.size(), 1);
        // The log keeps the body as text, so it is parsed again to compare single members.
        const QJsonObject body = QJsonDocument::fromJson(posts.first().value("body").toString().toUtf8()).object();
        QCOMPARE(body.value("fileHash").toString(), sm3Hex(data.toUtf8()));
        QCOMPARE(body.value("securityFileID").toString(), doc->docGuid());
        QCOMPARE(body.value("zelUserId").toString(), QString("10001"));
        QCOMPARE(body.value("authNo").toString(), authNo);
        QCOMPARE(body.value("fileType").toString(), QString("zel"));

        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        // Searches by the id stamped in the document, compares the DNA the service returns with
        // the document's own and enters the verdict in the table.
        evidence()->updateEvidenceOfDocument(doc->comDocument());
        const VxEvidenceDocInfo info = evidence()->evidenceInfo(authNo);
        QCOMPARE(info.state, int(EvidenceAuthenticated));
        QCOMPARE(info.fileHash, sm3Hex(data.toUtf8()));
        QCOMPARE(info.zelUserId, QString("10001"));
        const QDateTime when = QDateTime::fromString(info.authTime, "yyyy-MM-dd HH:mm");
        // authTime has no seconds, so it can lie up to a minute behind the moment of registration;
        // two minutes leave room for that and for the requests.
        QVERIFY2(qAbs(when.toMSecsSinceEpoch() - before) < 120000, qPrintable(info.authTime));
        QCOMPARE(loggedRequests("/bc/zel/file/search/").last().value("target").toString(),
                 "/bc/zel/file/search/" + authNo);

        // The label takes its text from the table when the commands are updated, so this call has
        // to come after the search.
        m_window->updateCommands();
        QCOMPARE(label()->text(), QString("document authenticated"));
        QCOMPARE(label()->state(), int(EvidenceAuthenticated));
        QVERIFY(label()->isVisible());

        // The same registration again is accepted as already there.
        QCOMPARE(evidence()->authEvidenceDoc(authNo, data.toUtf8()), int(EvidenceSucceeded));
        // The auth number cannot register other content.
        QCOMPARE(evidence()->authEvidenceDoc(authNo, "other content"), int(EvidenceRefused));
    }

    void editedDocumentIsTampered()
    {
        VHostDocument *doc = protectedDocument("edited.zel", "signed text");
        const QString authNo = authenticate(doc);
        QVERIFY(!authNo.isEmpty());
        // The DNA as the service knows it, taken before the edit for the comparison at the end.
        const QString registered = sm3Hex(evidenceDataOf(doc).toUtf8());

        doc->setContent("signed text, changed afterwards");
        QVERIFY(sm3Hex(evidenceDataOf(doc).toUtf8()) != registered);
        // The host knows the authentication broken: the label's notice comes with the refresh.
        ModalAnswerer notice;
        // Armed before the document is activated and refreshed, because the notice is modal and
        // would otherwise block the test.
        notice.pressText("i know");
        core()->setActiveDocument(doc);
        // Queued, so the search runs from the event loop that QTRY_COMPARE turns below and not
        // inside this call.
        QMetaObject::invokeMethod(evidence(), "searchEvidenceDocResult", Qt::QueuedConnection);
        QTRY_COMPARE(evidence()->evidenceState(authNo), int(EvidenceTampered));
        // The table keeps the registered hash, not that of the edited text.
        QCOMPARE(evidence()->evidenceInfo(authNo).fileHash, registered);

        m_window->updateCommands();
        QVERIFY2(notice.answered(), qPrintable(notice.error()));
        QCOMPARE(label()->text(), QString("document tampered"));
        QVERIFY(label()->isVisible());
    }

    void unconfirmedEvidenceIsNotVerified_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<bool>("unknownId");

        // Each fault breaks the search in another way: no answer, an unreadable one, an error
        // status. The path is added in the test, since the id is not known before the document is
        // authenticated.
        QTest::newRow("connection dropped") << QJsonObject{{"drop", true}} << false;
        QTest::newRow("reply not JSON") << QJsonObject{{"body", "malformed"}} << false;
        QTest::newRow("service error") << QJsonObject{{"status", 503}} << false;
        // No fault at all: the service works and answers that it has no such evidence, which must
        // also end as not verified and not as tampered.
        QTest::newRow("id unknown to the service") << QJsonObject() << true;
    }

    void unconfirmedEvidenceIsNotVerified()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(bool, unknownId);

        VHostDocument *doc = protectedDocument("offline.zel", "text");
        QString id = authenticate(doc);
        QVERIFY(!id.isEmpty());
        if (unknownId) {
            id = "ZAnotregistered";
            // Overwrites the stamp in the document, so the refresh asks for an id that was never
            // registered.
            doc->data().evidence = VEvidence{id, QString(), QString()};
        }
        // Plants an earlier good verdict. A search that cannot confirm it has to replace it and
        // not leave it standing.
        evidence()->setEvidenceState(id, EvidenceAuthenticated);
        if (!fault.isEmpty()) {
            fault.insert("path", "/bc/zel/file/search/" + id);
            QVERIFY(m_services.addFault(fault));
        }
        evidence()->updateEvidenceOfDocument(doc->comDocument());
        // The whole record is compared: time, hash and user are emptied along with the change of
        // state.
        QCOMPARE(evidence()->evidenceInfo(id), (VxEvidenceDocInfo{QString(), QString(), QString(), EvidenceNotVerified, false}));

        m_window->updateCommands();
        QCOMPARE(label()->text(), QString("authentication not verified"));
        QCOMPARE(label()->state(), int(EvidenceNotVerified));
        QVERIFY(label()->isVisible());
    }

    void pathSegmentsAreEncoded()
    {
        VxEvidenceDocInfo info;
        // Space, slash, question mark, equals sign and percent sign all have to be escaped. With
        // %2F for the slash, the two dots stay inside one segment and cannot climb the path, and
        // %3F keeps the question mark from starting a query.
        QCOMPARE(evidence()->searchEvidenceDoc("ZA 1/../x?y=%", &info), int(EvidenceRefused));
        // Replaces the user just for this test; init signs the usual one in again.
        core()->signIn("10001 ?x=..", "Alice Marsh");
        QString authNo;
        QCOMPARE(evidence()->exchangeAuthNo(&authNo), int(EvidenceRefused));
        const QList<QJsonObject> requests = loggedRequests("/bc/zel/file/");
        QCOMPARE(requests.size(), 2);
        // target is the request line as it was sent, still escaped, which is why it is compared
        // here.
        QCOMPARE(requests.at(0).value("target").toString(), QString("/bc/zel/file/search/ZA%201%2F..%2Fx%3Fy%3D%25"));
        QCOMPARE(requests.at(1).value("target").toString(), QString("/bc/zel/file/exchange/authno/10001%20%3Fx%3D../0"));
        // Signed with the ids as they are: the service took the signature and then refused the id (not found,
        // not a user id) instead of answering 401.
        QCOMPARE(requests.at(0).value("status").toInt(), 404);
        QCOMPARE(requests.at(1).value("status").toInt(), 400);
    }

    void usageRecords()
    {
        // Registration works on the active document, so one has to exist even though its text is
        // not used.
        QVERIFY(protectedDocument("counted.zel", "text"));
        // Removed after the document is saved, so the list below starts with the exchange.
        QFile::remove(vrt::records::filePath(QStringLiteral("pelmstat")));
        QString authNo;
        QCOMPARE(evidence()->exchangeAuthNo(&authNo), int(EvidenceSucceeded));
        QCOMPARE(evidence()->authEvidenceDoc(authNo, "text"), int(EvidenceSucceeded));
        VxEvidenceDocInfo info;
        QCOMPARE(evidence()->searchEvidenceDoc(authNo, &info), int(EvidenceSucceeded));
        // Refused before sending: no record.
        core()->setActiveDocument(nullptr);
        QCOMPARE(evidence()->authEvidenceDoc(authNo, "text"), int(EvidenceRefused));
        // In the order of the calls: 20 for the exchange, 18 for the registration, 19 for the
        // search. The refused registration would have shown as a second 18.
        QCOMPARE(evidenceUsage(), (QList<QStringList>{{"7", "20"}, {"7", "18"}, {"7", "19"}}));
    }

    void documentsWithoutEvidenceAreLeftAlone()
    {
        VHostDocument *doc = protectedDocument("plain.zel", "text");
        const QStringList before = evidence()->evidenceIds();
        // Has to return before it reads the table by an empty id or sends a search; the id list
        // and the empty log check both.
        evidence()->updateEvidenceOfDocument(doc->comDocument());
        evidence()->updateEvidenceOfDocument(nullptr);
        QCOMPARE(evidence()->evidenceIds(), before);
        QCOMPARE(evidenceIdOfDocument(doc->comDocument()), QString());
        QCOMPARE(evidenceIdOfDocument(nullptr), QString());
        QVERIFY(loggedRequests("/bc/zel/file/").isEmpty());
    }

    void unprotectedDocumentIsNotRegistered()
    {
        VHostDocument *doc = core()->newDocument(m_dir.filePath("open.zel"));
        core()->setActiveDocument(doc);
        // The document was never saved in the protection format. Like the missing document below,
        // that has to be noticed before a request goes out, so the log stays empty.
        QCOMPARE(evidence()->authEvidenceDoc("ZA1", "text"), int(EvidenceRefused));
        core()->setActiveDocument(nullptr);
        QCOMPARE(evidence()->authEvidenceDoc("ZA1", "text"), int(EvidenceRefused));
        QVERIFY(loggedRequests("/bc/zel/file/").isEmpty());
    }

    // The file type is the lower-cased suffix of the file name, which a user can choose freely.
    // Quotes have to arrive escaped in the JSON body, while a semicolon or an equals sign is
    // refused before anything is sent.
    void fileTypeIsNeverInjected_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("fileType");

        QTest::newRow("quote") << "quoted.Z\"L" << int(EvidenceSucceeded) << "z\"l";
        // Pasted in unescaped, this suffix would close the string and add a member of its own;
        // correctly escaped, it arrives as one odd file type.
        QTest::newRow("brace and comma") << "odd.z\",\"zelUserId\":\"1" << int(EvidenceSucceeded)
                                         << "z\",\"zeluserid\":\"1";
        QTest::newRow("semicolon") << "semi.z;el" << int(EvidenceRefused) << QString();
        QTest::newRow("equals") << "eq.z=el" << int(EvidenceRefused) << QString();
    }

    void fileTypeIsNeverInjected()
    {
        QFETCH(QString, name);
        QFETCH(int, result);
        QFETCH(QString, fileType);

        VHostDocument *doc = protectedDocument(name, "text");
        QVERIFY(doc);
        QString authNo;
        QCOMPARE(evidence()->exchangeAuthNo(&authNo), int(EvidenceSucceeded));
        QCOMPARE(evidence()->authEvidenceDoc(authNo, "text"), result);
        const QList<QJsonObject> posts = loggedRequests("/bc/zel/file/auth/");
        if (result != EvidenceSucceeded) {
            // The exchange succeeded, so a missing post shows that the refusal came from the
            // client.
            QVERIFY(posts.isEmpty());
            return;
        }
        QCOMPARE(posts.size(), 1);
        QJsonParseError error{};
        const QJsonObject body =
            QJsonDocument::fromJson(posts.first().value("body").toString().toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(body.value("fileType").toString(), fileType);
        QCOMPARE(body.value("zelUserId").toString(), QString("10001"));
        // The five are fileHash, securityFileID, zelUserId, authNo and fileType. An injected
        // member would arrive in lower case as zeluserid and make a sixth, which the check on
        // zelUserId alone would miss.
        QCOMPARE(body.keys().size(), 5);
    }

    // Last: the service goes away for good.
    void serviceDownIsNotVerified()
    {
        VHostDocument *doc = protectedDocument("down.zel", "text");
        const QString id = authenticate(doc);
        QVERIFY(!id.isEmpty());
        // Nothing starts the service again, and init needs it, so a test added after this one
        // would already fail there. Qt Test runs the slots in the order of their declaration.
        QVERIFY(m_services.stop());
        evidence()->setEvidenceState(id, EvidenceAuthenticated);
        evidence()->updateEvidenceOfDocument(doc->comDocument());
        QCOMPARE(evidence()->evidenceState(id), int(EvidenceNotVerified));
        QString authNo = "kept";
        // A request without any answer is reported as failed, apart from refused, which covers
        // answers that were judged and calls stopped before sending. The caller's number stays as
        // it was.
        QCOMPARE(evidence()->exchangeAuthNo(&authNo), int(EvidenceRequestFailed));
        QCOMPARE(authNo, QString("kept"));
        // The protected document is still active, so this call gets past the checks that refuse
        // and reaches the dead connection.
        QCOMPARE(evidence()->authEvidenceDoc("ZA1", "text"), int(EvidenceRequestFailed));
    }
};

int main(int argc, char **argv)
{
    // Has to exist before the test object is used, since initTestCase takes
    // VxApplication::instance() and builds widgets.
    VxApplication app(argc, argv);
    TstEvidenceClient test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_evidenceclient.moc"
