// The member service against the stand-in web services through the host's cloud-account
// service: company, group and team lists, the account search, user records, avatars into
// the head-icon cache, malformed records and the answers after stop.

#include <QtTest>

#include "core/vxcorvaneinstance.h"
#include "service/memberrecords.h"
#include "service/vxcorvaneheadiconmgr.h"
#include "service/vxcorvanememberservice.h"
#include "vhostcore.h"
#include "vsecdocserverhelper.h"
#include "valueforms.h"
#include "vxapplication.h"
#include "zelservicesprocess.h"

namespace {

VCloudAccountService *host()
{
    return VxApplication::instance()->cloudAccountService();
}

// Keeps the order of the list, so comparing the result with a QStringList checks the order of the
// members as well as their ids.
QStringList ids(const MemberItemVector &members)
{
    QStringList out;
    for (const MemberItem &m : members)
        out.append(m.userid);
    return out;
}

// Takes the number after the last dash of a call id: "x-17" gives 17. Without a dash the search
// returns -1, the whole text is converted, and text that is no number gives 0.
int rpcNumber(const QString &id)
{
    return id.mid(id.lastIndexOf(QLatin1Char('-')) + 1).toInt();
}

} // namespace

class TestMemberService : public QObject
{
    Q_OBJECT

    ZelServicesProcess m_services;

    // Two steps in a fixed order: the web services hand out a session for the account, then the
    // host is signed in with that session. A failed QVERIFY returns from this helper only, so the
    // calling test goes on, with its failure recorded.
    void signIn(const QString &account, const QString &userId, const QString &companyId)
    {
        const QString session = m_services.signIn(account);
        QVERIFY(!session.isEmpty());
        VHostCore::instance()->signIn(userId, account, QString(), companyId, session);
    }

    // The id the next call of the host service gets; the call in between is cancelled, so
    // only the test answers it.
    QString nextCallId(const std::function<void()> &call)
    {
        // The probes have no receiver, so their answers do not reach any service.
        const QString before = host()->call(QStringLiteral("getCompanyId"), {}, nullptr, QString());
        call();
        const QString after = host()->call(QStringLiteral("getCompanyId"), {}, nullptr, QString());
        // A difference other than 2 means that the function made no call or more than one, and the
        // id cannot be told. The empty result makes the caller's check fail instead of answering
        // the wrong call.
        if (rpcNumber(after) != rpcNumber(before) + 2)
            return QString();
        QString id = before;
        // The length 32 is more than the digits left, and QString::replace() stops at the end of
        // the text, so the whole old number goes even when the new one is longer: "x-9" becomes
        // "x-10".
        id.replace(id.lastIndexOf(QLatin1Char('-')) + 1, 32, QString::number(rpcNumber(before) + 1));
        host()->cancel(id);
        return id;
    }

private slots:
    void initTestCase()
    {
        // The core has to be set up before host() is first used, as the next line does.
        VxApplication::instance()->initCore();
        QVERIFY(host());
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        // The address is read after the start and set before init() signs in for the first test,
        // so that the requests go to the local services.
        SecDocServerHelper::setDomain(m_services.baseUrl());
        QVERIFY(VxCorvaneInstance::instance());
    }

    void init()
    {
        // Runs before each test and brings back the same account and company, because some tests
        // sign in as another user or sign out and leave it that way.
        signIn(QStringLiteral("alice.owner"), QStringLiteral("10001"), QStringLiteral("5001"));
    }

