// The page events of the advanced permission dialog: the rights a page saves into the
// document (only for an account that may manage them, the owner entry kept), the usage
// records and telemetry of pages, the automatic-protection choice, protecting from a page,
// the role switch, and the events that close the dialog before calling its opener.

#include <QJsonArray>
#include <QPointer>
#include <QTimer>

#include "applicationfixture.h"
#include "core/modulesettings.h"
#include "core/vxcorvaneconstants.h"
#include "core/vxcorvaneinstance.h"
#include "dialogs/advanced/bridgeprotocol.h"
#include "dialogs/advanced/vxadvancedpermissiondlg.h"
#include "dialogs/advanced/vxpersonalrightswebview.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrtrecords.h"
#include "webviewfixture.h"
#include "widgets/vadvancepermissiondlgtitle.h"
#include "widgettestmain.h"

using namespace webviewtest;

// Stands for the permission dialog that opens the advanced one: records what it is asked.
class RecordingOpener : public QWidget
{
    Q_OBJECT

public:
    QStringList calls;
    bool protectOnRequest = false;
    // Whether the advanced dialog was still open when a call came.
    QList<bool> childOpen;
    QPointer<QDialog> child;

public slots:
    void onWechatPermissionClicked(bool flag) { record(QStringLiteral("wechat %1").arg(flag)); }
    void jumpToUserAccountSecurity() { record(QStringLiteral("account security")); }
    void changeAccount() { record(QStringLiteral("change account")); }
    void onApplyAccountEncryptBtnClicked(bool fromPage, qint64 companyId)
    {
        record(QStringLiteral("protect %1 %2").arg(fromPage).arg(companyId));
        if (!protectOnRequest)
            return;
        VHostDocumentData &data = VHostCore::instance()->activeDocument()->data();
        data.docGuid = QStringLiteral("0c4e1f7a-2b3d-4c5e-8f90-a1b2c3d4e5f6");
        data.creatorId = 20001;
        data.owner = VPrincipal{QStringLiteral("20001"), 2, 0xDF, QString()};
        data.principals.append(std::make_shared<VPrincipal>(*data.owner));
        data.rightsEnabled = true;
    }

private:
    void record(const QString &call)
    {
        calls << call;
        childOpen << (child && child->isVisible());
    }
};

namespace {

QStringList principalsOf(VHostDocument *doc)
{
    QStringList out;
    for (const auto &principal : doc->data().principals)
        out << QStringLiteral("%1:%2").arg(principal->id).arg(principal->rights, 0, 16);
    return out;
}

QStringList usageFieldsSince(int from)
{
    const QList<QJsonObject> records = vrt::records::read(QStringLiteral("pelmstat"));
    QStringList out;
    for (int i = from; i < records.size(); ++i) {
        const QString fields = records.at(i).value(QStringLiteral("fields")).toString();
        if (!fields.isEmpty())
            out << fields;
    }
    return out;
}

QList<QJsonObject> telemetrySince(int from)
{
    return vrt::records::read(QStringLiteral("telemetry")).mid(from);
}

} // namespace

class TestPageEvents : public QObject
{
    Q_OBJECT

    applyfixture::Services m_services;

    QString server() { return m_services.process().baseUrl(); }

