// Company departments against the stand-in services: protecting for the top department
// (company and personal accounts), reading it, the installation's top-department rights
// and seeding an empty rights list.

#include <httplib.h>

#include <thread>

#include <QSettings>
#include <QtTest>

#include "core/comref.h"
#include "core/companydepartments.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrtauth.h"
#include "vsecdocserverhelper.h"
#include "valueforms.h"
#include "vxapplication.h"
#include "zelservicesprocess.h"

// Most tests sign in, make a saved document, call the function under test and then read the
// outcome back through the document's rights list and the service's request log. The signed-in
// account lives in the VHostCore singleton and the service address in SecDocServerHelper, so both
// outlast a single test and a test that changes them affects the next.
class TestCompanyDepartments : public QObject
{
    Q_OBJECT

    ZelServicesProcess m_services;
    QTemporaryDir m_dir;

    VHostCore *core() { return VHostCore::instance(); }

    // The service issues the session first and the host core is then signed in with it. The
    // company id is passed on as text, and a personal account gives it as "0" or empty.
    void signIn(const QString &account, const QString &userId, const QString &companyId)
    {
        const QString session = m_services.signIn(account);
        QVERIFY(!session.isEmpty());
        core()->signIn(userId, account, QString(), companyId, session);
    }

    // Saves the new document in the protected or the open format, which decides whether it counts
    // as protected already, and makes it the active one. The pointer is used by the callers
    // without being released.
    IVDocument *document(const QString &name, bool isProtected)
    {
        VHostDocument *doc = core()->newDocument(m_dir.filePath(name));
        const int format = isProtected ? core()->protectionFormatCode() : core()->openFormatCode();
        // QVERIFY cannot be used here: on failure it executes a plain return, which does not
        // compile in a function that returns a pointer.
        if (FAILED(core()->saveAs(doc, m_dir.filePath(name), format)))
            qFatal("cannot save the test document");
        core()->setActiveDocument(doc);
        return doc->comDocument();
    }

    int departmentRequests() const
    {
        int count = 0;
        // The comparison adds 0 or 1 per entry and wants the exact path. Tests reset the service
        // beforehand, so that the number covers their own requests.
        for (const QJsonValue &entry : m_services.requestLog())
            count += entry.toObject().value("path").toString() == QLatin1String("/api/v1/user/department");
        return count;
    }

    // Flattens the rights list into pairs of "id/type" and rights bits, so that whole lists can be
    // compared with QCOMPARE; department 1001 of type 4 becomes "1001/4". If count() fails, the
    // count stays 0 and the result is empty. Items that cannot be fetched are left out.
    static QList<QPair<QString, unsigned>> principals(IVDocumentRights *rights)
    {
        QList<QPair<QString, unsigned>> out;
        int count = 0;
        rights->count(&count);
        for (int i = 0; i < count; ++i) {
            ComRef<IVPermission> entry;
            if (SUCCEEDED(rights->item(i, entry.put())) && entry)
                out.append({tlv::fromBstr(entry->principalId()) + QLatin1Char('/') + QString::number(entry->principalType()),
                            entry->rightsBits()});
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VxApplication::instance()->initCore();
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        // Sends the department lookups to the local service. A test that points the domain
        // elsewhere has to put this address back.
        SecDocServerHelper::setDomain(m_services.baseUrl());
    }

    // Faults and documents of the previous row are cleared, but the account stays signed in. A
    // test that depends on the account therefore signs in or out itself.
    void init()
    {
        QVERIFY(m_services.resetControl());
        core()->closeAll();
    }

    void protect_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("companyId");
        QTest::addColumn<QString>("principal");
        QTest::addColumn<qint64>("company");
        QTest::addColumn<int>("requests");
        QTest::newRow("company account") << "alice.owner" << "10001" << "5001" << "1001/4" << qint64(5001) << 1;
        // For a personal account the principal is "0/4" and no request is made, whether the
        // company id is "0" or empty.
        QTest::newRow("personal, company 0") << "petra.personal" << "20001" << "0" << "0/4" << qint64(0) << 0;
        QTest::newRow("personal, no company") << "petra.personal" << "20001" << "" << "0/4" << qint64(0) << 0;
    }

