// The current-document rights model against the stand-in services: rights and avatar
// answers rebuild the principal list, failed or malformed answers leave it as it was, the
// 5-second guard, pictures that never decode, principal keys and the apply request.

#include <httplib.h>

#include <thread>

#include <json/reader.h>

#include <QJsonObject>
#include <QtTest>

#include "core/comref.h"
#include "core/rightsrecords.h"
#include "core/vxcorvaneinstance.h"
#include "core/vxdocumentsecurity.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/avatarcachefiles.h"
#include "service/currentdocrightdatahandler.h"
#include "service/vxcorvanememberservice.h"
#include "service/vxpermissionavatarmanager.h"
#include "tlvtesting.h"
#include "valueforms.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "zelservicesprocess.h"

namespace {

const QString kPlan = QStringLiteral("3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01"); // alice's
const QString kBudget = QStringLiteral("8b7c6d5e-4f3a-4b2c-8d1e-0f9a8b7c6d02");
const QString kContract = QStringLiteral("9a8b7c6d-5e4f-4a3b-9c2d-1e0f9a8b7c05"); // alice's, company 5002

// Keeps the order of the items, so a comparison with an expected list checks the order of display
// as well as the content.
QStringList keys(const QVector<AvatarItem> &items)
{
    QStringList out;
    for (const AvatarItem &item : items)
        out << item.key;
    return out;
}

} // namespace

// Drives the one shared handler through the active document. Most tests open a protected document
// of their own, then either send a real request to the service process or call the handler's
// onFinishedResp slots with a parsed answer, and read back both the document's rights and the
// shown list. Handler, host and service process live through the whole run, so a request left
// pending or a changed sign-in would reach the next test. QtTest runs the slots in declaration
// order, which is why the guard test stands last.
class TestCurrentDocRights : public QObject
{
    Q_OBJECT

    ZelServicesProcess m_services;
    QTemporaryDir m_dir;
    httplib::Server m_pictures;
    std::thread m_picturesThread;
    int m_picturesPort = 0;
    // Raised on the picture server's thread and read on the test's thread, hence atomic.
    std::atomic<int> m_garbageRequests{0};

    CurrentDocRightDataHandler *handler() { return CurrentDocRightDataHandler::instance(); }

    // Saves first, so the document is in the protected format, then overwrites guid and creator
    // with values the services know. 10001 is the signed-in user, so the creator's own entry is
    // left out of the shown list. The document is made active because the handler and the helper
    // functions work on the active document.
    VHostDocument *openProtected(const QString &name, const QString &guid)
    {
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = core->newDocument(m_dir.filePath(name));
        // QVERIFY returns without a value and so cannot stand in a function that returns a
        // pointer; a failure here ends the whole run instead.
        if (FAILED(core->saveAs(doc, m_dir.filePath(name), core->protectionFormatCode())))
            qFatal("cannot protect the test document");
        doc->data().docGuid = guid;
        doc->data().creatorId = 10001;
        core->setActiveDocument(doc);
        return doc;
    }

    // The result of currentDocRights is not looked at: if it fills in nothing, the caller gets an
    // empty list and its comparison fails there.
    QVector<AvatarItem> shown()
    {
        QVector<AvatarItem> items;
        handler()->currentDocRights(&items);
        return items;
    }

    // Counts what the document holds, the creator included, so it can be larger than shown():
    // three against two for the plan.
    int listedPrincipals()
    {
        int count = 0;
        activeDocumentRights()->count(&count);
        return count;
    }

    // Rights of the plan from the server, then its avatar answer with every download done.
    bool loadPlan()
    {
        // Both spies exist before the first request, so an avatar answer that arrives while the
        // rights are still awaited is counted too.
        QSignalSpy rights(handler(), &CurrentDocRightDataHandler::sig_finishedDealDocRights);
        QSignalSpy avatars(handler(), &CurrentDocRightDataHandler::sig_finishedDealAvatarDatas);
        if (!handler()->requestDocRights() || !rights.wait(15000))
            return false;
        // Refused when the rebuilt list asked for the pictures itself.
        handler()->requestAvatarDatas();
        // wait() returns true only for a signal that arrives during the wait. The count is checked
        // first, or an answer that had already come in would cost 30 seconds and then fail.
        return avatars.count() > 0 || avatars.wait(30000);
    }

private slots:
    void initTestCase()
    {
        // Qt can pass a Json::Value through a queued connection only once the type is registered
        // under its name.
        qRegisterMetaType<Json::Value>("Json::Value");
        QVERIFY(m_dir.isValid());
        VxApplication::instance()->initCore();
        QVERIFY(VxCorvaneInstance::instance());
        // The order matters: the process has to run before its address is handed to the helper,
        // and the session comes from that same process before the host is signed in with it. If a
        // check fails here, QtTest runs none of the tests.
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        SecDocServerHelper::setDomain(m_services.baseUrl());
        const QString session = m_services.signIn(QStringLiteral("alice.owner"));
        QVERIFY(!session.isEmpty());
        VHostCore::instance()->signIn("10001", "alice.owner", QString(), "5001", session);

        // Answers with a good status and an image type, so the download itself succeeds and only
        // the decoding fails.
        m_pictures.Get("/garbage.png", [this](const httplib::Request &, httplib::Response &response) {
            ++m_garbageRequests;
            response.set_content("these bytes are no picture", "image/png");
        });
        // Binding happens on this thread, so the port is known before the server thread starts and
        // m_picturesPort needs no lock.
        m_picturesPort = m_pictures.bind_to_any_port("127.0.0.1");
        QVERIFY(m_picturesPort > 0);
        m_picturesThread = std::thread([this] { m_pictures.listen_after_bind(); });
    }

