// The team-save tip on stand-in documents: "Not change" asks nothing, a choice grants the
// team its rights once the member list has come, the member limit, the 10 s time-out, and
// answers meant for another team or document.

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <json/value.h>

#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "tips/vxpermissionteamsavetip.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "widgettestmain.h"

namespace {

// Drives the tip by hand against a document in the shared host. A test makes the document active,
// opens the tip, picks a radio button and clicks OK; signal spies record what the tip asks for,
// and the test plays the member service by calling onUserRightsInfoReady() and onTeamInfoReady()
// itself. The outcome is read from loadResult, from the tip's labels and buttons, and from the
// host's own rights list through principalRights(). init() has to sign in the account that
// teamDocument() makes the owner, or the host would refuse the grant.
const QString kGuid = QStringLiteral("7d1e2f30-4a5b-4c6d-8e9f-0a1b2c3d4e5f");
const QString kTeam = QStringLiteral("Launch team");
// The group id goes out as text in teamInfoRequest and has to come back in the answer; the granted
// entry is listed under the contact id below, with principal type 3.
constexpr qint64 kGroup = 3001;
constexpr qint64 kContact = 88;

// A protected active document of the signed-in account; `extra` more users on its list.
VHostDocument *teamDocument(bool rightsPresent, int extra = 0)
{
    VHostCore *core = VHostCore::instance();
    VHostDocument *doc = core->newDocument();
    VHostDocumentData &data = doc->data();
    data.docGuid = kGuid;
    data.creatorId = 1001;
    // The same account that init() signs in, which is what lets it change the list.
    data.owner = VPrincipal{QStringLiteral("1001"), 2, 0xDF, QStringLiteral("Ann")};
    // The list holds a copy, so a later change to data.owner does not reach this entry;
    // refusedGrantIsAFailure() has to change both.
    data.principals.append(std::make_shared<VPrincipal>(*data.owner));
    // The ids start at 50000, clear of the other ids used here. With the owner's entry, the list
    // ends up `extra` + 1 long.
    for (int i = 0; i < extra; ++i)
        data.principals.append(std::make_shared<VPrincipal>(VPrincipal{QString::number(50000 + i), 2, 0x01, QString()}));
    // When false, the tip has to fetch the document's rights before it asks for the team.
    data.rightsEnabled = rightsPresent;
    // principalRights() looks at the active document, so without this it would read another list
    // or none.
    core->setActiveDocument(doc);
    return doc;
}

// Rights of the principal (id, type) on the active document; -1 when not listed.
int principalRights(const QString &id, int type)
{
    IVDocumentRights *rights = VHostCore::instance()->activeDocument()->comDocument()->securityDocument()->rights();
    // Starts as null so that a lookup that finds nothing is seen below as "not listed".
    IVPermission *entry = nullptr;
    rights->findPrincipal(reinterpret_cast<const OLECHAR *>(id.utf16()), type, &entry);
    if (!entry)
        return -1;
    // Read before Release(), since the entry may be gone once its reference is given back.
    const int bits = static_cast<int>(entry->rightsBits());
    entry->Release();
    return bits;
}

QString content(VxPermissionTeamSaveTip &tip)
{
    return tip.findChild<QLabel *>(QStringLiteral("labelContent"))->text();
}

QPushButton *button(VxPermissionTeamSaveTip &tip, const char *name)
{
    return tip.findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

// init() and cleanup() run around every test function and every data row, so no document or
// account carries over.
class TestTeamSaveTip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void notChangeSendsNothing();
    void grantsTeam_data();
    void grantsTeam();
    void answerForAnotherTeamIgnored();
    void rightsFetchedFirst();
    void refusedGrantIsAFailure();
    void memberLimitNotice_data();
    void memberLimitNotice();
    void noAnswerWithinTimeout();
    void signOutCloses();
};

void TestTeamSaveTip::init()
{
    // The reset comes first so that the sign-in is what the test starts with.
    VHostCore::instance()->reset();
    VHostCore::instance()->signIn(QStringLiteral("1001"), QStringLiteral("Ann"));
}

void TestTeamSaveTip::cleanup()
{
    VHostCore::instance()->reset();
}

void TestTeamSaveTip::notChangeSendsNothing()
{
    teamDocument(true);
    VxPermissionTeamSaveTip tip(nullptr, QStringLiteral("plan.docx"), kTeam, kGroup, kContact, 400);
    // The spies are attached before the tip is shown, so a request sent as early as that would be
    // counted too.
    QSignalSpy rights(&tip, &VxPermissionTeamSaveTip::docRightsRequest);
    QSignalSpy team(&tip, &VxPermissionTeamSaveTip::teamInfoRequest);
    QSignalSpy result(&tip, &VxPermissionTeamSaveTip::loadResult);
    tip.show();
    QVERIFY(tip.findChild<QRadioButton *>(QStringLiteral("radio1"))->isChecked());
    QTest::mouseClick(button(tip, "btnOK"), Qt::LeftButton);
    QVERIFY(!tip.isVisible());
    QCOMPARE(tip.result(), 1);
    // Counts cannot be negative, so a sum of 0 means that none of the three signals was sent.
    QCOMPARE(rights.count() + team.count() + result.count(), 0);
    QCOMPARE(principalRights(QString::number(kContact), 3), -1);
}

// `choice` is the number in the radio button's name, `mask` the rights the team must then have on
// the list, and `readOnly` the second value of loadResult. Choice 2 gives 0x01 and true, choice 3
// gives 0x0F and false.
void TestTeamSaveTip::grantsTeam_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("View Only") << 2 << 0x01 << true;
    QTest::newRow("Edit") << 3 << 0x0F << false;
}

