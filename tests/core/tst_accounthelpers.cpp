// Account, session and application helpers: the login-type table, the signed-in record's
// fields, the cloud client's settings, display names with their cache and network use.

#include <QtTest>

#include "accountservicesfixture.h"
#include "core/accounthelpers.h"
#include "service/accountlookups.h"
#include "service/memberitem.h"
#include "vhostcore.h"
#include "vrtdirs.h"
#include "vrtregistry.h"
#include "vxapplication.h"
#include "core/vxcorvanesettings.h"
#include "vxpluginssettings.h"
#include "vxsignindialog.h"

namespace {

QString cloudClientConfig()
{
    return vrt::dirs::localLumivardHome() + "/ZEL Cloud Files/userdata/fala/config.ini";
}

// Replaces the whole record instead of adding to it: remove() drops the keys an earlier test
// stored, so a key missing from values is really absent when the code under test looks. sync()
// pushes the result to storage, where another settings object can read it.
void writeLastLogin(const QMap<QString, QString> &values)
{
    VxPluginsSettings settings;
    settings.remove("officespace/loginwin/new");
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.setValue("officespace/loginwin/new/" + it.key(), it.value());
    settings.sync();
}

// Stores one key per user id and leaves the other users' modes in place. A test that needs a
// missing mode therefore has to use an id no test writes, as loginMode() does with 10006.
void setLoginMode(const QString &userId, const QString &mode)
{
    const auto settings = vrt::registry::userSettings("Lumivard", "zelcloud");
    settings->setValue(QStringLiteral("usercenter/%1/loginMode").arg(userId), mode);
    settings->sync();
}

} // namespace

class TstAccountHelpers : public QObject
{
    Q_OBJECT

private:
    ZelServicesProcess m_services;

private slots:
    // When this fails QTest runs none of the tests, so they can rely on the services process and
    // the host core being up.
    void initTestCase()
    {
        QVERIFY2(accountfixture::startServices(&m_services), qPrintable(m_services.errorOutput()));
        VxApplication::instance()->initCore();
    }

    // QTest calls this before every data row too, not just before each test function. The request
    // counts checked below depend on the reset, and the sign-in restores the user after rows that
    // signed out or changed the company.
    void init()
    {
        QVERIFY(m_services.resetControl());
        VHostCore::instance()->signIn("10001", "Alice Marsh", "alice@example.com", "5001", "sid-1");
    }

    void loginTypeTable_data()
    {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<QString>("label");
        const QList<QPair<QString, QString>> rows = {
            {"qq_login_type", "qq"}, {"qq", "qq"}, {"qq:12345", "qq"}, {"qq:", "qq"},
            {"wechat_login_type", "wechat"}, {"wechat", "wechat"}, {"wechat:o6_x", "wechat"},
            {"schoolmail_login_type", "email"}, {"email", "email"}, {"email:a@b.example", "email"},
            {"weibo_login_type", "weibo"}, {"sina", "weibo"}, {"sina:998", "weibo"},
            {"ding_login_type", "ding"}, {"dingtalk", "ding"}, {"dingtalk:77", "ding"},
            {"xiaomi_login_type", "xiaomi"}, {"xiaomi", "xiaomi"}, {"xiaomi:1", "xiaomi"},
            {"phone", "phone"}, {"phone:+4912", "phone"},
            {"company_login_type", "company"}, {"zelaccount_login_type", "zel"},
            {"coremailedu:s1", "school"}, {"huawei:h1", "huawei"},
            // Exact keys and prefixes are case-sensitive; keys are not prefixes.
            {"QQ", ""}, {"Sina:1", ""}, {"weibo", ""}, {"ding", ""}, {"company", ""}, {"coremailedu", ""},
            {"huawei", ""}, {"qq_login_type ", ""}, {"", ""}, {"zel", ""},
        };
        // The empty login type gets a readable row name, since a row named "" could not be told
        // apart in the output.
        for (const auto &row : rows)
            QTest::newRow(qPrintable(row.first.isEmpty() ? QString("(empty)") : row.first)) << row.first << row.second;
    }

    void loginTypeTable()
    {
        QFETCH(QString, loginType);
        QFETCH(QString, label);
        QCOMPARE(loginTypeDisplayText(loginType), label);
    }