    void cleanupTestCase()
    {
        // stop() ends listen_after_bind, without which join() would not return. The thread is not
        // joinable if initTestCase failed before starting it, and a std::thread destroyed while
        // still joinable terminates the program.
        m_pictures.stop();
        if (m_picturesThread.joinable())
            m_picturesThread.join();
    }

    // Runs before every test function and every data row. A test that fails half way returns
    // before its own resetControl, and its fault would otherwise still be active in the next one.
    void init() { QVERIFY(m_services.resetControl()); }

    void answersRebuildTheList()
    {
        openProtected("plan.zel", kPlan);
        QVERIFY(loadPlan());
        // The server's list is in the document; the creator is not shown.
        QCOMPARE(listedPrincipals(), 3);
        // The key's first letter gives the kind: a bare number is a user, G a group, D a
        // department and T a template. Of the three listed principals 10001 is the creator, which
        // leaves Bob and department 1002.
        QCOMPARE(keys(shown()), (QStringList{"10002", "D1002"}));
        QCOMPARE(shown().at(0).name, QStringLiteral("Bob Lindqvist"));
        QCOMPARE(shown().at(1).name, QStringLiteral("Engineering"));
        QVERIFY(shown().at(1).members.split(',').size() > 1);
    }

    void failuresKeepTheList_data()
    {
        // The request name serves twice: it is the last part of the path the fault is put on, and
        // it selects which handler method is called.
        QTest::addColumn<QString>("request");
        QTest::addColumn<QJsonObject>("fault");
        QTest::newRow("rights error status") << "rights" << QJsonObject{{"status", 500}};
        QTest::newRow("rights malformed") << "rights" << QJsonObject{{"body", "malformed"}};
        QTest::newRow("avatars error status") << "avatars" << QJsonObject{{"status", 500}};
        QTest::newRow("avatars malformed") << "avatars" << QJsonObject{{"body", "malformed"}};
        QTest::newRow("avatars empty body") << "avatars" << QJsonObject{{"body", "empty"}};
    }

    void failuresKeepTheList()
    {
        QFETCH(QString, request);
        QFETCH(QJsonObject, fault);
        VHostDocument *doc = openProtected("kept.zel", kPlan);
        Q_UNUSED(doc)
        QVERIFY(loadPlan());
        const QStringList before = keys(shown());
        // Makes sure there is something to lose; with an empty list the later comparison would
        // prove nothing.
        QCOMPARE(before.size(), 2);
        const int principals = listedPrincipals();

        fault.insert("path", "/api/v4/docs/" + kPlan + "/" + request);
        // The fault has to outlast one request, since the test sends a second one below and
        // expects that to fail as well.
        fault.insert("count", -1);
        QVERIFY(m_services.addFault(fault));
        QSignalSpy rights(handler(), &CurrentDocRightDataHandler::sig_finishedDealDocRights);
        QSignalSpy avatars(handler(), &CurrentDocRightDataHandler::sig_finishedDealAvatarDatas);
        // True means only that the request was sent; the failure arrives later as the answer.
        QVERIFY(request == "rights" ? handler()->requestDocRights() : handler()->requestAvatarDatas());
        // Answered: the guard lets the next request through long before its 5 seconds.
        QElapsedTimer sent;
        sent.start();
        // Each try that is let through sends; the first one ends the wait.
        bool sentAgain = false;
        // Returns false while the guard holds and true once a request has gone out.
        auto sendAgain = [&] {
            return request == "rights" ? handler()->requestDocRights() : handler()->requestAvatarDatas();
        };
        // The macro evaluates its condition repeatedly, and once more after the wait. sentAgain
        // remembers the success; without it that last evaluation would try to send again, be
        // refused by the guard of the request just sent, and fail the test.
        QTRY_VERIFY_WITH_TIMEOUT(sentAgain || (sentAgain = sendAgain()), 4000);
        // Stays below the 5 seconds after which the guard opens by itself, so the second request
        // can only have been let through because the failed answer released it.
        QVERIFY(sent.elapsed() < 4500);
        // Gives the second failing answer time to arrive, so that a signal wrongly sent for it
        // would be in the counts below.
        QTest::qWait(300);
        QCOMPARE(rights.count(), 0);
        QCOMPARE(avatars.count(), 0);
        QCOMPARE(keys(shown()), before);
        QCOMPARE(listedPrincipals(), principals);
        QVERIFY(m_services.resetControl());
    }

    // The owner's unsaved rights edits survive a refresh; the save sends them, and the list is
    // then asked again.
    void refreshKeepsUnsavedEdits()
    {
        VHostDocument *doc = openProtected("edits.zel", kPlan);
        QVERIFY(loadPlan());
        IVDocument *document = doc->comDocument();
        int limit = 100;
        // Adds user 10004 on the client only. The server still has three principals, so a count of
        // four shows that the edit is present.
        QVERIFY(addPrincipalToDocument(document, 0x01, 2, QStringLiteral("10004"), &limit));
        QCOMPARE(document->securityDocument()->rightsChanged(), 1);
        const int edited = listedPrincipals();
        QCOMPARE(edited, 4);

        QSignalSpy rebuilt(handler(), &CurrentDocRightDataHandler::sig_finishedDealDocRights);
        QVERIFY(handler()->requestDocRights());
        QVERIFY(rebuilt.wait(15000));
        // The rebuild is announced, yet the document keeps its four entries and its changed mark:
        // an answer from the server does not overwrite a list whose rightsChanged is 1.
        QCOMPARE(listedPrincipals(), edited);
        QCOMPARE(document->securityDocument()->rightsChanged(), 1);

        // Saved, the document's list is the server's again.
        QVERIFY(SUCCEEDED(VHostCore::instance()->save(doc)));
        // The first signal came from the refresh above. The second belongs to the request that
        // follows the save, which the test does not send itself.
        QTRY_COMPARE_WITH_TIMEOUT(rebuilt.count(), 2, 15000);
        QCOMPARE(document->securityDocument()->rightsChanged(), 0);
    }