    void companyAndGroupsWithAvatars()
    {
        // This test uses the shared service of the instance, matching the shared icon manager it
        // looks at below. The other tests create a service of their own, so their lists start
        // empty.
        VxCorvaneMemberService *service = VxCorvaneInstance::instance()->memberService();
        QSignalSpy companyBack(service, &VxCorvaneMemberService::companyInfoBack);
        QSignalSpy companyItems(service, &VxCorvaneMemberService::companyItemsBack);
        QSignalSpy groupBack(service, &VxCorvaneMemberService::groupInfoBack);
        QSignalSpy groupItems(service, &VxCorvaneMemberService::groupItemsBack);
        service->requestCompanyInfo();
        // The request must return before anything is reported, so a caller can still connect to
        // the signals after calling it.
        QVERIFY(companyBack.isEmpty());
        QTRY_COMPARE(companyItems.size(), 1);
        QTRY_COMPARE(groupItems.size(), 1);
        // No waiting here: the signal with the ids comes before the one with the members, so once
        // both lists are in, it must have been emitted.
        QCOMPARE(companyBack.size(), 1);
        QCOMPARE(groupBack.size(), 1);
        // Lists are kept under the second part of the ids, the directory asked with the first.
        QCOMPARE(groupItems.at(0).at(0).toString(), QStringLiteral("group-3002"));

        const QMap<QString, MemberItemVector> company = service->companyMembers();
        QCOMPARE(company.keys(), QStringList{"company-5001"});
        QCOMPARE(company.value("company-5001").size(), 50);
        const MemberItem alice = company.value("company-5001").first();
        QCOMPARE(alice.userid, QStringLiteral("10001"));
        QCOMPARE(alice.nickname, QStringLiteral("Alice Marsh"));
        QCOMPARE(alice.account, QStringLiteral("alice.owner"));
        QCOMPARE(alice.email, QStringLiteral("alice.owner@corvane.test"));
        QCOMPARE(alice.phonenumber, QStringLiteral("13800000001"));
        // Just the start of the address is compared, since the test does not fix the value after
        // "t=".
        QVERIFY(alice.pic.startsWith(m_services.baseUrl() + "/avatars/10001.png?t="));
        QCOMPARE(ids(service->groupMembers().value("group-3002")), QStringList({"10001", "10007", "10008", "10030", "10041"}));
        // A name with the record separators in it arrives whole and readable.
        const MemberItemVector members = company.value("company-5001");
        // The member is searched by id because the test makes no claim about the place in the
        // list. The check against end() has to come before the iterator is used.
        const auto wim = std::find_if(members.begin(), members.end(), [](const MemberItem &m) { return m.userid == "10049"; });
        QVERIFY(wim != members.end());
        // The name holds the full-width forms of ';' and '|'. The plain characters separate fields
        // and records in a member list, so with them this name would be cut into extra fields and
        // shift the ones behind it.
        QCOMPARE(wim->nickname, QStringLiteral("Wim Hart\uFF1B Ops \uFF5C Berlin"));
        QCOMPARE(wim->account, QStringLiteral("wim.hart2"));

        // Every listed member's avatar lands in the head-icon cache.
        VxCorvaneHeadIconMgr *icons = VxCorvaneHeadIconMgr::instance();
        QVERIFY(icons);
        // The avatars are fetched and saved after the lists have been reported, so the cache can
        // only be checked by waiting. The two ids are the first and the last member of the group.
        QTRY_VERIFY(icons->hasCachedIcon("10001"));
        QTRY_VERIFY(icons->hasCachedIcon("10041"));
        // Waits for the remaining saves as well, so none is still under way when the next test
        // begins.
        QTRY_COMPARE(icons->pendingSaveCount(), 0);
    }

    void personalAccountHasNoCompanyList()
    {
        // The company id "0" stands for an account without a company. The company step still
        // reports back once, but no member list is stored, and the group lists are fetched as
        // usual.
        signIn(QStringLiteral("petra.personal"), QStringLiteral("20001"), QStringLiteral("0"));
        VxCorvaneMemberService service;
        QSignalSpy companyBack(&service, &VxCorvaneMemberService::companyInfoBack);
        QSignalSpy groupItems(&service, &VxCorvaneMemberService::groupItemsBack);
        service.requestCompanyInfo();
        QTRY_COMPARE(groupItems.size(), 1);
        QCOMPARE(companyBack.size(), 1);
        QVERIFY(service.companyMembers().isEmpty());
        QCOMPARE(ids(service.groupMembers().value("group-3003")), QStringList({"20001", "20003"}));
    }

    void signedOutListsFail()
    {
        // The next init() signs in again, so the missing session does not reach the following
        // tests.
        VHostCore::instance()->signOut();
        VxCorvaneMemberService service;
        QSignalSpy companyError(&service, &VxCorvaneMemberService::commpanyInfoError);
        QSignalSpy groupError(&service, &VxCorvaneMemberService::groudInfoError);
        service.requestCompanyInfo();
        QTRY_COMPARE(companyError.size(), 1);
        // Both errors have to arrive: when the company step fails, the group step must still come
        // to an end of its own, or a caller waiting for it would hang.
        QTRY_COMPARE(groupError.size(), 1);
    }