    void isCompanyAccount_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("companyId");
        QTest::addColumn<bool>("expected");
        QTest::newRow("company") << true << "5001" << true;
        QTest::newRow("company 0") << true << "0" << false;
        // Having text in the company id is not enough. The rows expect a decimal number that fits
        // 32 bits and is not zero: "acme" and "0x10" fail as text, 4294967296 is 2^32 and out of
        // range, while 2147483647 is the largest int and passes.
        QTest::newRow("no company") << true << "" << false;
        QTest::newRow("not a number") << true << "acme" << false;
        QTest::newRow("beyond 32 bits") << true << "4294967296" << false;
        QTest::newRow("largest 32-bit") << true << "2147483647" << true;
        // Only zero is excluded, so a negative id still counts as a company.
        QTest::newRow("negative") << true << "-7" << true;
        QTest::newRow("hexadecimal text") << true << "0x10" << false;
        QTest::newRow("signed out") << false << "5001" << false;
    }

    void isCompanyAccount()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, companyId);
        QFETCH(bool, expected);
        if (signedIn)
            VHostCore::instance()->signIn("10001", "Alice Marsh", QString(), companyId, "sid-1");
        else
            VHostCore::instance()->signOut();
        // The leading :: selects the free function; without it the name would mean this test slot,
        // which returns nothing. The same holds for loginTypeKey and dataCollectionDivisor below.
        QCOMPARE(::isCompanyAccount(), expected);
    }

    void signedInRecord()
    {
        QCOMPARE(currentUserName(), QString("Alice Marsh"));
        QCOMPARE(currentCompanyId(), QString("5001"));
        QCOMPARE(currentSessionId(), QString("sid-1"));
        MemberItem member;
        member.userid = "10001";
        QVERIFY(isCurrentUserMember(member));
        member.userid = "10002";
        QVERIFY(!isCurrentUserMember(member));

        VHostCore::instance()->signOut();
        // QString equality treats null and empty alike, so these checks accept either for a
        // signed-out user.
        QCOMPARE(currentSessionId(), QString());
        QCOMPARE(currentUserName(), QString());
    }

    void cloudAutoLogin_data()
    {
        QTest::addColumn<QString>("fileText");
        QTest::addColumn<bool>("enabled");
        // A null text, as opposed to an empty one, tells the test to create no file at all.
        QTest::newRow("no file") << QString() << false;
        QTest::newRow("1") << "autologin=1\n" << true;
        QTest::newRow("0") << "autologin=0\n" << false;
        QTest::newRow("key missing") << "other=1\n" << false;
        QTest::newRow("yes") << "autologin=yes\n" << true;
    }

    void cloudAutoLogin()
    {
        QFETCH(QString, fileText);
        QFETCH(bool, enabled);
        // Removes the file of the previous row, without which the "no file" row could read an old
        // setting.
        QFile::remove(cloudClientConfig());
        if (!fileText.isNull()) {
            // QFile::open() creates the file but not its folders, so the path has to exist first.
            QVERIFY(QDir().mkpath(QFileInfo(cloudClientConfig()).absolutePath()));
            QFile file(cloudClientConfig());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(fileText.toUtf8());
        }
        // The user id is stored in every row, even when automatic login is off. That shows an
        // empty answer comes from the switch and not from a missing id.
        const auto user = vrt::registry::userSettings(QCoreApplication::organizationName(), "zelcloud");
        user->setValue("userinfo/userId", "30003");
        user->sync();
        QCOMPARE(cloudAutoLoginEnabled(), enabled);
        QCOMPARE(cloudAutoLoginUserId(), enabled ? QString("30003") : QString());
    }

    void lastLogin()
    {
        // The three values are preset to recognisable letters so that an output left alone differs
        // from one that was overwritten with an empty text.
        QString userId = "u", account = "a", userName = "n";
        // An account without a user id or user name delivers nothing: "stray" must not reach the
        // caller.
        writeLastLogin({{"last_login_account", "stray"}});
        lastLoginRecord(&userId, &account, &userName);
        QCOMPARE(QStringList({userId, account, userName}), QStringList({"u", "a", "n"}));

        // Here the account key is missing, and only that output keeps its old value: "u", "a", "n"
        // becomes "10001", "a", "Alice M.".
        writeLastLogin({{"last_login_userid", "10001"}, {"last_login_user_name", "Alice M."}});
        lastLoginRecord(&userId, &account, &userName);
        QCOMPARE(QStringList({userId, account, userName}), QStringList({"10001", "a", "Alice M."}));
    }

    void loginMode()
    {
        setLoginMode("10005", "wechat:abc");
        QCOMPARE(cloudLoginMode("10005"), QString("wechat:abc"));
        QCOMPARE(cloudLoginMode("10006"), QString());
        QCOMPARE(cloudLoginMode(QString()), QString());
    }

    void loginTypeKey_data()
    {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("hasWechat"); // -1: left untouched
        QTest::newRow("phone and qq") << "10002" << "qq" << 0;
        // This account has WeChat among its login types, so the key is "wechat" and the flag is
        // set; the rows with 0 expect the flag to be cleared, not merely left.
        QTest::newRow("wechat first") << "10001" << "wechat" << 1;
        QTest::newRow("email and phone") << "10003" << "email" << 0;
        QTest::newRow("unknown account") << "99999" << "" << -1;
    }

    void loginTypeKey()
    {
        QFETCH(QString, userId);
        QFETCH(QString, key);
        QFETCH(int, hasWechat);
        // A value no answer writes, to see whether it was touched.
        bool wechat = true;
        bool *flag = &wechat;
        QCOMPARE(::loginTypeKey(userId, flag), key);
        // The flag starts as true, so 0 proves a write of false. For -1 the value must still be
        // true, because an unknown account gives no answer to write.
        if (hasWechat >= 0)
            QCOMPARE(wechat, hasWechat == 1);
        else
            QCOMPARE(wechat, true);
        // One request is expected in each row, also for the unknown account, whose empty answer
        // still has to come from the service.
        QCOMPARE(m_services.requestLog().size(), 1);
    }

    void displayNameOfSignedInUserNeedsNoNetwork()
    {
        // Both sources for the signed-in user are local: the name comes from the last-login
        // record, which wins over "Alice Marsh" of init(), and the login type from the stored
        // mode, where "qq:556677" maps to "qq".
        writeLastLogin({{"last_login_userid", "10001"}, {"last_login_user_name", "Alice (last login)"}});
        setLoginMode("10001", "qq:556677");
        QString name, display;
        // The last argument asks for the form with "login" appended, so "qq" is returned as
        // "qqlogin"; with false the plain label is returned, as the next test shows.
        QVERIFY(loginTypeDisplayName("10001", &name, &display, true));
        QCOMPARE(name, QString("Alice (last login)"));
        QCOMPARE(display, QString("qqlogin"));
        QVERIFY(m_services.requestLog().isEmpty());
    }

    void displayNameOfOtherUserIsFetchedOnceAndCached()
    {
        QString name, display;
        QVERIFY(loginTypeDisplayName("10002", &name, &display, false));
        QCOMPARE(name, QString("Bob Lindqvist"));
        QCOMPARE(display, QString("qq"));
        QCOMPARE(m_services.requestLog().size(), 2); // bound types, then the user record

        // The second call passes the other flag and still sends nothing, so the suffix does not
        // depend on how the entry was first fetched: "qq" from the first call becomes "qqlogin"
        // now.
        QVERIFY(loginTypeDisplayName("10002", &name, &display, true));
        QCOMPARE(display, QString("qqlogin"));
        QCOMPARE(m_services.requestLog().size(), 2);
    }

    void displayNameWithoutLoginType()
    {
        QString name, display;
        QVERIFY(loginTypeDisplayName("20003", &name, &display, true)); // bound to phone only
        QCOMPARE(name, QString("Sam Okoro"));
        QCOMPARE(display, QString("phonelogin"));
    }

    void failedNicknameLookupWritesNothing()
    {
        // Drops the connection of the user record request, so the nickname is not available. The
        // call must then fail as a whole and leave both outputs alone, the display text included.
        QVERIFY(m_services.addFault({{"path", "/api/user/10004"}, {"drop", true}}));
        QString name = "kept", display = "kept";
        QVERIFY(!loginTypeDisplayName("10004", &name, &display, true));
        QCOMPARE(name, QString("kept"));
        QCOMPARE(display, QString("kept"));
        // Not cached: the next lookup asks again and succeeds.
        QVERIFY(loginTypeDisplayName("10004", &name, &display, true));
        QVERIFY(!name.isEmpty() && name != "kept");
    }

    void dataCollectionDivisor_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("divisor");
        // An invalid QVariant stands for a key that is not stored. -1 is the answer whenever no
        // positive number can be read, which covers the absent key, zero, negative values and
        // plain text.
        QTest::newRow("absent") << QVariant() << -1;
        QTest::newRow("0") << QVariant("0") << -1;
        QTest::newRow("negative") << QVariant("-3") << -1;
        QTest::newRow("abc") << QVariant("abc") << -1;
        QTest::newRow("5") << QVariant("5") << 5;
        QTest::newRow("50") << QVariant("50") << 50;
    }

    void dataCollectionDivisor()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, divisor);
        {
            // The inner block ends the life of this settings object before the function under test
            // reads the value.
            VxCorvaneSettings settings;
            if (stored.isValid())
                settings.setValue("infoColPercentage", stored);
            else
                settings.remove("infoColPercentage");
        }
        QCOMPARE(::dataCollectionDivisor(), divisor);
    }

    void networkPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("network");
        // In the source each backslash is doubled, so this path starts with two of them. Two
        // leading slashes of either kind make a path a network path; a drive letter or a relative
        // path does not.
        QTest::newRow("UNC") << "\\\\server\\share\\a.docx" << true;
        QTest::newRow("UNC, forward slashes") << "//server/share/a.docx" << true;
        QTest::newRow("relative") << "docs/a.docx" << false;
        QTest::newRow("drive letter") << "E:\\a.docx" << false;
        QTest::newRow("local folder") << vrt::dirs::root() << false;
        QTest::newRow("empty") << "" << false;
    }

    void networkPaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, network);
        QCOMPARE(isNetworkPath(path), network);
    }

    void documentEventPayload_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<int>("field13");
        QTest::addColumn<bool>("nullPayload");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("word processor") << "zel" << 1 << false << true;
        QTest::newRow("spreadsheet") << "ux" << 2 << false << true;
        // Only the presentation name looks at the payload: values 1 and 2 in element 13 are
        // refused, 3 is accepted, and a null payload is accepted too. The "VOK" row shows the name
        // is compared without regard to case.
        QTest::newRow("presentation, kind 1") << "vok" << 1 << false << false;
        QTest::newRow("presentation, kind 2, upper-case name") << "VOK" << 2 << false << false;
        QTest::newRow("presentation, kind 3") << "vok" << 3 << false << true;
        QTest::newRow("presentation, no payload") << "vok" << 1 << true << true;
        QTest::newRow("pdf") << "pdf" << 1 << false << true;
    }

    void documentEventPayload()
    {
        QFETCH(QString, app);
        QFETCH(int, field13);
        QFETCH(bool, nullPayload);
        QFETCH(bool, accepted);
        const QString previous = QCoreApplication::applicationName();
        // The application name is global to the process and decides the outcome, so the old one is
        // kept here and put back after the check.
        QCoreApplication::setApplicationName(app);
        // Zeroed apart from element 13, so that element alone can change the answer.
        qint32 payload[16] = {};
        payload[13] = field13;
        QCOMPARE(acceptsDocumentEvent(nullPayload ? nullptr : payload), accepted);
        QCoreApplication::setApplicationName(previous);
    }

    void signInPromptWhenNobodyIsSignedIn()
    {
        // With a user signed in the call succeeds and opens nothing, which makes the prompt found
        // further down the result of the second call.
        QVERIFY(checkAccountOrPromptSignIn());
        QVERIFY(!QApplication::activeModalWidget());

        VHostCore::instance()->signOut();
        QVERIFY(!checkAccountOrPromptSignIn());
        VxSignInDialog *prompt = nullptr;
        // The call may return before the prompt is visible, so QTRY_VERIFY keeps running the event
        // loop and asking again until its timeout. The lambda captures prompt by reference and
        // leaves it pointing at the dialog it found, which is then closed so that it does not stay
        // open after the test.
        QTRY_VERIFY([&prompt] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if ((prompt = qobject_cast<VxSignInDialog *>(widget)) && prompt->isVisible())
                    return true;
            }
            return false;
        }());
        prompt->reject();
    }
};

int main(int argc, char **argv)
{
    // The tests use VxApplication::instance(), so main() creates that class itself; the usual
    // QTEST_MAIN macro would create a plain QApplication.
    VxApplication app(argc, argv);
    TstAccountHelpers test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accounthelpers.moc"