    // A reader's refresh: a list the host refuses is not claimed as written, and the document
    // keeps its own; the server's list, once taken, gives the counts of what the document holds,
    // and its principals' pictures are asked for.
    void readerRefreshCountsWhatTheDocumentHolds()
    {
        VHostDocument *doc = openProtected("reader.zel", kPlan);
        IVSecurityDocument *security = doc->comDocument()->securityDocument();
        IVDocumentRights *rights = security->rights();
        // Builds by hand the list a reader's document would hold: two users and one department,
        // with counts to match.
        rights->clearPrincipals();
        rights->setPrincipal(u"10001", 2, 0xDF, nullptr);
        rights->setPrincipal(u"10002", 2, 0x01, nullptr);
        rights->setPrincipal(u"1002", 4, 0x03, nullptr);
        security->setPrincipalCounts(2, 1);
        // A list marked as changed would survive the refresh, and the server's list would then not
        // be taken.
        security->setRightsChanged(0); // as opened
        // bob only reads the plan.
        VHostCore::instance()->signIn("10002", "bob.reader", QString(), "5001",
                                      m_services.signIn(QStringLiteral("bob.reader")));
        // Every QVERIFY and QCOMPARE below returns from the function when it fails. The scope
        // guard signs alice in again on each of those ways out, as later tests rely on her being
        // the host's user.
        const auto back = qScopeGuard([this] {
            VHostCore::instance()->signIn("10001", "alice.owner", QString(), "5001",
                                          m_services.signIn(QStringLiteral("alice.owner")));
        });

        Json::Value list;
        QVERIFY(Json::Reader().parse(R"([{"principalid":"10001","principaltype":2,"operationids":[1]}])", list));
        // Makes the host refuse the next clearPrincipals, the step needed before a new list can be
        // written. The offered list has one entry, so a count that stays at three shows that
        // nothing was replaced or added.
        tlv::testing::forceNextResult(QStringLiteral("clearPrincipals"), E_ACCESSDENIED);
        QCOMPARE(writeDocRights(list, false), DocRightsWrite::Refused);
        QCOMPARE(listedPrincipals(), 3);

        QSignalSpy rebuilt(handler(), &CurrentDocRightDataHandler::sig_finishedDealDocRights);
        QSignalSpy pictures(handler(), &CurrentDocRightDataHandler::sig_finishedDealAvatarDatas);
        QVERIFY(handler()->requestDocRights());
        QVERIFY(rebuilt.wait(15000));
        int users = 0;
        int groups = 0;
        documentPrincipalCounts(&users, &groups);
        int heldUsers = 0;
        int heldOthers = 0;
        // Counts the entries of the rights object itself. The two checks that follow compare this
        // with the counts stored for the document, which the refresh has to bring up to date.
        documentListCounts(rights, &heldUsers, &heldOthers);
        QCOMPARE(users, heldUsers);
        QCOMPARE(groups, heldOthers);
        // Without this, two pairs of zeros would also pass as equal.
        QVERIFY(users > 1 && groups > 0);
        // The pictures asked for are those of the principals the document now holds.
        QTRY_VERIFY_WITH_TIMEOUT(pictures.count() > 0, 15000);
        QVERIFY(!shown().isEmpty());
        QVERIFY(keys(shown()).contains(QStringLiteral("D1002")));
    }