    void teamMembers()
    {
        VxCorvaneMemberService service;
        QSignalSpy team(&service, &VxCorvaneMemberService::teamInfoBack);
        // The empty group id must not lead to a signal. That the one signal seen belongs to the
        // second request is shown by its second argument, "3002".
        service.requestTeamInfo(QStringLiteral("team-7"), QString());
        service.requestTeamInfo(QStringLiteral("team-7"), QStringLiteral("3002"));
        QTRY_COMPARE(team.size(), 1);
        QCOMPARE(team.at(0).at(0).toString(), QStringLiteral("team-7"));
        QCOMPARE(team.at(0).at(1).toString(), QStringLiteral("3002"));
        QCOMPARE(team.at(0).at(2).toStringList(), QStringList({"10001", "10007", "10008", "10030", "10041"}));
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("userId"); // empty: searchFailed
        QTest::newRow("e-mail") << "bob.reader@corvane.test" << "10002";
        QTest::newRow("e-mail in capitals") << "BOB.READER@CORVANE.TEST" << "10002";
        QTest::newRow("phone") << "13700020003" << "20003";
        QTest::newRow("unknown e-mail") << "nobody@corvane.test" << "";
        QTest::newRow("ten digits") << "1370002000" << "";
        // Eleven digits as in a valid number, but not starting with 1.
        QTest::newRow("leading 2") << "23700020003" << "";
        // Eleven characters with a sign in front. A check by converting the text to a number would
        // accept it, so the characters themselves have to be checked.
        QTest::newRow("plus sign") << "+3700020003" << "";
        QTest::newRow("no address") << "bob" << "";
    }

    void search()
    {
        QFETCH(QString, text);
        QFETCH(QString, userId);
        VxCorvaneMemberService service;
        QSignalSpy found(&service, &VxCorvaneMemberService::searchFinished2);
        QSignalSpy failed(&service, &VxCorvaneMemberService::searchFailed);
        service.searchAccount(text);
        // Waiting for the sum lets either outcome end the wait at once. It also fails when both
        // signals have been emitted by then.
        QTRY_COMPARE(found.size() + failed.size(), 1);
        QCOMPARE(found.isEmpty() ? QString() : found.at(0).at(0).toString(), userId);
    }

    void checkAccountTypes()
    {
        VxCorvaneMemberService service;
        // The return value says whether a search was started, not whether the account exists; the
        // result comes later through searchFinished2. The type is accepted in capitals. An unknown
        // type and an empty account are refused at once.
        QVERIFY(service.checkAccountExists(QStringLiteral("EMAIL"), QStringLiteral("bob.reader@corvane.test")));
        QVERIFY(!service.checkAccountExists(QStringLiteral("name"), QStringLiteral("bob")));
        QVERIFY(!service.checkAccountExists(QStringLiteral("phone"), QString()));
        // The spy can be created after the call because the answer needs the event loop, which has
        // not run since. One signal in all shows that the two refused calls sent nothing that was
        // found.
        QSignalSpy found(&service, &VxCorvaneMemberService::searchFinished2);
        QTRY_COMPARE(found.size(), 1);
    }