    void protect()
    {
        QFETCH(QString, account);
        QFETCH(QString, userId);
        QFETCH(QString, companyId);
        QFETCH(QString, principal);
        QFETCH(qint64, company);
        QFETCH(int, requests);
        signIn(account, userId, companyId);
        IVDocument *doc = document("plain.zel", false);
        QVERIFY(protectForCompanyDepartment(doc));
        IVSecurityDocument *security = doc->securityDocument();
        const auto listed = principals(security->rights());
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.at(0).first, principal);
        QCOMPARE(listed.at(0).second, 0x03u);
        QCOMPARE(security->rightsChanged(), 1);
        QCOMPARE(security->rights()->isEnabled(), 1);
        // The company id is reached through a second interface of the same security document, so
        // it is queried for before reading.
        ComRef<IVDocSecurityInfo> info;
        QVERIFY(SUCCEEDED(queryInterface(security, info.put())) && info);
        QCOMPARE(qint64(info->companyId()), company);
        QCOMPARE(departmentRequests(), requests);
    }

    // A document that is protected already counts as success: the call returns true, keeps the
    // rights list and does not ask the service.
    void alreadyProtectedIsLeftAlone()
    {
        signIn("alice.owner", "10001", "5001");
        IVDocument *doc = document("protected.zel", true);
        const auto before = principals(doc->securityDocument()->rights());
        QVERIFY(protectForCompanyDepartment(doc));
        QCOMPARE(principals(doc->securityDocument()->rights()), before);
        QCOMPARE(departmentRequests(), 0);
    }

    void refusals()
    {
        QVERIFY(!protectForCompanyDepartment(nullptr));
        core()->signOut();
        // The document is made while nobody is signed in and is used again after the sign-in, so
        // the last refusal comes from the failing lookup alone.
        IVDocument *doc = document("signedout.zel", false);
        QVERIFY(!protectForCompanyDepartment(doc));
        QVERIFY(principals(doc->securityDocument()->rights()).isEmpty());
        // A failing department lookup protects nothing.
        signIn("alice.owner", "10001", "5001");
        // The fault stays in force until init() resets the service before the next test.
        QVERIFY(m_services.addFault({{"path", "/api/v1/user/department"}, {"status", 500}}));
        QVERIFY(!protectForCompanyDepartment(doc));
        QVERIFY(principals(doc->securityDocument()->rights()).isEmpty());
    }

    // The department id may come as text or as a number; a reply without a usable id
    // protects nothing and leaves the document as it was.
    void departmentIdOfEitherType_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("principal");   // empty: refused
        QTest::newRow("text id") << R"({"structre":{"id":"1001","name":"Co"}})" << "1001/4";
        QTest::newRow("numeric id") << R"({"structre":{"id":1001,"name":"Co"}})" << "1001/4";
        QTest::newRow("empty text id") << R"({"structre":{"id":"","name":"Co"}})" << "";
        QTest::newRow("id of another type") << R"({"structre":{"id":true,"name":"Co"}})" << "";
        QTest::newRow("fractional id") << R"({"structre":{"id":1001.5,"name":"Co"}})" << "";
        // Every form: a number is kept as its exact digits while it tells one integer, a text
        // as it was written; the rest protects nothing.
        const QStringList ids = {"0", "-1", "", "9007199254740993", "9223372036854775807", "9223372036854775808",
                                 "18446744073709551615", "", "10000000000000000000", "12", " 12", "x", "", "", "",
                                 "", ""};
        // Entry i of ids is the outcome for form i, so the order of the two lists must match; the
        // size check stops the loop from running past either one. An empty entry means refused,
        // while "0" is a real id and gives "0/4". The expected 9007199254740993 is 2^53 + 1, which
        // a double would turn into 9007199254740992, so a detour through floating point would
        // show.
        const QVector<valueforms::Form> forms = valueforms::all();
        QCOMPARE(ids.size(), forms.size());
        for (int i = 0; i < forms.size(); ++i) {
            QTest::addRow("id %s", forms.at(i).name)
                << QString::fromLatin1(R"({"structre":{"id":)" + forms.at(i).json + R"(,"name":"Co"}})")
                << (ids.at(i).isEmpty() ? QString() : ids.at(i) + "/4");
        }
        // The id itself is usable here; the depth of the nesting is what makes the reply fail.
        QTest::newRow("nested 1,500 deep")
            << QString::fromLatin1(valueforms::nested(R"({"structre":{"id":1001,"name":"Co"}})")) << "";
    }

    void departmentIdOfEitherType()
    {
        QFETCH(QString, reply);
        QFETCH(QString, principal);
        // A server of its own lets each row dictate the raw reply. The port is bound before the
        // thread starts, so it is known here, and listen_after_bind() blocks, which is why it
        // needs a thread.
        httplib::Server server;
        server.Get("/api/v1/user/department", [reply](const httplib::Request &, httplib::Response &response) {
            response.set_content(reply.toStdString(), "application/json");
        });
        const int port = server.bind_to_any_port("127.0.0.1");
        QVERIFY(port > 0);
        std::thread serving([&server] { server.listen_after_bind(); });
        signIn("alice.owner", "10001", "5001");
        IVDocument *doc = document("department.zel", false);
        IVSecurityDocument *security = doc->securityDocument();
        ComRef<IVDocSecurityInfo> info;
        QVERIFY(SUCCEEDED(queryInterface(security, info.put())) && info);
        // 77 is a marker. It must still be there after a refusal, and must have become 5001 after
        // a success.
        info->setCompanyId(77);
        SecDocServerHelper::setDomain(QStringLiteral("http://127.0.0.1:%1").arg(port));
        const bool protectedNow = protectForCompanyDepartment(doc);
        // The domain is restored and the thread joined before the results are checked. A failing
        // QCOMPARE returns at once, and destroying a std::thread that is still joinable ends the
        // program.
        SecDocServerHelper::setDomain(m_services.baseUrl());
        server.stop();
        serving.join();

        QCOMPARE(protectedNow, !principal.isEmpty());
        const auto listed = principals(security->rights());
        if (principal.isEmpty()) {
            QVERIFY(listed.isEmpty());
            QCOMPARE(security->rightsChanged(), 0);
            QCOMPARE(qint64(info->companyId()), qint64(77));
            QCOMPARE(security->rights()->isEnabled(), 0);
            return;
        }
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.at(0).first, principal);
        QCOMPARE(qint64(info->companyId()), qint64(5001));
    }

    void readsTheTopDepartment()
    {
        signIn("alice.owner", "10001", "5001");
        // The marker text shows whether the outputs were written: a successful call replaces both,
        // and the failing one for the personal account must leave both alone.
        QString id = "untouched";
        QString name = "untouched";
        QVERIFY(topDepartment(&id, &name));
        QCOMPARE(id, QStringLiteral("1001"));
        QCOMPARE(name, QStringLiteral("Corvane Test Company"));

        signIn("petra.personal", "20001", "0");
        id = name = "untouched";
        QVERIFY(!topDepartment(&id, &name));
        QCOMPARE(id, QStringLiteral("untouched"));
        QCOMPARE(name, QStringLiteral("untouched"));
    }

    // Bit 0x01 is set in every row, even without a setting. The parts 4 and 7 together add 0x0A,
    // giving 0x0B, and 6 adds 0x04, giving 0x05. Blanks around a part are ignored, and parts that
    // are empty or no number are skipped.
    void topDeptPermissions_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<unsigned>("mask");
        QTest::newRow("absent") << QString() << 0x01u;
        QTest::newRow("edit and print, blanks, empty part") << " 4, ,7 " << 0x0Bu;
        QTest::newRow("not a number") << "x,6" << 0x05u;
    }

    void topDeptPermissions()
    {
        QFETCH(QString, value);
        QFETCH(unsigned, mask);
        {
            // The inner block ends the QSettings object, whose destructor writes pending changes
            // to the file before the mask is read.
            QSettings install(vrt::auth::installationFile(), QSettings::IniFormat);
            if (value.isNull())
                install.remove("support/TopDeptPermissions");
            else
                install.setValue("support/TopDeptPermissions", value);
        }
        // The leading :: is needed, because inside the class the plain name means this test slot.
        QCOMPARE(::topDeptPermissions(), mask);
    }

    void seedsAnEmptyList()
    {
        signIn("alice.owner", "10001", "5001");
        IVDocument *doc = document("seed.zel", false);
        IVDocumentRights *rights = doc->securityDocument()->rights();
        addTopDepartmentIfEmpty(rights);
        const auto listed = principals(rights);
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.at(0).first, QStringLiteral("1001/4"));
        ComRef<IVPermission> entry;
        QVERIFY(SUCCEEDED(rights->item(0, entry.put())) && entry);
        QCOMPARE(tlv::fromBstr(entry->title()), QStringLiteral("Corvane Test Company"));

        // A list that names somebody is not touched and asks nothing.
        QVERIFY(m_services.resetControl());
        // The list now holds the entry seeded above, so the second call must return before it asks
        // the service.
        addTopDepartmentIfEmpty(rights);
        QCOMPARE(principals(rights).size(), 1);
        QCOMPARE(departmentRequests(), 0);
        // A null list must simply be accepted; reaching the end of the test is the check.
        addTopDepartmentIfEmpty(nullptr);
    }
};

int main(int argc, char **argv)
{
    // Created before the test object and destroyed after it, since the tests reach the application
    // through VxApplication::instance().
    VxApplication app(argc, argv);
    TestCompanyDepartments test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_companydepartments.moc"
