// Authentication support: the per-user agreement records, the evidence author test, the
// department-protection test (personal and company documents, the department read from the
// stand-in services) and removing a document's evidence record.

#include <QtTest>

#include <QJsonDocument>
#include <QJsonObject>

#include "core/comref.h"
#include "core/vxcorvanesettings.h"
#include "dialogs/protection/authenticationsupport.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "dialogs/protection/vxzelauthenticatedlg.h"
#include "hostcorefixture.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "tlvtesting.h"
#include "vdocformats.h"
#include "vhostcore.h"
#include "vdocumentdata.h"
#include "vhostdocument.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "vrtrecords.h"
#include "vsecuritydocumentclient.h"
#include "zelservicesprocess.h"

#include <QJsonArray>
#include <httplib.h>

using Principal = QPair<QString, QPair<int, int>>; // id, (type, rights)
// Data columns and QFETCH carry their values through Qt's meta-type system, which this line makes
// the list type known to. The alias keeps the commas of the nested QPair out of the macro
// argument, where they would be read as argument separators.
Q_DECLARE_METATYPE(QList<Principal>)

namespace {

// Puts the setting into the state a row starts from. An invalid QVariant means nothing was ever
// stored, so the key is removed instead of being written empty; the rows "absent" and "empty" are
// thus two different starting states.
void storeTips(const QVariant &value)
{
    VxCorvaneSettings settings;
    if (value.isValid())
        settings.setValue("isShowEvidenceTip", value);
    else
        settings.remove("isShowEvidenceTip");
}

// Parses the stored text so that tests compare members and not their order in the text. Text that
// holds no JSON object comes back as an empty object, which then fails the comparison in the
// caller.
QJsonObject storedTips()
{
    VxCorvaneSettings settings;
    return QJsonDocument::fromJson(settings.value("isShowEvidenceTip").toString().toUtf8()).object();
}

} // namespace

// Qt Test calls init before every test function and every data row, so each one starts with no
// open document and with account 10001 of company 5001 signed in. The tip setting, the tip cache
// and the evidence instance are not reset there: a test stores the state it needs and takes its
// own entries out again.
class TstAuthenticationSupport : public QObject
{
    Q_OBJECT

private:
    ZelServicesProcess m_services;
    QTemporaryDir m_dir;

    VHostCore *core() { return VHostCore::instance(); }