    void userRecords_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::newRow("user info") << "onUserInfoRespone";
        QTest::newRow("check") << "onCheckUserInfoRespone";
        QTest::newRow("search") << "onSearchReponse";
    }

    void userRecords()
    {
        QFETCH(QString, slot);
        VxCorvaneMemberService service;
        QSignalSpy info(&service, &VxCorvaneMemberService::userInfoArrived);
        QSignalSpy found(&service, &VxCorvaneMemberService::searchFinished);
        // The name of the answering slot is passed as text, so it has to match the spelling of the
        // slot exactly; the compiler does not notice a wrong one.
        service.requestUserInfo(QStringLiteral("20003"), slot);
        // One request ends in different signals: the first slot emits userInfoArrived, the other
        // two emit searchFinished.
        QSignalSpy &spy = slot == QLatin1String("onUserInfoRespone") ? info : found;
        QTRY_COMPARE(spy.size(), 1);
        const MemberItem sam = spy.at(0).at(0).value<MemberItem>();
        QCOMPARE(sam.userid, QStringLiteral("20003"));
        QCOMPARE(sam.nickname.isEmpty(), false);
        QCOMPARE(sam.account, QStringLiteral("sam.solo"));
        QCOMPARE(sam.email, QStringLiteral("sam@mail.corvane.test"));
        QCOMPARE(sam.phonenumber, QStringLiteral("13700020003"));
    }

    void userInfoAnswers_data()
    {
        QTest::addColumn<QString>("userInfo");
        // This address is sent beside the user record and not inside it. It is used when the
        // record has none, as in the second row.
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("userId"); // empty: no member
        QTest::newRow("full") << R"({"userid":7,"nickname":"N","email":"a@b.cn"})" << "" << "7";
        QTest::newRow("e-mail from the answer") << R"({"userid":7,"nickname":"N"})" << "x@y.cn" << "7";
        QTest::newRow("not JSON") << "{userid:" << "" << "";
        QTest::newRow("array") << "[1,2]" << "" << "";
        // The id must be a JSON number. The same digits as text are refused.
        QTest::newRow("id as text") << R"({"userid":"7"})" << "" << "";
        QTest::newRow("id too big") << R"({"userid":99999999999999999999})" << "" << "";
        // 4294967296 is 2 to the power of 32. Cut to 32 bits it would become 0 and name a
        // different account, so the range has to be checked before the conversion.
        QTest::newRow("id beyond 32 bits") << R"({"userid":4294967296})" << "" << "";
        // A wrong type in the nickname does not cost the member: a valid id is what decides.
        QTest::newRow("nickname a number") << R"({"userid":7,"nickname":5,"email":"a@b.cn"})" << "" << "7";
        // Every form of the id: only a whole number within 32 bits names an account.
        const QStringList ids = {"0", "-1", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};
        const QVector<valueforms::Form> forms = valueforms::all();
        // Must come before the loop, since ids.at(i) past the end would stop the program instead
        // of failing the test.
        QCOMPARE(ids.size(), forms.size());
        for (int i = 0; i < forms.size(); ++i) {
            QTest::addRow("userid %s", forms.at(i).name)
                << QString::fromLatin1(R"({"userid":)" + forms.at(i).json + R"(,"email":"a@b.cn"})") << ""
                << ids.at(i);
        }
        QTest::newRow("nested 1,500 deep")
            << QString::fromLatin1(valueforms::nested(R"({"userid":7,"email":"a@b.cn"})")) << "" << "";
    }

    void userInfoAnswers()
    {
        QFETCH(QString, userInfo);
        QFETCH(QString, email);
        QFETCH(QString, userId);
        VxCorvaneMemberService service;
        QSignalSpy info(&service, &VxCorvaneMemberService::userInfoArrived);
        QSignalSpy failed(&service, &VxCorvaneMemberService::searchFailed);
        const VRpcResponse response{{"userInfo", userInfo}, {"email", email}};
        // The slots are called directly with a prepared answer, so neither the host nor the event
        // loop takes part and the counts can be compared at once.
        service.onUserInfoRespone(true, QString(), response);
        service.onCheckUserInfoRespone(true, QString(), response);
        QCOMPARE(info.size(), userId.isEmpty() ? 0 : 1);
        // Both slots get the same answer. With a good record the first emits userInfoArrived and
        // nothing fails; with a bad one there is no member, and the two calls together give
        // exactly one searchFailed.
        QCOMPARE(failed.size(), userId.isEmpty() ? 1 : 0);
        if (!userId.isEmpty()) {
            const MemberItem m = info.at(0).at(0).value<MemberItem>();
            QCOMPARE(m.userid, userId);
            QCOMPARE(m.email, email.isEmpty() ? QStringLiteral("a@b.cn") : email);
        }
    }

    void malformedMemberRecords_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("userIds");
        // Thirteen fields, counted from 0: name at 0, picture at 2, user id at 8, account at 10,
        // e-mail at 11 and phone at 12. The part before the first '|' is the key of the list and
        // not a record.
        const QString good = QStringLiteral("Ann;;pic;;;;;;101;;ann;ann@x.cn;13800000101");
        QTest::newRow("one good") << "5001|" + good << QStringList{"101"};
        // The id stands at its right place, field 8, but the record is one field short. It must be
        // dropped before the phone field at 12 is read.
        QTest::newRow("exactly 12 fields") << "5001|a;b;c;d;e;f;g;h;102;j;k;l" << QStringList();
        QTest::newRow("no field separators") << "5001|Ann pic 103" << QStringList();
        QTest::newRow("no record separator") << QStringLiteral("5001") << QStringList();
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("huge id") << "5001|Ann;;pic;;;;;;123456789012345678901234567890;;ann;a@x.cn;1" << QStringList();
        // One more than the largest signed 64-bit number, 9223372036854775807.
        QTest::newRow("id beyond 64 bits") << "5001|Ann;;pic;;;;;;9223372036854775808;;ann;a@x.cn;1" << QStringList();
        // The user id also names the icon file, so text that could form a path must not get
        // through as an id.
        QTest::newRow("id not a number") << "5001|Ann;;pic;;;;;;../1;;ann;a@x.cn;1" << QStringList();
        QTest::newRow("empty id") << "5001|Ann;;pic;;;;;;;;ann;a@x.cn;1" << QStringList();
        // A short record and an empty one stand between two good ones, and both are passed over
        // without ending the list. The replacement changes the id to 104 and the end of the phone
        // number with it.
        QTest::newRow("bad among good") << "5001|x;y|" + good + "||" + QString(good).replace("101", "104")
                                        << QStringList{"101", "104"};
    }

    void malformedMemberRecords()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, userIds);
        QString key;
        QCOMPARE(ids(parseMemberList(list, MemberRecordLayout::Company, &key)), userIds);
        // Without any '|' the whole text is the key, so "5001" gives the key "5001" and no
        // members; the empty text gives an empty key.
        QCOMPARE(key, list.section(QLatin1Char('|'), 0, 0));

        // The same answer through the service's slot, as the host delivers it.
        VxCorvaneMemberService service;
        QSignalSpy items(&service, &VxCorvaneMemberService::companyItemsBack);
        // The service has noted this id as its pending request, which is why it accepts the answer
        // below although the test and not the host sends it.
        const QString id = nextCallId([&] { service.requestCompanyMembers(QStringLiteral("5001:5001")); });
        QVERIFY(!id.isEmpty());
        const VRpcResponse answer{{"companyMemberInfoList", list}};
        // Calling by name checks that the slot can be found with exactly these argument types.
        // Service and test live in the same thread, so the slot runs before invokeMethod() returns
        // and the spy can be read without waiting.
        QVERIFY(QMetaObject::invokeMethod(&service, "onCompanyMemberInfoListReponse", Q_ARG(bool, true),
                                          Q_ARG(QString, id), Q_ARG(VRpcResponse, answer)));
        // The signal is emitted even when no record was usable, so a listener learns that the list
        // has come back empty.
        QCOMPARE(items.size(), 1);
        QCOMPARE(ids(service.companyMembers().value(key)), userIds);
        // An answer the service did not ask for is ignored.
        service.onCompanyMemberInfoListReponse(true, QStringLiteral("rpc-unknown"), VRpcResponse());
        QCOMPARE(items.size(), 1);
    }

    // A group's members are taken only from the answer to a request the service sent: any
    // other answer leaves the stored lists as they are.
    void groupAnswerOfNoPendingRequestIgnored()
    {
        VxCorvaneMemberService service;
        QSignalSpy items(&service, &VxCorvaneMemberService::groupItemsBack);
        // A group record is shorter than a company record: eleven fields, with the user id at 6
        // instead of 8. The record is well formed, so the unknown call id is the one reason to
        // ignore it.
        const VRpcResponse stray{{"groupMemberInfoList", QStringLiteral("group-9|N;;p;;;;209;;a;e@x.cn;1")}};
        service.onGroupMemberInfoListReponse(true, QStringLiteral("rpc-unknown"), stray);
        QCOMPARE(items.size(), 0);
        QVERIFY(service.groupMembers().isEmpty());

        const QString id = nextCallId([&] { service.requestGroupMembers(QStringLiteral("3002:3002")); });
        QVERIFY(!id.isEmpty());
        const VRpcResponse asked{{"groupMemberInfoList", QStringLiteral("group-3002|N;;p;;;;201;;a;e@x.cn;1")}};
        service.onGroupMemberInfoListReponse(true, id, asked);
        QCOMPARE(items.size(), 1);
        QCOMPARE(service.groupMembers().keys(), QStringList{"group-3002"});
        QCOMPARE(ids(service.groupMembers().value("group-3002")), QStringList{"201"});

        // Sent again after a valid answer, because a finished request must not leave the service
        // open to answers with other ids. Neither a signal nor a second key may appear.
        service.onGroupMemberInfoListReponse(true, QStringLiteral("rpc-unknown"), stray);
        QCOMPARE(items.size(), 1);
        QCOMPARE(service.groupMembers().keys(), QStringList{"group-3002"});
    }

    void groupLayout()
    {
        // The first record has eleven fields and is taken; the second ends after the e-mail, has
        // ten and is dropped. The null pointer shows that a caller with no interest in the key may
        // leave it out.
        QCOMPARE(ids(parseMemberList("g|N;;p;;;;201;;a;e@x.cn;1|N;;p;;;;202;;a;e", MemberRecordLayout::Group, nullptr)),
                 QStringList{"201"});
    }

    void answersAfterStop()
    {
        // Stopped once the company id is known: the company list still arrives and is
        // stored, while the group id list that comes later is ignored.
        VxCorvaneMemberService service;
        QSignalSpy companyItems(&service, &VxCorvaneMemberService::companyItemsBack);
        QSignalSpy groupBack(&service, &VxCorvaneMemberService::groupInfoBack);
        // The connection is direct, so stop() runs inside the emission of companyInfoBack: the
        // company id is known by then, and the group id list has not been handled yet.
        connect(&service, &VxCorvaneMemberService::companyInfoBack, &service, &VxCorvaneMemberService::stop);
        service.requestCompanyInfo();
        QTRY_COMPARE(companyItems.size(), 1);
        QVERIFY(service.isStopped());
        QCOMPARE(service.companyMembers().value("company-5001").size(), 50);

        // Group members asked for before the stop are ignored when they arrive.
        VxCorvaneMemberService groups;
        QSignalSpy groupItems(&groups, &VxCorvaneMemberService::groupItemsBack);
        QSignalSpy team(&groups, &VxCorvaneMemberService::teamInfoBack);
        QSignalSpy userInfo(&groups, &VxCorvaneMemberService::userInfoArrived);
        QSignalSpy check(&groups, &VxCorvaneMemberService::searchFinished);
        // Four requests are under way before the stop. Three of them must end without a signal;
        // the check is the exception and shows that answers still come in.
        groups.requestGroupMembers(QStringLiteral("3002:3002"));
        groups.requestTeamInfo(QStringLiteral("team"), QStringLiteral("3002"));
        groups.requestUserInfo(QStringLiteral("20003"), QStringLiteral("onUserInfoRespone"));
        groups.requestUserInfo(QStringLiteral("20003"), QStringLiteral("onCheckUserInfoRespone"));
        groups.stop();
        QTRY_COMPARE(check.size(), 1); // this one does not look at the stop
        QTRY_VERIFY(groupBack.isEmpty());
        // Let every other answer come in.
        QSignalSpy lastCheck(&groups, &VxCorvaneMemberService::searchFinished);
        groups.requestUserInfo(QStringLiteral("20003"), QStringLiteral("onCheckUserInfoRespone"));
        QTRY_COMPARE(lastCheck.size(), 1);
        QVERIFY(groupItems.isEmpty());
        QVERIFY(team.isEmpty());
        QVERIFY(userInfo.isEmpty());
        // The missing signal is not enough: the ignored answer must not have been stored silently
        // either.
        QVERIFY(groups.groupMembers().isEmpty());
        // This spy watches the first service, which is still alive. Checking it last gives its
        // group id list the time of all the waits above to arrive and be ignored.
        QCOMPARE(groupBack.size(), 0);
    }

    void patterns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("email");
        QTest::addColumn<bool>("phone");
        QTest::newRow("e-mail") << "a.b@c.cn" << true << false;
        QTest::newRow("capitals") << "A.B@C.CN" << true << false;
        QTest::newRow("no domain dot") << "a@c" << false << false;
        QTest::newRow("phone") << "13800000001" << false << true;
        // The first eleven digits alone would pass as a phone number, so the pattern has to cover
        // the whole text and not just find a match inside it.
        QTest::newRow("twelve digits") << "138000000012" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }

    void patterns()
    {
        QFETCH(QString, text);
        QFETCH(bool, email);
        QFETCH(bool, phone);
        // Both functions see every text, so a row also shows that an address is not taken for a
        // phone number and the other way round.
        QCOMPARE(isValidEmail(text), email);
        QCOMPARE(isValidPhoneNumber(text), phone);
    }

    void cleanupTestCase()
    {
        // The host signs out while the web services are still running, then they are stopped; the
        // other order would leave it signed in to services that are gone.
        VHostCore::instance()->signOut();
        QVERIFY(m_services.stop());
    }
};

// Written out because the tests need a VxApplication, which host() reaches through
// VxApplication::instance(); the Qt Test main macros would create one of Qt's own application
// classes. The test object is declared after the application and so destroyed before it.
int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TestMemberService test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_memberservice.moc"