    // A rights list that names nobody the host can take never replaces the document's list:
    // the list, its enabled state and the counts stay as they were, and nothing is announced.
    void unusableRightsKeepTheDocument_data()
    {
        QTest::addColumn<QString>("docrights");
        // True when at least one entry can be used: the list then replaces the document's. One
        // unusable entry does not spoil the rest, but a list with none is refused as a whole.
        QTest::addColumn<bool>("written");
        QTest::newRow("object") << "{}" << false;
        QTest::newRow("text") << R"("10002")" << false;
        QTest::newRow("number") << "7" << false;
        QTest::newRow("empty array") << "[]" << false;
        // Covers values that are not objects, an empty object, an empty id, a missing type, a type
        // given as text and an id given as a boolean.
        QTest::newRow("only invalid entries")
            << R"([1, "x", null, {}, {"principalid":"","principaltype":2}, {"principalid":"7"},
                  {"principalid":"7","principaltype":"two"}, {"principalid":true,"principaltype":2}])"
            << false;
        QTest::newRow("one usable entry among invalid ones")
            << R"([1, {"principalid":"10002","principaltype":2,"operationids":[3]}])" << true;
        QTest::newRow("numeric id") << R"([{"principalid":10002,"principaltype":2,"operationids":[3]}])" << true;
        // The inner array holds a well-formed entry for 10003. It must be passed over and not
        // unpacked, so just one principal is expected afterwards.
        QTest::newRow("an entry that is an array among usable ones")
            << R"([[{"principalid":"10003","principaltype":2,"operationids":[3]}],
                  {"principalid":"10002","principaltype":2,"operationids":[3]}])"
            << true;
        QTest::newRow("an entry that is text among usable ones")
            << R"(["10003", {"principalid":"10002","principaltype":2,"operationids":[3]}])" << true;
    }

    void unusableRightsKeepTheDocument()
    {
        QFETCH(QString, docrights);
        QFETCH(bool, written);
        VHostDocument *doc = openProtected("unusable.zel", kBudget);
        IVSecurityDocument *security = doc->comDocument()->securityDocument();
        IVDocumentRights *rights = security->rights();
        rights->clearPrincipals();
        rights->setPrincipal(u"55", 2, 0x01, nullptr);
        rights->setPrincipal(u"3001", 3, 0x03, nullptr);
        // The starting state is unlike anything a write would leave: rights disabled, and counts
        // of 4 and 2 although the list holds one user and one group. A write, or a mere recount,
        // would therefore show.
        rights->setEnabled(0);
        security->setPrincipalCounts(4, 2);

        Json::Value list;
        QVERIFY(Json::Reader().parse(docrights.toStdString(), list));
        QCOMPARE(writeDocRightsToActiveDocument(list, false), written);
        int users = 0;
        int groups = 0;
        documentPrincipalCounts(&users, &groups);
        // A written list also switches the rights on and sets the counts anew: one user, 10002,
        // and no groups.
        if (written) {
            QCOMPARE(listedPrincipals(), 1);
            QCOMPARE(rights->isEnabled(), 1);
            QCOMPARE(users, 1);
            QCOMPARE(groups, 0);
            return;
        }
        QCOMPARE(listedPrincipals(), 2);
        QCOMPARE(rights->isEnabled(), 0);
        QCOMPARE(users, 4);
        QCOMPARE(groups, 2);

        // The same list as the server's answer: no signal, the shown principals unchanged.
        const QStringList before = keys(shown());
        QSignalSpy rebuilt(handler(), &CurrentDocRightDataHandler::sig_finishedDealDocRights);
        Json::Value answer(Json::objectValue);
        answer["docrights"] = list;
        answer["docGuid"] = kBudget.toStdString();
        answer["bEnt"] = false;
        // The slot is called directly with the answer's members in place, so no request is sent
        // and any signal would already be in the spy when the call returns.
        handler()->onFinishedRespDocRights(answer);
        QCOMPARE(rebuilt.count(), 0);
        QCOMPARE(listedPrincipals(), 2);
        QCOMPARE(keys(shown()), before);
    }

    // The rights server's answer with one member of an entry, or a member of the answer, in
    // every value form: nothing is thrown, the well-formed entry always lands, and the odd
    // entry lands as read (ids digit for digit) or not at all.
    void answerForms_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("written");
        // The list as answerForms prints it: id, type and rights bits in hex for each entry,
        // separated by spaces. Operation 3 reads back as bit 0x1 and operation 4 as 0x2, so the
        // good entry appears as 10002/2:1.
        QTest::addColumn<QString>("expected");
        const QByteArray good = "{\"principalid\":\"10002\",\"principaltype\":2,\"operationids\":[3]}";
        // Extra members are appended after the array inside the same object, so the second
        // argument has to begin with a comma.
        const auto answer = [](const QByteArray &entries, const QByteArray &rest = QByteArray()) {
            return QByteArray("{\"docGuid\":\"") + kBudget.toLatin1() + "\",\"docrights\":[" + entries + "]" + rest
                   + "}";
        };
        // Entry i is the id expected for value form i, so the order has to follow
        // valueforms::all(). A null string means the entry is dropped; text such as x is kept as
        // an id here. 9007199254740993 is 2^53 + 1, which a double cannot hold: an id read through
        // one would end in 2.
        const QStringList ids{"0", "-1", QString(), "9007199254740993", "9223372036854775807",
                              "9223372036854775808", "18446744073709551615", "18446744073709551616",
                              "10000000000000000000", "12", " 12", "x", QString(), QString(), QString(), QString(),
                              QString()};
        const QVector<valueforms::Form> forms = valueforms::all();
        for (int i = 0; i < forms.size(); ++i) {
            const QByteArray form = forms[i].json;
            // The odd entry comes first, so the good one must still be reached after it. The form
            // 0 gives "0/3:2 10002/2:1", while a form that cannot be an id gives only "10002/2:1".
            QTest::addRow("principalid %s", forms[i].name)
                << answer("{\"principalid\":" + form + ",\"principaltype\":3,\"operationids\":[4]}," + good) << true
                << (ids[i].isNull() ? QString() : ids[i] + QStringLiteral("/3:2 ")) + QStringLiteral("10002/2:1");
            // Whatever stands in operationids, the principal itself is kept, with no rights bits
            // set.
            QTest::addRow("operationids %s", forms[i].name)
                << answer("{\"principalid\":\"3001\",\"principaltype\":3,\"operationids\":" + form + "}," + good) << true
                << QStringLiteral("3001/3:0 10002/2:1");
            QTest::addRow("bEnt %s", forms[i].name) << answer(good, ",\"bEnt\":" + form) << true
                                                   << QStringLiteral("10002/2:1");
            // None of the forms equals the active document's guid, so the answer is not written
            // although its entry is well formed.
            QTest::addRow("docGuid %s", forms[i].name)
                << QByteArray("{\"docGuid\":" + form + ",\"docrights\":[" + good + "]}") << false << QString();
        }
        QTest::newRow("docrights a string") << QByteArray("{\"docGuid\":\"" + kBudget.toLatin1() + "\",\"docrights\":\"10002\"}")
                                            << false << QString();
        QTest::newRow("docrights a number") << QByteArray("{\"docGuid\":\"" + kBudget.toLatin1() + "\",\"docrights\":10002}")
                                            << false << QString();
        QTest::newRow("docrights an object")
            << QByteArray("{\"docGuid\":\"" + kBudget.toLatin1() + "\",\"docrights\":" + good + "}") << false
            << QString();
        QTest::newRow("entries not objects") << answer("1,\"10003\",null,true,[],{}") << false << QString();
        QTest::newRow("an entry that is an array") << answer("[" + good + "]," + good) << true
                                                   << QStringLiteral("10002/2:1");
        QTest::newRow("answer an array") << QByteArray("[" + good + "]") << false << QString();
        QTest::newRow("answer a number") << QByteArray("7") << false << QString();
        QTest::newRow("answer null") << QByteArray("null") << false << QString();
    }

    void answerForms()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, written);
        QFETCH(QString, expected);
        VHostDocument *doc = openProtected("forms.zel", kBudget);
        IVSecurityDocument *security = doc->comDocument()->securityDocument();
        IVDocumentRights *rights = security->rights();
        rights->clearPrincipals();
        // User 55 marks the old list: it is not in any answer, so finding it alone at the end
        // means nothing was written.
        rights->setPrincipal(u"55", 2, 0x01, nullptr);
        // Setting the principal by hand must not count as an unsaved edit, or the answer would not
        // replace the list.
        security->setRightsChanged(0);
        Json::Value value;
        QVERIFY(Json::Reader().parse(answer.toStdString(), value));
        QSignalSpy rebuilt(handler(), &CurrentDocRightDataHandler::sig_finishedDealDocRights);
        handler()->onFinishedRespDocRights(value);
        // One answer gives at most one signal, and a dropped answer gives none.
        QCOMPARE(rebuilt.count(), written ? 1 : 0);
        QStringList listed;
        int count = 0;
        rights->count(&count);
        for (int i = 0; i < count; ++i) {
            ComRef<IVPermission> entry;
            if (SUCCEEDED(rights->item(i, entry.put())) && entry)
                listed << QStringLiteral("%1/%2:%3")
                              .arg(tlv::fromBstr(entry->principalId()))
                              .arg(entry->principalType())
                              .arg(entry->rightsBits(), 0, 16);
        }
        QCOMPARE(listed.join(QLatin1Char(' ')), written ? expected : QStringLiteral("55/2:1"));
        // The rebuilt list may ask for pictures: its answer must not reach the next test.
        QTRY_VERIFY_WITH_TIMEOUT(!handler()->isAvatarRequestPending(), 15000);
    }

    // The principal list built from the document's own rights: fixed principals always,
    // others only with a cached picture, at most three users and three groups, and the
    // pictures asked for when fewer are shown than the host counts (users less the owner).
    void listFromTheDocument_data()
    {
        // The ids may be negative, as in "-1:3"; the colon is the only separator.
        QTest::addColumn<QStringList>("principals"); // key/type pairs as "id:type"
        QTest::addColumn<int>("hostUsers");
        QTest::addColumn<int>("hostGroups");
        QTest::addColumn<QStringList>("shownKeys");
        QTest::addColumn<bool>("asksForPictures");
        // Six host users less the owner make five, but no more than three are shown, so a full set
        // of three is not a reason to ask.
        QTest::newRow("five cached users: three shown")
            << QStringList{"201:2", "202:2", "203:2", "204:2", "205:2"} << 6 << 0
            << QStringList{"201", "202", "203"} << false;
        // The three templates and department 0 are shown, four in all, past the limit of three
        // that holds for other groups. The entries after them, 201 and -1, are no longer reached.
        QTest::newRow("fixed principals without limit, then the walk stops")
            << QStringList{"1:5", "2:5", "3:5", "0:4", "201:2", "-1:3"} << 2 << 4
            << QStringList{"T1", "T2", "T3", "D0"} << false;
        // 10001 is the creator and 299 has no cached picture, so one user is shown where the
        // host's three less the owner call for two.
        QTest::newRow("creator left out, uncached skipped, pictures asked for")
            << QStringList{"10001:2", "201:2", "299:2"} << 3 << 0 << QStringList{"201"} << true;
        QTest::newRow("one less than the host's users is enough")
            << QStringList{"201:2", "202:2"} << 3 << 0 << QStringList{"201", "202"} << false;
        // Four less the owner make three, and two are shown; the row above has three less one,
        // which the same two users satisfy.
        QTest::newRow("fewer than the host's users less one")
            << QStringList{"201:2", "202:2"} << 4 << 0 << QStringList{"201", "202"} << true;
        QTest::newRow("groups short of the host's")
            << QStringList{"-1:3", "0:4"} << 1 << 3 << QStringList{"G-1", "D0"} << true;
    }

    void listFromTheDocument()
    {
        QFETCH(QStringList, principals);
        QFETCH(int, hostUsers);
        QFETCH(int, hostGroups);
        QFETCH(QStringList, shownKeys);
        QFETCH(bool, asksForPictures);
        // A guid the server does not know: nothing it answers lands in later tests.
        const QString guid = QStringLiteral("list-from-the-document");
        VHostDocument *doc = openProtected("own-list.zel", guid);
        // Pictures of 201..205 are known (deleted accounts keep the default one).
        Json::Value answer;
        QVERIFY(Json::Reader().parse(R"({"users":[{"user_id":201,"deleted":true},{"user_id":202,"deleted":true},
            {"user_id":203,"deleted":true},{"user_id":204,"deleted":true},{"user_id":205,"deleted":true}]})", answer));
        answer["fileGuid"] = guid.toStdString();
        // Fills the handler's picture cache for the five users without a download, because the
        // accounts are marked as deleted. This has to come before the rebuild, which shows
        // ordinary users only when they are cached.
        handler()->onFinishedRespAvatarDatas(answer);

        IVSecurityDocument *security = doc->comDocument()->securityDocument();
        IVDocumentRights *rights = security->rights();
        rights->clearPrincipals();
        for (const QString &p : principals) {
            const QStringList parts = p.split(':');
            rights->setPrincipal(reinterpret_cast<const OLECHAR *>(parts.at(0).utf16()), parts.at(1).toInt(), 0x01,
                                 nullptr);
        }
        // The host's counts are set apart from the entries, so a row can claim more principals
        // than the list holds.
        security->setPrincipalCounts(hostUsers, hostGroups);
        // Rebuilds the shown list from the document's own rights, with no rights request to the
        // server.
        QVERIFY(handler()->dealDocRights());
        QCOMPARE(keys(shown()), shownKeys);
        // A request sent by the rebuild holds the guard: a second one is refused.
        QCOMPARE(!handler()->requestAvatarDatas(), asksForPictures);
    }

    // A group's composed picture is found again for the same members in another order.
    void composedPictureReused()
    {
        const QString guid = QStringLiteral("composed-picture");
        openProtected("composed.zel", guid);
        // Puts the members' pictures where the handler looks for cached files, so the group's
        // picture can be composed without a download.
        for (const QString id : {"771", "772", "773"}) {
            QImage picture(8, 8, QImage::Format_ARGB32);
            picture.fill(Qt::green);
            QVERIFY(picture.save(avatarFilePath(id), "PNG"));
        }
        QSignalSpy avatars(handler(), &CurrentDocRightDataHandler::sig_finishedDealAvatarDatas);
        Json::Value answer;
        QVERIFY(Json::Reader().parse(
            R"({"groups":[{"group_id":9101,"users":[{"user_id":771},{"user_id":772},{"user_id":773}]}]})", answer));
        answer["fileGuid"] = guid.toStdString();
        handler()->onFinishedRespAvatarDatas(answer);
        QTRY_VERIFY(avatars.count() > 0);
        QVERIFY(!shown().isEmpty() && !shown().first().picture.isNull());

        // The key differs from G9101, the group in the answer, so a hit can only come from the
        // member list.
        AvatarItem found{QStringLiteral("G9999"), QString(), QString(), false, QPixmap()};
        QVERIFY(handler()->findCachedAvatar(QStringLiteral("773,771,772"), found.key, &found));
        QVERIFY(!found.picture.isNull());
        // The members come back in ascending order although they were asked for as 773,771,772.
        QCOMPARE(found.members, QStringLiteral("771,772,773"));
        AvatarItem other{QStringLiteral("G9998"), QString(), QString(), false, QPixmap()};
        // Two of the three members are a different group: the whole set has to match.
        QVERIFY(!handler()->findCachedAvatar(QStringLiteral("771,772"), other.key, &other));
    }

    void undecodablePictureRetriedThenComposed()
    {
        openProtected("pictures.zel", kBudget);
        QSignalSpy avatars(handler(), &CurrentDocRightDataHandler::sig_finishedDealAvatarDatas);
        m_garbageRequests = 0;
        Json::Value user(Json::objectValue);
        user["user_id"] = 880001;
        user["avatar"] = QStringLiteral("http://127.0.0.1:%1/garbage.png").arg(m_picturesPort).toStdString();
        Json::Value answer(Json::objectValue);
        answer["fileGuid"] = kBudget.toStdString();
        answer["users"].append(user);
        handler()->onFinishedRespAvatarDatas(answer);
        QVERIFY(avatars.wait(30000));
        // The signal is sent once, after the last round, and not once per attempt.
        QCOMPARE(avatars.count(), 1);
        // The first download and five more rounds.
        QCOMPARE(m_garbageRequests.load(), 1 + CurrentDocRightDataHandler::kMaxAvatarRetries);
        // The counter is back at zero, so the next answer starts with its full number of retries.
        QCOMPARE(handler()->avatarRetryCount(), 0);
        const QVector<AvatarItem> items = shown();
        QCOMPARE(keys(items), QStringList{"880001"});
        // The user is still shown, without a picture, and the id serves as the name because the
        // answer gave none.
        QVERIFY(items.at(0).picture.isNull());
        QCOMPARE(items.at(0).name, QStringLiteral("880001"));
    }

    void avatarAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("shownKeys");
        QTest::addColumn<QStringList>("names");
        // An empty users array is enough for a group to be shown, but a missing one is not. The
        // name comes from the title avatarAnswers sets on principal 3001.
        QTest::newRow("group with no members, group without users")
            << R"({"groups":[{"group_id":3001,"users":[]},{"group_id":3002}]})" << QStringList{"G3001"}
            << QStringList{"Launch team"};
        QTest::newRow("deleted group without users is shown")
            << R"({"groups":[{"group_id":77,"deleted":true}]})" << QStringList{"G77"}
            << QStringList{"No Permission To View"};
        QTest::newRow("deleted department without users is not")
            << R"({"depts":[{"dept_id":78,"deleted":true}]})" << QStringList() << QStringList();
        // Group -1 and department 0 have names of their own, while a template goes by its key.
        // None of them needs a users member.
        QTest::newRow("fixed principals")
            << R"({"groups":[{"group_id":-1}],"depts":[{"dept_id":0}],"templates":[{"template_id":5}]})"
            << QStringList{"G-1", "D0", "T5"} << QStringList{"Others", "ZEL Person Account", "T5"};
        // avatarAnswers makes 10003 the creator, which is why that user is missing here.
        QTest::newRow("creator left out, deleted user")
            << R"({"users":[{"user_id":10003},{"user_id":55,"deleted":true}]})" << QStringList{"55"}
            << QStringList{"No Permission To View"};
        // The avatar answer is stricter than the rights answer: an id given as text is skipped,
        // even when the text is a number.
        QTest::newRow("not integral ids skipped")
            << R"({"users":[{"user_id":"9"}],"groups":[{"group_id":"1"}],"templates":[{"template_id":1.5}]})"
            << QStringList() << QStringList();
        // 18446744073709551615 is 2^64 - 1; read as a signed 64-bit number it would turn into -1,
        // which for a group is a fixed principal.
        QTest::newRow("ids past the signed 64-bit range kept digit for digit")
            << R"({"users":[{"user_id":18446744073709551615,"deleted":true}],"groups":[{"group_id":18446744073709551615,"deleted":true}],"templates":[{"template_id":18446744073709551615}]})"
            << QStringList{"18446744073709551615", "G18446744073709551615", "T18446744073709551615"}
            << QStringList{"No Permission To View", "No Permission To View", "T18446744073709551615"};
        // Every id of every kind in each form: an integral number is kept as its exact digits
        // (1e19 as "10000000000000000000"), any other form skips its entry only.
        const QStringList ids = {"0", "-1", "", "9007199254740993", "9223372036854775807", "9223372036854775808",
                                 "18446744073709551615", "18446744073709551616", "10000000000000000000", "", "",
                                 "", "", "", "", "", ""};
        const QVector<valueforms::Form> forms = valueforms::all();
        // The two lists are matched by index, so a form added to valueforms::all() needs its
        // expected id here as well.
        QCOMPARE(ids.size(), forms.size());
        for (int i = 0; i < forms.size(); ++i) {
            const QString v = QString::fromLatin1(forms.at(i).json);
            // The single arg() call puts the form into all four places marked %1. User 55 follows
            // the odd user to show that only the odd entry is skipped and the reading goes on.
            const QString answer = QStringLiteral(R"({"users":[{"user_id":%1,"deleted":true},{"user_id":55,"deleted":true}],)"
                                                  R"("groups":[{"group_id":%1,"deleted":true}],)"
                                                  R"("depts":[{"dept_id":%1,"deleted":true,"users":[]}],)"
                                                  R"("templates":[{"template_id":%1}]})")
                                       .arg(v);
            const QString id = ids.at(i);
            const QString deleted = QStringLiteral("No Permission To View");
            QStringList keys;
            QStringList names;
            if (!id.isEmpty())
                keys << id << "55" << "G" + id << "D" + id << "T" + id;
            else
                keys << "55";
            if (!id.isEmpty()) {
                // A fixed name wins over the deleted mark. For the form -1 the names are deleted,
                // deleted, Others, deleted, T-1; for 0 it is the department that gets its own
                // name.
                names << deleted << deleted << (id == "-1" ? "Others" : deleted)
                      << (id == "0" ? "ZEL Person Account" : deleted) << "T" + id;
            } else {
                names << deleted;
            }
            QTest::addRow("every id %s", forms.at(i).name) << answer << keys << names;
        }
    }

    void avatarAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, shownKeys);
        QFETCH(QStringList, names);
        VHostDocument *doc = openProtected("answers.zel", kBudget);
        doc->data().creatorId = 10003;
        IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
        IVPermission *team = nullptr;
        // setPrincipal hands back a reference to the new entry, which has to be released once the
        // title is set.
        rights->setPrincipal(u"3001", 3, 0x03, &team);
        QVERIFY(team);
        team->setTitle(u"Launch team");
        team->Release();
        rights->setPrincipal(u"55", 2, 0x01, nullptr);
        Json::Value value;
        QVERIFY(Json::Reader().parse(answer.toStdString(), value));
        value["fileGuid"] = kBudget.toStdString();
        QSignalSpy avatars(handler(), &CurrentDocRightDataHandler::sig_finishedDealAvatarDatas);
        handler()->onFinishedRespAvatarDatas(value);
        // Nothing to download: the answer ends at once.
        QCOMPARE(avatars.count(), 1);
        const QVector<AvatarItem> items = shown();
        QCOMPARE(keys(items), shownKeys);
        QStringList shownNames;
        for (const AvatarItem &item : items) {
            shownNames << item.name;
            // Only groups, departments and templates carry a letter, so every other key must be
            // marked as a user, including -1.
            QCOMPARE(item.isUser, !QStringLiteral("GDT").contains(item.key.at(0)));
        }
        QCOMPARE(shownNames, names);
    }

    void answerWithoutGuidIsDropped()
    {
        openProtected("dropped.zel", kBudget);
        Json::Value value;
        QVERIFY(Json::Reader().parse(R"({"groups":[{"group_id":-1}],"depts":[{"dept_id":0}]})", value));
        value["fileGuid"] = kBudget.toStdString();
        // Gives the list two fixed principals, which need no download. The spy is made only
        // afterwards, so this answer's signal is not counted.
        handler()->onFinishedRespAvatarDatas(value);
        const QStringList before = keys(shown());
        QSignalSpy avatars(handler(), &CurrentDocRightDataHandler::sig_finishedDealAvatarDatas);
        value.removeMember("fileGuid");
        handler()->onFinishedRespAvatarDatas(value);
        // Three ways of lacking a guid are tried: the member removed, a null answer and an empty
        // string.
        handler()->onFinishedRespAvatarDatas(Json::Value());
        Json::Value emptyGuid = value;
        emptyGuid["fileGuid"] = "";
        handler()->onFinishedRespAvatarDatas(emptyGuid);
        QCOMPARE(avatars.count(), 0);
        QCOMPARE(keys(shown()), before);
        // Confirms that the first answer did fill the list, so that the unchanged list above means
        // something.
        QCOMPARE(before, (QStringList{"G-1", "D0"}));
    }

    // The file id the requests are signed with: a lookup that failed is asked again the next
    // time, one that succeeded is kept for the document and asked no more.
    void fileIdLookupRetriedAfterAFailure()
    {
        VHostDocument *doc = openProtected("contract.zel", kContract);
        IVDocument *d = doc->comDocument();
        const QString info = "/api/v3/docs/" + kContract + "/info";
        QVERIFY(m_services.addFault({{"path", info}, {"status", 500}, {"count", 1}}));
        // The one fault is used up by the first call, which reports -1. The failure is not
        // remembered, so the second call asks again and gets 5002.
        QCOMPARE(documentFileId(d, true), qint64(-1));
        QCOMPARE(documentFileId(d, true), qint64(5002));
        QVERIFY(m_services.addFault({{"path", info}, {"status", 500}, {"count", -1}}));
        // The server now fails every time, so 5002 can only be the kept value.
        QCOMPARE(documentFileId(d, true), qint64(5002));
        // The kept value belongs to lookups made with true; with false it is not handed out.
        QCOMPARE(documentFileId(d, false), qint64(-1));
    }

    void principalKeys()
    {
        VHostDocument *doc = openProtected("keys.zel", kBudget);
        IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
        rights->setPrincipal(u"12", 3, 0x03, nullptr);
        rights->setPrincipal(u"7", 4, 0x01, nullptr);
        IVPermission *entry = nullptr;
        QVERIFY(CurrentDocRightDataHandler::principalEntry("G12", &entry));
        // The returned entry is a reference the caller releases. The pointer is cleared after each
        // release, so the next check cannot be satisfied by the old one.
        QVERIFY(entry);
        QCOMPARE(entry->rightsBits(), 0x03u);
        entry->Release();
        entry = nullptr;
        QVERIFY(CurrentDocRightDataHandler::principalEntry("D7", &entry));
        QVERIFY(entry);
        entry->Release();
        entry = nullptr;
        // A bare id is a user: there is no user 12.
        QVERIFY(CurrentDocRightDataHandler::principalEntry("12", &entry));
        // A well-formed key with no matching entry still counts as success and leaves the pointer
        // null; only an empty key makes the call itself fail.
        QVERIFY(!entry);
        QVERIFY(!CurrentDocRightDataHandler::principalEntry(QString(), &entry));
    }

    // Only an object with an integral "result" and a text "task" is announced.
    void applyMoreAnswerForms_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<int>("result");
        QTest::newRow("answered") << QByteArray("{\"result\":2,\"task\":\"t\"}") << true << 2;
        // 2.0 has no fraction and counts as the integer 2.
        QTest::newRow("integral real") << QByteArray("{\"result\":2.0,\"task\":\"t\"}") << true << 2;
        QTest::newRow("answer an array") << QByteArray("[{\"result\":2,\"task\":\"t\"}]") << false << 0;
        QTest::newRow("answer a number") << QByteArray("2") << false << 0;
        QTest::newRow("answer text") << QByteArray("\"t\"") << false << 0;
        QTest::newRow("answer null") << QByteArray("null") << false << 0;
        QTest::newRow("task a number") << QByteArray("{\"result\":2,\"task\":7}") << false << 0;
        QTest::newRow("task missing") << QByteArray("{\"result\":2}") << false << 0;
        // Of the value forms only the first two, 0 and -1, are integers within the int range.
        const QVector<valueforms::Form> forms = valueforms::all();
        // For i = 0 and 1 the expected results are 0 and -1, which is what -i gives. In the
        // remaining rows nothing is announced, so the number there is not compared.
        for (int i = 0; i < forms.size(); ++i)
            QTest::addRow("result %s", forms[i].name)
                << QByteArray("{\"result\":" + forms[i].json + ",\"task\":\"t\"}") << (i < 2) << -i;
    }

    void applyMoreAnswerForms()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, announced);
        QFETCH(int, result);
        Json::Value value;
        QVERIFY(Json::Reader().parse(answer.toStdString(), value));
        QSignalSpy answered(handler(), &CurrentDocRightDataHandler::sig_finishedApplyMorePermission);
        handler()->onFinishedRespApplyMorePermission(value);
        QCOMPARE(answered.count(), announced ? 1 : 0);
        if (announced) {
            QCOMPARE(answered.at(0).at(0).toInt(), result);
            QCOMPARE(answered.at(0).at(1).toString(), QStringLiteral("t"));
        }
    }

    void applyMorePermission()
    {
        // With no active document an empty guid has nothing to fall back on and the request is
        // refused. Given a guid, it is sent even though no document is open.
        VHostCore::instance()->closeAll();
        QVERIFY(!activeDocument());
        QVERIFY(!handler()->applyMorePermission(1 << 6, "t", QString()));
        QSignalSpy answered(handler(), &CurrentDocRightDataHandler::sig_finishedApplyMorePermission);
        QVERIFY(handler()->applyMorePermission(1 << 6, QStringLiteral("copy please"), kBudget));
        QVERIFY(answered.wait(15000));
        QCOMPARE(answered.at(0).at(0).toInt(), 1);
        QCOMPARE(answered.at(0).at(1).toString(), QStringLiteral("copy please"));
        // No guard: the same request again is sent and refused as already submitted.
        QVERIFY(handler()->applyMorePermission(1 << 6, QStringLiteral("again"), kBudget));
        QVERIFY(answered.wait(15000));
        // The first application was answered with 1; the repeated one gets 2. The text of each
        // request comes back as the second signal argument.
        QCOMPARE(answered.at(1).at(0).toInt(), 2);
    }

    // Last: its delayed answers arrive after it ends.
    void fiveSecondGuard()
    {
        openProtected("guard.zel", kPlan);
        // The delay is longer than both the guard and the 8-second wait below, so no answer can
        // release the guard early and only its own time-out can.
        QVERIFY(m_services.addFault({{"path", "/api/v4/docs/" + kPlan + "/rights"}, {"delay_ms", 9000}, {"count", -1}}));
        QElapsedTimer first;
        first.start();
        QVERIFY(handler()->requestDocRights());
        QVERIFY(!handler()->requestDocRights());
        // The avatar request has its own guard.
        QVERIFY(handler()->requestAvatarDatas());
        QVERIFY(!handler()->requestAvatarDatas());
        bool sentAgain = false;
        // The flag stops the polling from sending, or being refused, once more after the request
        // has gone through.
        QTRY_VERIFY_WITH_TIMEOUT(sentAgain || (sentAgain = handler()->requestDocRights()), 8000);
        QVERIFY(first.elapsed() >= CurrentDocRightDataHandler::kRequestGuardMs);
    }
};

int main(int argc, char **argv)
{
    // The application is created here because the tests need VxApplication itself. It is declared
    // before the test object and so outlives it.
    VxApplication app(argc, argv);
    TestCurrentDocRights test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_currentdocrights.moc"