void TestTeamSaveTip::grantsTeam()
{
    QFETCH(int, choice);
    QFETCH(int, mask);
    QFETCH(bool, readOnly);
    teamDocument(true);
    VxPermissionTeamSaveTip tip(nullptr, QStringLiteral("plan.docx"), kTeam, kGroup, kContact, 400);
    QSignalSpy team(&tip, &VxPermissionTeamSaveTip::teamInfoRequest);
    QSignalSpy result(&tip, &VxPermissionTeamSaveTip::loadResult);
    tip.show();
    tip.findChild<QRadioButton *>(QStringLiteral("radio%1").arg(choice))->setChecked(true);
    QTest::mouseClick(button(tip, "btnOK"), Qt::LeftButton);
    // The click only asks for the members; nothing is granted until the answer below.
    QCOMPARE(team.count(), 1);
    QCOMPARE(team.at(0).at(0).toString(), kTeam);
    QCOMPARE(team.at(0).at(1).toString(), QStringLiteral("3001"));
    QCOMPARE(content(tip), QStringLiteral("Authorizing team members..."));
    // Disabled while waiting, so a second click cannot send the request twice.
    QVERIFY(!button(tip, "btnOK")->isEnabled());

    tip.onTeamInfoReady(kTeam, QStringLiteral("3001"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    QCOMPARE(tip.result(), 1);
    QVERIFY(!tip.isVisible());
    QCOMPARE(result.count(), 1);
    // The values are success, read-only and the number of members in the answer, three here.
    QCOMPARE(result.at(0), (QVariantList{true, readOnly, 3}));
    QCOMPARE(principalRights(QString::number(kContact), 3), mask);
}

void TestTeamSaveTip::answerForAnotherTeamIgnored()
{
    teamDocument(true);
    VxPermissionTeamSaveTip tip(nullptr, QStringLiteral("plan.docx"), kTeam, kGroup, kContact, 400);
    QSignalSpy result(&tip, &VxPermissionTeamSaveTip::loadResult);
    tip.show();
    tip.findChild<QRadioButton *>(QStringLiteral("radio3"))->setChecked(true);
    QTest::mouseClick(button(tip, "btnOK"), Qt::LeftButton);
    // First the right id with a wrong name, then the right name with a wrong id: both have to
    // match before the tip acts.
    tip.onTeamInfoReady(QStringLiteral("Other team"), QStringLiteral("3001"), {QStringLiteral("1")});
    tip.onTeamInfoReady(kTeam, QStringLiteral("3002"), {QStringLiteral("1")});
    QVERIFY(tip.isVisible());
    QCOMPARE(result.count(), 0);
    QCOMPARE(principalRights(QString::number(kContact), 3), -1);
}

void TestTeamSaveTip::rightsFetchedFirst()
{
    VHostDocument *doc = teamDocument(false);
    VxPermissionTeamSaveTip tip(nullptr, QStringLiteral("plan.docx"), kTeam, kGroup, kContact, 400);
    QSignalSpy rights(&tip, &VxPermissionTeamSaveTip::docRightsRequest);
    QSignalSpy team(&tip, &VxPermissionTeamSaveTip::teamInfoRequest);
    tip.show();
    tip.findChild<QRadioButton *>(QStringLiteral("radio2"))->setChecked(true);
    QTest::mouseClick(button(tip, "btnOK"), Qt::LeftButton);
    QCOMPARE(rights.count(), 1);
    QCOMPARE(rights.at(0).at(0).toString(), kGuid);
    // The team request is held back until the rights have come.
    QCOMPARE(team.count(), 0);

    Json::Value list(Json::objectValue);
    Json::Value entry(Json::objectValue);
    entry["principalid"] = "1001";
    entry["principaltype"] = 2;
    entry["operationids"].append(1);
    list["docrights"].append(entry);
    // append() stored a copy, so the same entry can be refilled for the second user without
    // changing the first.
    entry["principalid"] = "2002";
    // Starts a new array; otherwise the 1 from the first entry would stay beside the 3.
    entry["operationids"] = Json::Value(Json::arrayValue);
    entry["operationids"].append(3);
    list["docrights"].append(entry);
    // The member service announces every document's rights: another document's list changes nothing.
    tip.onUserRightsInfoReady(QStringLiteral("another-guid"), list);
    QVERIFY(tip.isVisible());
    QCOMPARE(team.count(), 0);
    QCOMPARE(principalRights(QStringLiteral("2002"), 2), -1);

    tip.onUserRightsInfoReady(kGuid, list);
    // The list carries operation numbers, not bits: operation 3 alone becomes the mask 0x01. The
    // principal type is kept as 2.
    QCOMPARE(principalRights(QStringLiteral("2002"), 2), 0x01);
    QVERIFY(doc->data().rightsEnabled);
    // The rights' arrival alone sends the held team request, with no further click.
    QCOMPARE(team.count(), 1);
}

// An account that may not change the list: the host refuses the team, and the tip says so.
void TestTeamSaveTip::refusedGrantIsAFailure()
{
    VHostDocument *doc = teamDocument(true);
    // Creator and owner both become 2002, while the signed-in account 1001 stays first on the list
    // with its rights cut to 0x03.
    doc->data().creatorId = 2002;
    doc->data().owner = VPrincipal{QStringLiteral("2002"), 2, 0xDF, QStringLiteral("Bo")};
    doc->data().principals.first()->rights = 0x03;
    VxPermissionTeamSaveTip tip(nullptr, QStringLiteral("plan.docx"), kTeam, kGroup, kContact, 400);
    QSignalSpy result(&tip, &VxPermissionTeamSaveTip::loadResult);
    tip.show();
    tip.findChild<QRadioButton *>(QStringLiteral("radio3"))->setChecked(true);
    QTest::mouseClick(button(tip, "btnOK"), Qt::LeftButton);
    tip.onTeamInfoReady(kTeam, QStringLiteral("3001"), {QStringLiteral("1"), QStringLiteral("2")});
    QCOMPARE(principalRights(QString::number(kContact), 3), -1);
    QVERIFY(tip.isVisible());
    // A refusal and a full list are separate outcomes: this one offers Retry, the limit notice
    // does not.
    QVERIFY(!tip.isLimitExceeded());
    QCOMPARE(result.count(), 1);
    // The member count is reported even though the grant failed, unlike after a time-out, where it
    // is 0.
    QCOMPARE(result.at(0), (QVariantList{false, false, 2}));
    QCOMPARE(content(tip), QStringLiteral("Cannot authorize the team. Try again?"));
    QCOMPARE(button(tip, "btnOK")->text(), QStringLiteral("Retry"));
}

void TestTeamSaveTip::memberLimitNotice_data()
{
    QTest::addColumn<QString>("closeBy");
    // The notice turns btnCancel into its OK button, hence the row's name.
    QTest::newRow("its OK") << QStringLiteral("btnCancel");
    QTest::newRow("close button") << QStringLiteral("btnClose");
}

void TestTeamSaveTip::memberLimitNotice()
{
    QFETCH(QString, closeBy);
    // 399 users and the owner make 400 entries, so the team would be the 401st.
    teamDocument(true, 399);
    VxPermissionTeamSaveTip tip(nullptr, QStringLiteral("plan.docx"), kTeam, kGroup, kContact, 400);
    QSignalSpy result(&tip, &VxPermissionTeamSaveTip::loadResult);
    tip.show();
    tip.findChild<QRadioButton *>(QStringLiteral("radio3"))->setChecked(true);
    QTest::mouseClick(button(tip, "btnOK"), Qt::LeftButton);
    tip.onTeamInfoReady(kTeam, QStringLiteral("3001"), {QStringLiteral("1")});
    QVERIFY(tip.isVisible());
    QVERIFY(tip.isLimitExceeded());
    QVERIFY(content(tip).startsWith(QStringLiteral("The file has exceeded 400 members")));
    QVERIFY(button(tip, "btnOK")->isHidden());
    QCOMPARE(button(tip, "btnCancel")->text(), QStringLiteral("OK"));
    // Reaching the limit sends no loadResult, neither success nor failure; only the notice tells
    // of it.
    QCOMPARE(result.count(), 0);
    QCOMPARE(principalRights(QString::number(kContact), 3), -1);
    QTest::mouseClick(tip.findChild<QAbstractButton *>(closeBy), Qt::LeftButton);
    // Either button ends the tip with 1, the same result as a completed grant.
    QCOMPARE(tip.result(), 1);
    QVERIFY(!tip.isVisible());
}

void TestTeamSaveTip::noAnswerWithinTimeout()
{
    teamDocument(true);
    VxPermissionTeamSaveTip tip(nullptr, QStringLiteral("plan.docx"), kTeam, kGroup, kContact, 400);
    QSignalSpy team(&tip, &VxPermissionTeamSaveTip::teamInfoRequest);
    QSignalSpy result(&tip, &VxPermissionTeamSaveTip::loadResult);
    tip.show();
    tip.findChild<QRadioButton *>(QStringLiteral("radio3"))->setChecked(true);
    QElapsedTimer clock;
    // Started before the click, so the measured time covers the whole wait.
    clock.start();
    QTest::mouseClick(button(tip, "btnOK"), Qt::LeftButton);
    // Keeps the event loop running so that the tip's own timer can fire, and allows 5 s beyond the
    // expected 10.
    QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, 15000);
    // Guards against giving up too early; the bound sits 100 ms under 10 s to leave room for timer
    // inaccuracy.
    QVERIFY2(clock.elapsed() >= 9900, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(result.at(0), (QVariantList{false, false, 0}));
    QCOMPARE(content(tip), QStringLiteral("Cannot get member information. Try again?"));
    QCOMPARE(button(tip, "btnOK")->text(), QStringLiteral("Retry"));
    QVERIFY(button(tip, "btnOK")->isEnabled());
    QVERIFY(tip.isVisible());

    // Retry: the answer now comes and the grant goes through.
    QTest::mouseClick(button(tip, "btnOK"), Qt::LeftButton);
    // One request from the first click and one from Retry: the tip asks again instead of reusing
    // the old request.
    QCOMPARE(team.count(), 2);
    tip.onTeamInfoReady(kTeam, QStringLiteral("3001"), {QStringLiteral("1"), QStringLiteral("2")});
    QCOMPARE(tip.result(), 1);
    // The first result was the time-out, so the last one is the retry's.
    QCOMPARE(result.last(), (QVariantList{true, false, 2}));
}

void TestTeamSaveTip::signOutCloses()
{
    teamDocument(true);
    VxPermissionTeamSaveTip tip(nullptr, QStringLiteral("plan.docx"), kTeam, kGroup, kContact, 400);
    // Queued before exec(), which blocks; it fires once the tip's own event loop runs.
    QTimer::singleShot(0, [] { VHostCore::instance()->signOut(); });
    // Here a sign-out closes the tip with 0 and needs no button.
    QCOMPARE(tip.exec(), 0);
}

CORVANE_HOST_TEST_MAIN(TestTeamSaveTip)
#include "tst_teamsavetip.moc"
