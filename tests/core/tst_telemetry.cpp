// Telemetry events as the host's data-collection object receives them: the full names, the
// standard fields per application and login kind, one-in-N sampling and the JSON converter.

#include <QCoreApplication>
#include <QtTest>

#include "core/vxcorvanetelemetry.h"
#include "samplingdivisor.h"
#include "vdcinfoc.h"
#include "vhostcore.h"
#include "vrtregistry.h"
#include "vxapplication.h"

namespace {

void setLoginKind(const QString &userId, const QString &kind)
{
    auto settings = vrt::registry::userSettings(QStringLiteral("Lumivard"), QStringLiteral("zelcloud"));
    settings->setValue(QStringLiteral("usercenter/%1/loginMode").arg(userId), kind);
    settings->sync();
}

QList<VDcInfoC::Event> events()
{
    return VDcInfoC::instance()->events();
}

} // namespace

class TestTelemetry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        VxApplication::instance()->initCore();
    }

    void init()
    {
        VDcInfoC::instance()->clear();
        VHostCore::instance()->signOut();
        setSamplingDivisor(QString());
    }

    void standardFields_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("companyId"); // null: signed out
        QTest::addColumn<QString>("loginKind");
        QTest::addColumn<QString>("apptype");
        QTest::addColumn<QString>("loginmode");
        QTest::addColumn<QString>("accountstype");
        QTest::addColumn<QString>("loginstate");
        QTest::newRow("zel, signed out") << "zel" << QString() << "" << "0" << "50" << "0" << "1";
        QTest::newRow("ux, qq, company") << "ux" << "5001" << "qq:123" << "1" << "2" << "3" << "0";
        QTest::newRow("vok, wechat, personal") << "vok" << "0" << "wechat:x" << "2" << "0" << "0" << "0";
        QTest::newRow("pdf, coremailedu") << "pdf" << "" << "coremailedu:a" << "3" << "6" << "0" << "0";
        QTest::newRow("other app, sina") << "zelhost" << "7" << "sina:" << "4" << "4" << "3" << "0";
        QTest::newRow("dingtalk") << "zel" << "5001" << "dingtalk:1" << "0" << "1" << "3" << "0";
        QTest::newRow("xiaomi") << "zel" << "5001" << "xiaomi:1" << "0" << "5" << "3" << "0";
        QTest::newRow("email") << "zel" << "5001" << "email:a@b" << "0" << "9" << "3" << "0";
        QTest::newRow("huawei") << "zel" << "5001" << "huawei:1" << "0" << "10" << "3" << "0";
        QTest::newRow("kind in capitals") << "zel" << "5001" << "QQ:1" << "0" << "51" << "3" << "0";
        QTest::newRow("no kind") << "zel" << "5001" << "" << "0" << "51" << "3" << "0";
        QTest::newRow("company id beyond 32 bits") << "zel" << "99999999999" << "" << "0" << "51" << "0" << "0";
    }

    void standardFields()
    {
        QFETCH(QString, app);
        QFETCH(QString, companyId);
        QFETCH(QString, loginKind);
        QFETCH(QString, apptype);
        QFETCH(QString, loginmode);
        QFETCH(QString, accountstype);
        QFETCH(QString, loginstate);
        QCoreApplication::setApplicationName(app);
        if (!companyId.isNull()) {
            setLoginKind(QStringLiteral("4242"), loginKind);
            VHostCore::instance()->signIn(QStringLiteral("4242"), QStringLiteral("Ada"), QString(), companyId);
        }
        postSecurityEvent(QStringLiteral("tob_security_x"), {{"apptype", "stale"}, {"own", "1"}}, true, true, true, true);
        postSecurityDialogOpenEvent(1, 2, 3, 4, 5, 6, 7);
        postKeywordBubbleCloseEvent(1);

        const QList<VDcInfoC::Event> posted = events();
        QCOMPARE(posted.size(), 3);
        const QHash<QString, QString> all = posted.at(0).params;
        QCOMPARE(all.size(), 5);
        QCOMPARE(all.value("own"), QStringLiteral("1"));
        QCOMPARE(all.value("apptype"), apptype);
        QCOMPARE(all.value("loginmode"), loginmode);
        QCOMPARE(all.value("accountstype"), accountstype);
        QCOMPARE(all.value("loginstate"), loginstate);
        QCOMPARE(posted.at(0).first, 0u);
        QCOMPARE(posted.at(0).second, 0u);
        QCOMPARE(posted.at(0).probability, 1);

        const VDcInfoC::Event open = posted.at(1);
        QCOMPARE(open.name, QStringLiteral("tob_security_securitydialog_opensecuritydialog"));
        QCOMPARE(open.params.value("sourceofentry"), QStringLiteral("1"));
        QCOMPARE(open.params.value("authorization"), QStringLiteral("7"));
        QCOMPARE(open.params.value("loginmode"), loginmode);
        QCOMPARE(open.params.value("accountstype"), accountstype);
        QVERIFY(!open.params.contains("loginstate"));
        QCOMPARE(open.params.size(), 10);

        const VDcInfoC::Event close = posted.at(2);
        QCOMPARE(close.name, QStringLiteral("tob_security_keywordbubble_closebubble"));
        QCOMPARE(close.params, (QHash<QString, QString>{{"dontremind", "1"}, {"apptype", apptype}, {"loginstate", loginstate}}));
    }

    void fixedPairOfTheApplyClick()
    {
        QCoreApplication::setApplicationName("zel");
        postApplyMorePrivilegesClickEvent(1, 1, 0, 1, 0, 1);
        const VDcInfoC::Event click = events().at(0);
        QCOMPARE(click.name, QStringLiteral("tob_security_securitydialog_clickapplyformoreprivilegesdialog"));
        QCOMPARE(click.params, (QHash<QString, QString>{{"sourceofentry", "1"}, {"apply", "apply"}, {"edit", "1"},
                                                        {"copy", "0"}, {"print", "1"}, {"save", "0"},
                                                        {"authorization", "1"}, {"apptype", "0"}}));
    }

    void rawEventsReachTheHostUnchanged()
    {
        postRawSecurityEvent(QStringLiteral("page_event"), {{"k", "v"}});
        QCOMPARE(events().at(0).name, QStringLiteral("page_event"));
        QCOMPARE(events().at(0).params, (QHash<QString, QString>{{"k", "v"}}));
    }

    void sampling()
    {
        // A divisor of 1 sends every sampled event.
        setSamplingDivisor(QStringLiteral("1"));
        for (int i = 0; i < 10; ++i) {
            postKeywordBubbleOpenEvent();
            postStatusBarEvent(0, 0, true);
        }
        QCOMPARE(events().size(), 20);
        QCOMPARE(events().at(0).name, QStringLiteral("tob_security_keywordbubble_openbubble"));
        QCOMPARE(events().at(1).params, (QHash<QString, QString>{{"protectedstate", "0"}, {"action", "0"},
                                                                 {"apptype", QString::number(currentAppType())}}));

        // A divisor too large to hit keeps them all back, but not the unsampled event.
        VDcInfoC::instance()->clear();
        setSamplingDivisor(QStringLiteral("2000000000"));
        for (int i = 0; i < 10; ++i) {
            postKeywordBubbleOpenEvent();
            postStatusBarEvent(0, 0, true);
        }
        postStatusBarEvent(1, 1, false);
        QCOMPARE(events().size(), 1);
        QCOMPARE(events().at(0).params.value("protectedstate"), QStringLiteral("1"));
    }

    void jsonParams_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("pairs");
        QTest::newRow("object") << R"({"a":1,"b":"x","c":true})" << QStringList{"a", "1", "b", "x", "c", ""};
        QTest::newRow("numbers") << R"({"h":0.5,"m":1234567})" << QStringList{"h", "0.5", "m", "1.23457e+06"};
        QTest::newRow("nested and null") << R"({"o":{"x":1},"l":[1],"n":null})" << QStringList{"o", "", "l", "", "n", ""};
        QTest::newRow("array") << "[1,2]" << QStringList();
        QTest::newRow("not JSON") << "a=1" << QStringList();
    }

    void jsonParams()
    {
        QFETCH(QString, json);
        QFETCH(QStringList, pairs);
        QHash<QString, QString> expected;
        for (int i = 0; i + 1 < pairs.size(); i += 2)
            expected.insert(pairs.at(i), pairs.at(i + 1));
        QCOMPARE(jsonToEventParams(json), expected);
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TestTelemetry test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_telemetry.moc"