    // Builds a protected document whose rights list is exactly the given one, sets its company id
    // and makes it the active document. Company 0 marks a personal document, and -1 is used for
    // one that holds no company id. Returns nullptr when a step of the setup fails, so callers
    // check the result first.
    VHostDocument *protectedDocument(const QString &name, qint64 companyId, const QList<Principal> &principals)
    {
        VHostDocument *doc = HostCoreFixture::protectedDocument(m_dir.filePath(name));
        if (!doc)
            return nullptr;
        IVSecurityDocument *security = doc->comDocument()->securityDocument();
        IVDocumentRights *rights = security->rights();
        // The department test depends on how many principals there are, so nothing from the
        // fixture may stay in the list beside those of the row.
        rights->clearPrincipals();
        // The pair unpacks as id, then type, then rights: {"0", {4, 3}} adds id "0" with type 4
        // and rights 3. The utf16 pointer belongs to the string in the list, which outlives the
        // call, and the cast relies on OLECHAR being 16 bits wide.
        for (const Principal &p : principals)
            rights->addPrincipal(reinterpret_cast<const OLECHAR *>(p.first.utf16()), p.second.first, p.second.second,
                                 nullptr);
        // The company id is set through a second interface of the same security object. If that
        // interface is not there, the setup stops here, and not later with a misleading wrong
        // answer.
        ComRef<IVDocSecurityInfo> info;
        if (FAILED(queryInterface(security, info.put())) || !info)
            return nullptr;
        info->setCompanyId(companyId);
        // isCurrentUserEvidenceAuthor takes no document, so its test needs the new one to be the
        // active one.
        core()->setActiveDocument(doc);
        return doc;
    }

private slots:
    // A failed check here makes Qt Test skip all the test functions, so a service that does not
    // start is reported once, with its own error output.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VxApplication::instance()->initCore();
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        // The address is taken from the running services, so this has to follow a successful
        // start.
        SecDocServerHelper::setDomain(m_services.baseUrl());
    }

    // Resetting the services comes before the sign-in, so that a fault set by an earlier test is
    // not in the way of it.
    void init()
    {
        QVERIFY(m_services.resetControl());
        core()->closeAll();
        const QString session = m_services.signIn("alice.owner");
        QVERIFY(!session.isEmpty());
        // The id and the company are the ones the data rows count on: "10001" is the account
        // called self there, and 5001 is the company of the company documents.
        core()->signIn("10001", "Alice Marsh", QString(), "5001", session);
    }

    // The record counts only if the text is a JSON object with a number under the user's id.
    // Everything else reads as -1, which keeps "never asked" apart from a stored refusal, 0.
    void readTipRecord_data()
    {
        // The column is a QVariant so that a row can also hold no value at all, or a number in
        // place of text.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("value");

        QTest::newRow("absent") << QVariant() << "42" << -1;
        QTest::newRow("empty") << QVariant("") << "42" << -1;
        QTest::newRow("not JSON") << QVariant("{42:1") << "42" << -1;
        QTest::newRow("an array") << QVariant("[1]") << "42" << -1;
        QTest::newRow("a bare number") << QVariant(1) << "42" << -1;
        QTest::newRow("other user") << QVariant(R"({"7":1})") << "42" << -1;
        QTest::newRow("agreed") << QVariant(R"({"7":0,"42":1})") << "42" << 1;
        QTest::newRow("not agreed") << QVariant(R"({"42":0})") << "42" << 0;
        // Members of another type are not converted: the text "1" and the value true both give -1,
        // not 1.
        QTest::newRow("text member") << QVariant(R"({"42":"1"})") << "42" << -1;
        QTest::newRow("bool member") << QVariant(R"({"42":true})") << "42" << -1;
    }

    void readTipRecord()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, user);
        QFETCH(int, value);
        storeTips(stored);
        QCOMPARE(readEvidenceTipRecord(user), value);
    }

    // All users share one setting, so a write has to merge. Starting from 7:0 and 9:1, writing 42
    // adds a third member, and writing 9 replaces its value while 7 and 42 stay.
    void writeTipRecordKeepsOthers()
    {
        storeTips(R"({"7":0,"9":1})");
        writeEvidenceTipRecord("42", 1);
        QCOMPARE(storedTips(), QJsonObject({{"7", 0}, {"9", 1}, {"42", 1}}));
        writeEvidenceTipRecord("9", 0);
        QCOMPARE(storedTips(), QJsonObject({{"7", 0}, {"9", 0}, {"42", 1}}));
        {
            // Looks at the raw text, since storedTips would accept any layout. The match has no
            // space after the colon, so indented JSON would fail here.
            VxCorvaneSettings settings;
            QVERIFY(settings.value("isShowEvidenceTip").toString().contains("\"42\":1"));
        }
        // A stored text that is no object starts over.
        storeTips("[3]");
        writeEvidenceTipRecord("42", 0);
        QCOMPARE(storedTips(), QJsonObject({{"42", 0}}));
        // A stored 0 must read back as 0 and not as the -1 of a missing record.
        QCOMPARE(readEvidenceTipRecord("42"), 0);
    }

    // The lookup goes to the cache, then to the stored record, then to -1. User 42 has 0 in the
    // cache and 1 in the settings and gets 0; 43 is only stored; 44 is in neither place.
    void agreementPrefersTheCache()
    {
        storeTips(R"({"42":1,"43":0})");
        evidenceTipCache().insert("42", 0);
        QCOMPARE(evidenceTipAgreement("42"), 0);
        QCOMPARE(evidenceTipAgreement("43"), 0);
        QCOMPARE(evidenceTipAgreement("44"), -1);
        // Reading the stored record does not fill the cache.
        QVERIFY(!evidenceTipCache().contains("43"));
        // With the cached entry gone the stored 1 shows through. This also leaves the shared cache
        // without an entry for later tests.
        evidenceTipCache().remove("42");
        QCOMPARE(evidenceTipAgreement("42"), 1);
    }

    // The answer is false in one case only: the document has an evidence record and its known
    // author is another account. With no document, no record or no known author, the user counts
    // as the author.
    void evidenceAuthor_data()
    {
        QTest::addColumn<bool>("document");
        QTest::addColumn<bool>("withEvidence");
        QTest::addColumn<QString>("author");
        QTest::addColumn<bool>("isAuthor");

        QTest::newRow("no document") << false << false << QString() << true;
        QTest::newRow("no evidence") << true << false << "10002" << true;
        QTest::newRow("author unknown") << true << true << QString() << true;
        QTest::newRow("signed-in account") << true << true << "10001" << true;
        QTest::newRow("another account") << true << true << "10002" << false;
    }

    // The author info is registered under "ZAauthor" in every row, even when the document has no
    // record. The row "no evidence" names 10002 there and still expects true, so the author may
    // count only through the document's own record.
    void evidenceAuthor()
    {
        QFETCH(bool, document);
        QFETCH(bool, withEvidence);
        QFETCH(QString, author);
        QFETCH(bool, isAuthor);

        if (document) {
            VHostDocument *doc = protectedDocument("authored.zel", 0, {});
            QVERIFY(doc);
            if (withEvidence)
                doc->data().evidence = VEvidence{"ZAauthor", QString(), QString()};
        }
        VxEvidenceDocInfo info;
        info.zelUserId = author;
        VxEvidenceDocInstance::instance()->setEvidenceInfo("ZAauthor", info);
        QCOMPARE(isCurrentUserEvidenceAuthor(), isAuthor);
        // The instance is shared by the whole process, so the author of this row must not stay for
        // the next one.
        VxEvidenceDocInstance::instance()->removeEvidence("ZAauthor");
    }

    // True needs a principal of type 4 with rights 3 and the right department id, either alone or
    // beside the signed-in account, in either order. The id is "0" for a personal document and the
    // account's own department for a company document.
    void departmentProtection_data()
    {
        QTest::addColumn<qint64>("company");
        QTest::addColumn<QList<Principal>>("principals");
        QTest::addColumn<bool>("departmentOnly");

        const Principal self{"10001", {2, 0xDF}};
        const Principal personal{"0", {4, 3}};
        const Principal companyTop{"1001", {4, 3}};
        QTest::newRow("only the account") << qint64(0) << QList<Principal>{self} << false;
        QTest::newRow("department alone") << qint64(0) << QList<Principal>{personal} << true;
        QTest::newRow("department and account") << qint64(0) << QList<Principal>{personal, self} << true;
        QTest::newRow("account and department") << qint64(0) << QList<Principal>{self, personal} << true;
        QTest::newRow("department read only") << qint64(0) << QList<Principal>{{"0", {4, 1}}} << false;
        QTest::newRow("other department id") << qint64(0) << QList<Principal>{{"7", {4, 3}}} << false;
        QTest::newRow("a group") << qint64(0) << QList<Principal>{{"0", {3, 3}}} << false;
        QTest::newRow("another account") << qint64(0) << QList<Principal>{personal, {"10002", {2, 1}}} << false;
        QTest::newRow("two departments") << qint64(0) << QList<Principal>{personal, {"7", {4, 3}}} << false;
        // A third principal spoils the answer even though the first two would pass by themselves.
        QTest::newRow("three principals") << qint64(0) << QList<Principal>{personal, self, {"10002", {2, 1}}}
                                          << false;
        QTest::newRow("nobody") << qint64(0) << QList<Principal>{} << false;
        QTest::newRow("company top department") << qint64(5001) << QList<Principal>{companyTop, self} << true;
        // Id "0" stands for the department only with company 0; on a document of company 5001 it
        // does not match.
        QTest::newRow("company document, personal id") << qint64(5001) << QList<Principal>{personal} << false;
    }

    void departmentProtection()
    {
        QFETCH(qint64, company);
        QFETCH(QList<Principal>, principals);
        QFETCH(bool, departmentOnly);

        VHostDocument *doc = protectedDocument("department.zel", company, principals);
        QVERIFY(doc);
        QCOMPARE(isDocumentOfUserDepartment(doc->comDocument()), departmentOnly);
    }

    // Before its authentication is removed, a document protected for the account's department
    // is saved in the open format; any other is written over its own file in the protection
    // format.
    void saveBeforeAuthenticate_data()
    {
        QTest::addColumn<QList<Principal>>("principals");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("protectedAfter");
        QTest::newRow("department document") << QList<Principal>{{"0", {4, 3}}} << vformat::ZelOpenXml << false;
        QTest::newRow("account document") << QList<Principal>{{"10001", {2, 0xDF}}} << vformat::ZelProtected << true;
    }

    // Calls the dialog's saving step directly, without showing the dialog. The log is reset after
    // the document is built and its last entry is read, so the checks judge this save and not one
    // from the setup.
    void saveBeforeAuthenticate()
    {
        QFETCH(QList<Principal>, principals);
        QFETCH(int, format);
        QFETCH(bool, protectedAfter);
        VHostDocument *doc = protectedDocument("before.docx", 0, principals);
        QVERIFY(doc);
        const QString path = doc->filePath();
        tlv::testing::resetAll();
        VxZelAuthenticateDlg dialog(nullptr);
        QCOMPARE(dialog.saveBeforeAuthenticate(doc->comDocument()), S_OK);
        const QList<QJsonObject> log = tlv::testing::saveLog();
        // Reading the last entry of an empty list is not allowed, so this check has to come first.
        QVERIFY(!log.isEmpty());
        QCOMPARE(log.last().value("format").toInt(), format);
        // Comparing as QFileInfo lets two spellings of the path to one file count as equal.
        QCOMPARE(QFileInfo(log.last().value("path").toString()), QFileInfo(path));
        QCOMPARE(log.last().value("protected").toBool(), protectedAfter);
    }

    void departmentProtectionRefusals()
    {
        QVERIFY(!isDocumentOfUserDepartment(nullptr));
        VHostDocument *open = core()->newDocument(m_dir.filePath("open.zel"));
        QVERIFY(!isDocumentOfUserDepartment(open->comDocument()));
        // The company's department cannot be learnt: not the department protection.
        VHostDocument *doc = protectedDocument("lookup.zel", 5001, {{"1001", {4, 3}}});
        // The same document passes in departmentIsAskedAfresh, so the failed lookup alone turns
        // the answer to false here.
        QVERIFY(m_services.addFault({{"path", "/api/v1/user/department"}, {"status", 500}}));
        QVERIFY(!isDocumentOfUserDepartment(doc->comDocument()));
        core()->signOut();
        QVERIFY(!isDocumentOfUserDepartment(doc->comDocument()));
    }

    // A document whose security information holds no company id: the rights server's company
    // decides. A personal account's document (company 0 there) is its department protection.
    void departmentProtectionOfAPersonalDocument()
    {
        // Replaces the account signed in by init with a personal one; the session is needed again
        // below for the direct request.
        const QString session = m_services.signIn("petra.personal");
        QVERIFY(!session.isEmpty());
        core()->signIn("20001", "Petra Novak", QString(), "0", session);
        VHostDocument *doc = protectedDocument("personal.zel", -1, {{"0", {4, 3}}, {"20001", {2, 0xDF}}});
        QVERIFY(doc);
        // The rights server knows the document as petra's, without a company.
        const QJsonObject body{{"docrights", QJsonArray{QJsonObject{{"principalid", "0"}, {"principaltype", 4},
                                                                    {"principaltitle", ""},
                                                                    {"operationids", QJsonArray{3, 4}}}}},
                               {"docName", "personal.zel"}, {"companyid", 0}};
        // The rights are put on the server by a plain HTTP request, so the setup does not go
        // through the client code that the department test uses.
        httplib::Client client = m_services.client();
        const httplib::Headers cookie{{"Cookie", ("zel_sid=" + session).toStdString()}};
        auto put = client.Put(QStringLiteral("/api/v4/docs/%1/rights").arg(doc->docGuid()).toStdString().c_str(),
                              cookie, QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(),
                              "application/json");
        // The result is empty when no response came, so it is tested before its status is read.
        QVERIFY(put && put->status == 200);
        QVERIFY(isDocumentOfUserDepartment(doc->comDocument()));
    }

    // The account's department is asked afresh, not from a cache.
    void departmentIsAskedAfresh()
    {
        VHostDocument *doc = protectedDocument("fresh.zel", 5001, {{"1001", {4, 3}}});
        // The records pile up over the run. Taking the count after the document is built and
        // skipping that many leaves just the calls of the department test: with 4 before and 5
        // after, one remains.
        const int before = vrt::records::read(VSecurityDocumentClient::recordsName()).size();
        QVERIFY(isDocumentOfUserDepartment(doc->comDocument()));
        const QList<QJsonObject> calls = vrt::records::read(VSecurityDocumentClient::recordsName()).mid(before);
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().value("call").toString(), QString("GetDepartment"));
        QCOMPARE(calls.first().value("refresh").toBool(), true);
    }

    // Removing a record that is already gone and passing no document must both pass without
    // effect.
    void clearEvidence()
    {
        VHostDocument *doc = protectedDocument("clear.zel", 0, {});
        doc->data().evidence = VEvidence{"ZAclear", QString(), QString()};
        IVSecurityDocument *security = doc->comDocument()->securityDocument();
        QVERIFY(security->hasEvidence());
        clearDocumentEvidence(doc->comDocument());
        QVERIFY(!security->hasEvidence());
        clearDocumentEvidence(doc->comDocument());
        clearDocumentEvidence(nullptr);
        QVERIFY(!security->hasEvidence());
    }
};

// QTEST_MAIN would create a plain QApplication, but the tests use VxApplication::instance(). The
// application is declared first, so it outlives the test object and the service process in it.
int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstAuthenticationSupport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_authenticationsupport.moc"