    VHostDocument *openPlain()
    {
        VHostDocument *doc = VHostCore::instance()->newDocument();
        VHostCore::instance()->setActiveDocument(doc);
        return doc;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_services.start());
    }

    void init()
    {
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
    }

    // The owner's page saves: the list becomes the page's, operation id 1 is full control
    // with the module's table, and the document keeps its owner.
    void saveRightsToDocWritesTheList()
    {
        VHostDocument *doc = m_services.openDocument(QLatin1String(applyfixture::kPlan), 0);
        doc->setModified(false);
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QString());
        const QString rights = QStringLiteral(
            "{\"docrights\":[{\"principalid\":\"10002\",\"principaltype\":2,\"operationids\":[1]},"
            "{\"principalid\":\"3002\",\"principaltype\":3,\"operationids\":[3,4]}]}");
        QCOMPARE(dialog.execCommand(QStringLiteral("SaveRightsToDoc"), rights), QVariant());
        QCOMPARE(principalsOf(doc).join(QLatin1Char(' ')), QStringLiteral("10002:df 3002:3"));
        QVERIFY(doc->data().owner.has_value());
        QCOMPARE(doc->data().owner->id, QStringLiteral("10001"));
        QVERIFY(doc->isModified());
    }

    // Texts that are no rights list leave the document as it was.
    void saveRightsToDocIgnoresOtherTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("not JSON") << QStringLiteral("{\"docrights\":[");
        QTest::newRow("array") << QStringLiteral("[{\"docrights\":[]}]");
        QTest::newRow("list not an array") << QStringLiteral("{\"docrights\":{\"principalid\":\"10002\"}}");
    }
    void saveRightsToDocIgnoresOtherTexts()
    {
        QFETCH(QString, text);
        VHostDocument *doc = m_services.openDocument(QLatin1String(applyfixture::kPlan), 0);
        doc->setModified(false);
        const QStringList before = principalsOf(doc);
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QString());
        QCOMPARE(dialog.execCommand(QStringLiteral("SaveRightsToDoc"), text), QVariant());
        QCOMPARE(principalsOf(doc), before);
        QVERIFY(!doc->isModified());
    }

    // A page of an account that only reads the document: the rights are refused and the
    // document keeps its list.
    void readOnlyAccountIsRefused()
    {
        QVERIFY(m_services.signIn(QStringLiteral("bob.reader")));
        VHostDocument *doc = m_services.openDocument(QLatin1String(applyfixture::kPlan), 0x01);
        doc->setModified(false);
        const QStringList before = principalsOf(doc);
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QString());
        VxPersonalRightsWebView view;
        view.setNotify(&dialog);
        QVERIFY(load(&view, server() + QStringLiteral("/newdlg/index.html")));
        const QString rights = QStringLiteral(
            "{\"docrights\":[{\"principalid\":\"10002\",\"principaltype\":2,\"operationids\":[1]}]}");
        const QVariant answer = view.evaluateJavaScript(
            QStringLiteral("zelJsObject.execCommand('SaveRightsToDoc', %1)").arg(scriptStringLiteral(rights)));
        QCOMPARE(answer, QVariant(false));
        QCOMPARE(principalsOf(doc), before);
        QVERIFY(!doc->isModified());
        // Its own confirmation before a save is refused as well.
        QCOMPARE(view.evaluateJavaScript(QStringLiteral("zelJsObject.execCommand('saveDocRights', '')")), QVariant(0));
    }

    void sendColInfo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("two") << "12,34" << QStringList{"default", "12", "34"};
        QTest::newRow("three") << "12,34,x" << QStringList{"default", "12", "34", "x"};
        QTest::newRow("one") << "12" << QStringList();
        QTest::newRow("empty parts dropped") << ",12,,34" << QStringList{"default", "12", "34"};
        QTest::newRow("not numbers") << "a,b" << QStringList{"default", "0", "0"};
    }
    void sendColInfo()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, fields);
        openPlain();
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QString());
        const int before = usageCount();
        QCOMPARE(dialog.execCommand(QStringLiteral("sendColInfo"), text), QVariant());
        const QStringList sent = usageFieldsSince(before);
        if (fields.isEmpty()) {
            QVERIFY2(sent.isEmpty(), qPrintable(sent.join(QLatin1Char('|'))));
            return;
        }
        QVERIFY2(sent.size() == 1, qPrintable(sent.join(QLatin1Char('|'))));
        QVERIFY2(sent.first().endsWith(fields.join(QStringLiteral("#@+#"))), qPrintable(sent.first()));
    }

    // The page's telemetry: unchanged for an unprotected document; on a protected one the
    // module's values replace those the page sent, and nothing is added.
    void sendVdcColInfo_data()
    {
        QTest::addColumn<bool>("protect");
        QTest::addColumn<QJsonObject>("params");
        QTest::newRow("unprotected") << false
                                     << QJsonObject{{"sourceofentry", "9"}, {"role", "7"}, {"action", "open"}};
        QTest::newRow("protected") << true << QJsonObject{{"sourceofentry", "0"}, {"role", "1"}, {"action", "open"}};
    }
    void sendVdcColInfo()
    {
        QFETCH(bool, protect);
        QFETCH(QJsonObject, params);
        if (protect)
            m_services.openDocument(QLatin1String(applyfixture::kPlan), 0);
        else
            openPlain();
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 9, false, QString());
        const int before = vrt::records::read(QStringLiteral("telemetry")).size();
        QJsonObject sent = params;
        sent.insert(QStringLiteral("EVENT_NAME"), QStringLiteral("page_event"));
        dialog.execCommand(QStringLiteral("sendVdcColInfo"),
                           QString::fromUtf8(QJsonDocument(sent).toJson(QJsonDocument::Compact)));
        QTRY_COMPARE(telemetrySince(before).size(), 1);
        const QJsonObject event = telemetrySince(before).first();
        QVERIFY(event.value(QStringLiteral("name")).toString().endsWith(QStringLiteral("page_event")));
        QJsonObject expected = params;
        if (protect) {
            // Alice created the fixture's document: role 0; the dialog's entry 9.
            expected.insert(QStringLiteral("sourceofentry"), QStringLiteral("9"));
            expected.insert(QStringLiteral("role"), QStringLiteral("0"));
        }
        QCOMPARE(event.value(QStringLiteral("params")).toObject(), expected);

        // Without a name nothing is posted.
        dialog.execCommand(QStringLiteral("sendVdcColInfo"), QStringLiteral("{\"role\":\"1\"}"));
        QVERIFY(!QTest::qWaitFor([&] { return telemetrySince(before).size() > 1; }, 300));
    }

    void triggerAutoEncrypt_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("record");
        QTest::newRow("on") << true << "3,27";
        QTest::newRow("off") << false << "3,28";
    }
    void triggerAutoEncrypt()
    {
        QFETCH(bool, on);
        QFETCH(QString, record);
        openPlain();
        writeModuleSetting(corvane::kKeyAutoEncrypt, !on, QStringLiteral("10001"), true);
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QString());
        const int before = usageCount();
        QCOMPARE(dialog.execCommand(QStringLiteral("triggerAutoEncrypt"), on), QVariant());
        QCOMPARE(readModuleSetting(corvane::kKeyAutoEncrypt, QVariant(), QStringLiteral("10001")).toBool(), on);
        QCOMPARE(usageSince(before), QStringList{record});
    }

    // The closing events: the dialog has closed (result 0) before its opener's slot runs.
    void closingEventsCallTheOpenerAfterClosing_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("wechat") << "triggerWechatPermission" << QStringList{"wechat 1"};
        QTest::newRow("account security") << "jumpToUserAccountSecurity" << QStringList{"account security"};
        QTest::newRow("change account") << "changeAccount" << QStringList{"change account"};
        QTest::newRow("close") << "closeDialog" << QStringList();
    }
    void closingEventsCallTheOpenerAfterClosing()
    {
        QFETCH(QString, event);
        QFETCH(QStringList, calls);
        openPlain();
        RecordingOpener opener;
        auto *dialog = new VxAdvancedPermissionDlg(&opener, QString(), QString(), 0, false, QString());
        opener.child = dialog;
        QTimer::singleShot(0, dialog, [dialog, event] { dialog->execCommand(event, QVariant()); });
        QCOMPARE(dialog->exec(), 0);
        // Nothing reaches the opener inside the page's call.
        QVERIFY(opener.calls.isEmpty() || !opener.childOpen.contains(true));
        QTRY_COMPARE(opener.calls, calls);
        QVERIFY(!opener.childOpen.contains(true));
        delete dialog;
    }

    // Protecting from a page: a protected document answers 0 and keeps the position; an
    // unprotected one is protected by the opener, synchronously, with the title's company.
    void triggerOpenDocProtection()
    {
        QVERIFY(m_services.signIn(QStringLiteral("petra.personal")));
        m_services.openDocument(QLatin1String(applyfixture::kPlan), 0xDF);
        RecordingOpener opener;
        {
            VxAdvancedPermissionDlg dialog(&opener, QString(), QString(), 0, false, QStringLiteral("start"));
            QCOMPARE(dialog.execCommand(QStringLiteral("triggerOpenDocProtection"), QStringLiteral("account")),
                     QVariant(0));
            QCOMPARE(dialog.lastPosition(), QStringLiteral("start"));
            QVERIFY(opener.calls.isEmpty());
        }
        openPlain();
        opener.protectOnRequest = true;
        VxAdvancedPermissionDlg dialog(&opener, QString(), QString(), 0, false, QStringLiteral("start"));
        QCOMPARE(dialog.execCommand(QStringLiteral("triggerOpenDocProtection"), QStringLiteral("account")), QVariant());
        QCOMPARE(opener.calls, QStringList{QStringLiteral("protect 1 %1").arg(dialog.titleBar()->currentCompanyId())});
        QCOMPARE(dialog.lastPosition(), QStringLiteral("account"));
    }

    void changeRole_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("position");
        QTest::newRow("personal") << QByteArray("{\"roleid\":0,\"from\":\"account\"}") << "account";
        QTest::newRow("role as text") << QByteArray("{\"roleid\":\"0\",\"from\":\"account\"}") << "start";
        QTest::newRow("no from") << QByteArray("{\"roleid\":0}") << "start";
        QTest::newRow("from a number") << QByteArray("{\"roleid\":0,\"from\":1}") << "start";
        QTest::newRow("not an object") << QByteArray("[0,\"account\"]") << "start";
        QTest::newRow("cut off, members given") << QByteArray("{\"roleid\":0,\"from\":\"group\",") << "group";
        QTest::newRow("largest role") << QByteArray("{\"roleid\":9223372036854775807,\"from\":\"group\"}") << "group";
        QTest::newRow("role 2^63") << QByteArray("{\"roleid\":9223372036854775808,\"from\":\"group\"}") << "start";
        QTest::newRow("role 2^64-1") << QByteArray("{\"roleid\":18446744073709551615,\"from\":\"group\"}") << "start";
        QTest::newRow("role 1e19") << QByteArray("{\"roleid\":1e19,\"from\":\"group\"}") << "start";
        QTest::newRow("role 1.5") << QByteArray("{\"roleid\":1.5,\"from\":\"group\"}") << "start";
        QTest::newRow("role true") << QByteArray("{\"roleid\":true,\"from\":\"group\"}") << "start";
        QTest::newRow("role null") << QByteArray("{\"roleid\":null,\"from\":\"group\"}") << "start";
        QTest::newRow("nested 1,500 deep") << QByteArray(1500, '[') + QByteArray(1500, ']') << "start";
    }
    void changeRole()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, position);
        openPlain();
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QStringLiteral("start"));
        QCOMPARE(dialog.execCommand(QStringLiteral("changeRole"), json), QVariant());
        QCOMPARE(dialog.lastPosition(), position);
    }

    void unknownEventIsIgnored()
    {
        openPlain();
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QStringLiteral("start"));
        QCOMPARE(dialog.execCommand(QStringLiteral("saverightstodoc"), QStringLiteral("{\"docrights\":[]}")), QVariant());
        QCOMPARE(dialog.execCommand(QString(), QString()), QVariant());
        QCOMPARE(dialog.lastPosition(), QStringLiteral("start"));
    }
};

CORVANE_HOST_TEST_MAIN(TestPageEvents)
#include "tst_pageevents.moc"
