// The security center's account-encryption section against the stand-in services: another
// account's own rights and the apply link, the same when the rights answer or the document
// information fails, and the creator's list of who holds rights.

#include <httplib.h>

#include <thread>

#include <QJsonArray>
#include <QScopeGuard>
#include <QtTest>
#include <QtWidgets>

#include <json/writer.h>

#include "core/vxcorvaneinstance.h"
#include "dialogs/protection/securitycenterlookups.h"
#include "dialogs/protection/vxdocumentsecuritycenterdlg.h"
#include "dialogs/protection/vxdocumentsecuritycenterdlgaccountencryptsetting.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vsecdocserverhelper.h"
#include "vxdocsecurityclientservices.h"
#include "vxapplication.h"
#include "vzelstyle.h"
#include "zelservicesprocess.h"

namespace {

const QString kPlan = QStringLiteral("3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01"); // alice's
// Alice's, company 5001: bob holds read, edit and the offline right (id 8) on it.
const QString kMixed = QStringLiteral("6c5d4e3f-2a1b-4c0d-9e8f-7a6b5c4d3e06");

} // namespace

class TstSecurityCenterLookups : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    ZelServicesProcess m_services;

    void signIn(const QString &userId, const QString &account)
    {
        const QString session = m_services.signIn(account);
        QVERIFY(!session.isEmpty());
        VHostCore::instance()->signIn(userId, account, QString(), QStringLiteral("5001"), session);
    }

    void openPlan(const QString &name, const QString &docGuid = kPlan)
    {
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = core->newDocument(m_dir.filePath(name));
        QVERIFY(SUCCEEDED(core->saveAs(doc, m_dir.filePath(name), core->protectionFormatCode())));
        doc->data().docGuid = docGuid;
        doc->data().creatorId = 10001;
        core->setActiveDocument(doc);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
        QVERIFY(VxCorvaneInstance::instance());
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        SecDocServerHelper::setDomain(m_services.baseUrl());
    }

    void init() { QVERIFY(m_services.resetControl()); }

    void cleanup()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        VHostCore::instance()->closeAll();
        VHostCore::instance()->signOut();
    }

    // Bob may only read alice's plan: his rights are listed, and as a member of its company
    // he may apply for more. A failed rights answer lists nothing, and he may still apply; a
    // failed document information leaves the company unknown: no rights, no apply link.
    void otherAccountsRights_data()
    {
        QTest::addColumn<QString>("fault"); // the host call whose answer fails, or empty
        QTest::newRow("answered") << QString();
        QTest::newRow("rights fail") << "rights";
        QTest::newRow("information fails") << "information";
    }

    void otherAccountsRights()
    {
        QFETCH(QString, fault);
        signIn(QStringLiteral("10002"), QStringLiteral("bob.reader"));
        openPlan(QStringLiteral("bob.zel"));
        // The rights are asked by the server's number of the document.
        qint64 number = -1, creatorId = -1, companyId = -1;
        QString creatorName;
        QVERIFY(docSecurityClientServ().getDocInfo(kPlan, &number, &creatorId, &companyId, &creatorName));
        QVERIFY(number > 0);
        if (fault == "rights")
            QVERIFY(m_services.addFault({{"path", QStringLiteral("/api/v3/files/%1/myright").arg(number)}, {"status", 500}, {"count", -1}}));
        else if (fault == "information")
            QVERIFY(m_services.addFault({{"path", "/api/v3/docs/" + kPlan + "/info"}, {"status", 500}, {"count", -1}}));
        VxDocumentSecurityCenterDlg dialog(nullptr);
        dialog.show();
        auto *account = dialog.findChild<VxDocumentSecurityCenterDlgAccountEncryptSetting *>();
        QLabel *link = account->findChild<QLabel *>(QStringLiteral("applyPermission"));
        QVERIFY(link);
        QLabel *mine = account->findChild<QLabel *>(QStringLiteral("myRights"));
        QTRY_VERIFY_WITH_TIMEOUT(!mine->text().contains(QStringLiteral("checking")), 15000);
        if (!fault.isEmpty())
            QCOMPARE(mine->text(), QString("my permissions"));
        else
            QVERIFY2(mine->text().startsWith(QStringLiteral("my permissionsread")), qPrintable(mine->text()));
        QVERIFY(link->isEnabled());
        QCOMPARE(link->isVisible(), fault != "information");
        if (fault == "information")
            return; // no creator to name
        QLabel *creator = account->findChild<QLabel *>(QStringLiteral("creatorName"));
        QTRY_VERIFY_WITH_TIMEOUT(!creator->text().contains(QStringLiteral("checking")), 15000);
        QVERIFY2(creator->text().contains(QStringLiteral("10001")), qPrintable(creator->text()));
    }

    // Bob's own rights on a company document, in the forms the rights server gives: read by
    // the module's own table (the host's reads id 8 as no right), with or without "docguid".
    void otherAccountsRightsInEveryForm_data()
    {
        QTest::addColumn<QJsonArray>("forms");
        QTest::newRow("as kept") << QJsonArray();
        QTest::newRow("no docguid") << QJsonArray{"no_docguid"};
        QTest::newRow("unknown operation, no docguid") << QJsonArray{"unknown_operation", "no_docguid"};
    }

    void otherAccountsRightsInEveryForm()
    {
        QFETCH(QJsonArray, forms);
        signIn(QStringLiteral("10002"), QStringLiteral("bob.reader"));
        openPlan(QStringLiteral("bob-mixed.zel"), kMixed);
        if (!forms.isEmpty())
            QVERIFY(m_services.addFault({{"path", "/api/v3/docs/" + kMixed + "/myright"}, {"forms", forms}, {"count", -1}}));
        VxDocumentSecurityCenterDlg dialog(nullptr);
        dialog.show();
        auto *account = dialog.findChild<VxDocumentSecurityCenterDlgAccountEncryptSetting *>();
        QLabel *mine = account->findChild<QLabel *>(QStringLiteral("myRights"));
        QTRY_VERIFY_WITH_TIMEOUT(!mine->text().contains(QStringLiteral("checking")), 15000);
        QCOMPARE(mine->text(), QStringLiteral("my permissionsread、edit、offline"));
        // Not every basic right: a member of the company may apply for more.
        QLabel *link = account->findChild<QLabel *>(QStringLiteral("applyPermission"));
        QVERIFY(link->isEnabled());
        QVERIFY(link->isVisible());
    }

    // An answer that names another document gives no rights, one that names none is taken:
    // a rights server of the test's own answers every lookup with the body.
    void rightsAnswerNamingAnotherDocument_data()
    {
        QTest::addColumn<QString>("docGuid"); // named by the answer, or empty
        QTest::addColumn<QString>("text");
        QTest::newRow("this document") << kMixed << "read、edit";
        QTest::newRow("no document named") << QString() << "read、edit";
        QTest::newRow("another document") << kPlan << QString();
    }

    void rightsAnswerNamingAnotherDocument()
    {
        QFETCH(QString, docGuid);
        QFETCH(QString, text);
        Json::Value data(Json::objectValue);
        if (!docGuid.isEmpty())
            data["docguid"] = docGuid.toStdString();
        data["rights"] = 3;
        data["operationids"].append(3);
        data["operationids"].append(4);
        Json::Value answer(Json::objectValue);
        answer["code"] = 0;
        answer["data"] = data;
        const std::string body = Json::FastWriter().write(answer);
        // The document information gives the server's number; the rights are asked by it.
        httplib::Server server;
        server.Get(R"(/api/v3/docs/([^/]+)/info)", [](const httplib::Request &, httplib::Response &response) {
            response.set_content(R"({"code":0,"data":{"fileid":7,"creatorid":10001,"companyid":5001}})",
                                 "application/json");
        });
        server.Get("/api/v3/files/7/myright", [body](const httplib::Request &, httplib::Response &response) {
            response.set_content(body, "application/json");
        });
        const int port = server.bind_to_any_port("127.0.0.1");
        std::thread serving([&server] { server.listen_after_bind(); });
        auto stop = qScopeGuard([&] {
            server.stop();
            serving.join();
            SecDocServerHelper::setDomain(m_services.baseUrl());
        });
        SecDocServerHelper::setDomain(QStringLiteral("http://127.0.0.1:%1").arg(port));
        VHostCore::instance()->signIn(QStringLiteral("10002"), QStringLiteral("bob.reader"), QString(),
                                      QStringLiteral("5001"), QStringLiteral("session-of-the-test"));
        GetRightsRun lookup(nullptr, -1, kMixed, nullptr);
        lookup.setAutoDelete(false);
        QSignalSpy finished(&lookup, &GetRightsRun::finished);
        lookup.run();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), text);
    }

    // Alice created the plan: the section lists who holds rights on it.
    void creatorsList()
    {
        signIn(QStringLiteral("10001"), QStringLiteral("alice.owner"));
        openPlan(QStringLiteral("alice.zel"));
        VxDocumentSecurityCenterDlg dialog(nullptr);
        dialog.show();
        auto *account = dialog.findChild<VxDocumentSecurityCenterDlgAccountEncryptSetting *>();
        QVERIFY(account->findChild<QLabel *>(QStringLiteral("addOrRemoveFriend")));
        QLabel *friends = account->findChild<QLabel *>(QStringLiteral("grantedFriends"));
        QTRY_VERIFY_WITH_TIMEOUT(!friends->text().contains(QStringLiteral("checking")), 15000);
        const QString text = QString(friends->text()).remove('\n');
        QVERIFY2(text.startsWith(QStringLiteral("has permissions objects")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Engineeringdepartment")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Bob Lindqvist")), qPrintable(text));
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstSecurityCenterLookups test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_securitycenterlookups.moc"
