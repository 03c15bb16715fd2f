// The company list as the company service sends it: ids are 64-bit integers taken exactly,
// numbers that are no whole 64-bit value are skipped, never rounded or wrapped.

#include <httplib.h>

#include <thread>

#include <QSettings>
#include <QtTest>

#include "core/webaddresses.h"
#include "service/accountrequests.h"
#include "vhostcore.h"
#include "valueforms.h"
#include "vxapplication.h"

// The server in this class answers with whatever m_body holds, so a row sets the text first and
// then calls requestCompanyList(). The handler reads m_body on the server thread without a lock;
// changing it while a request is running would be a data race.
class TestCompanyList : public QObject
{
    Q_OBJECT

    httplib::Server m_server;
    std::thread m_thread;
    std::string m_body;

private slots:
    void initTestCase()
    {
        m_server.Get("/api/company", [this](const httplib::Request &, httplib::Response &response) {
            response.set_content(m_body, "application/json");
        });
        // The port is chosen by the system and known after binding, so the deployment entry with
        // the address can be written only from here on.
        const int port = m_server.bind_to_any_port("127.0.0.1");
        QVERIFY(port > 0);
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Before the first request reads the deployment file.
        QSettings deployment(corvane::deploymentFilePath(), QSettings::IniFormat);
        deployment.setValue(corvane::kDeploymentWebGroup + QStringLiteral("/") + kCompanyServiceName,
                            QStringLiteral("http://127.0.0.1:%1").arg(port));
        deployment.sync();
        VxApplication::instance()->initCore();
        // The session text is arbitrary, as the handler above does not look at it.
        VHostCore::instance()->signIn("10001", "alice.owner", QString(), "5001", "session");
    }

    void cleanupTestCase()
    {
        m_server.stop();
        // The thread is not joinable if the setup failed before starting it. One that was started
        // must be joined, or its destructor ends the program.
        if (m_thread.joinable())
            m_thread.join();
    }

    void ids_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<qint64>("key");
        QTest::newRow("small") << "5001" << true << qint64(5001);
        QTest::newRow("beyond the exact doubles") << "9007199254740993" << true << qint64(9007199254740993LL);
        QTest::newRow("largest") << "9223372036854775807" << true << qint64(9223372036854775807LL);
        QTest::newRow("negative") << "-12" << true << qint64(-12);
        // A fraction part of zero is accepted for 5002.0 but not for 9007199254740993.0 below:
        // that number is 2^53 + 1, and the nearest double is 9007199254740992, so the exact id
        // would be lost.
        QTest::newRow("whole number with a fraction part") << "5002.0" << true << qint64(5002);
        QTest::newRow("one beyond the largest") << "9223372036854775808" << false << qint64(0);
        QTest::newRow("exponent beyond the range") << "1e20" << false << qint64(0);
        QTest::newRow("large double") << "9007199254740993.0" << false << qint64(0);
        QTest::newRow("fraction") << "5001.5" << false << qint64(0);
        // Quotes make the id a JSON text, which is refused even though its digits are a valid
        // number.
        QTest::newRow("text") << R"("5003")" << false << qint64(0);
    }

    void ids()
    {
        QFETCH(QString, id);
        QFETCH(bool, listed);
        QFETCH(qint64, key);
        // The id is pasted in unquoted, so each row controls the exact JSON token. The request
        // succeeds even when the single entry is skipped.
        m_body = QStringLiteral(R"({"companies":[{"id":%1,"name":"Company"}]})").arg(id).toStdString();
        QMap<qint64, QString> companies;
        QVERIFY(requestCompanyList(&companies));
        if (listed)
            QCOMPARE(companies, (QMap<qint64, QString>{{key, "Company"}}));
        else
            QVERIFY2(companies.isEmpty(), qPrintable(QString::number(companies.firstKey())));
    }

    // The id in every form beside an ordinary entry: a form that is no whole 64-bit integer
    // loses its own entry only; a text nested too deep is no list at all.
    void valueForms_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("key"); // empty: the entry refused

        const QStringList keys = {"0", "-1", "", "9007199254740993", "9223372036854775807", "", "", "", "", "",
                                  "", "", "", "", "", "", ""};
        // Keys and forms are paired by index, so a new form needs a key at the same position.
        const QVector<valueforms::Form> forms = valueforms::all();
        QCOMPARE(keys.size(), forms.size());
        for (int i = 0; i < forms.size(); ++i) {
            const QByteArray body = R"({"companies":[{"id":)" + forms.at(i).json
                                    + R"(,"name":"Company"},{"id":7,"name":"Other"}]})";
            QTest::newRow(forms.at(i).name) << body << true << keys.at(i);
        }
        QTest::newRow("nested 1,500 deep")
            << valueforms::nested(R"({"companies":[{"id":7,"name":"Other"}]})") << false << QString();
    }

    void valueForms()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, answered);
        QFETCH(QString, key);
        m_body = body.toStdString();
        QMap<qint64, QString> companies;
        QCOMPARE(requestCompanyList(&companies), answered);
        // The expected map is built from the row: key "-1" gives {-1: Company, 7: Other}, an empty
        // key leaves just 7, and an unanswered request leaves nothing.
        QMap<qint64, QString> expected;
        if (answered)
            expected.insert(7, "Other");
        if (!key.isEmpty())
            expected.insert(key.toLongLong(), "Company");
        QCOMPARE(companies, expected);
    }
};

int main(int argc, char **argv)
{
    // The application object comes first, because initTestCase() calls initCore() on its instance.
    VxApplication app(argc, argv);
    TestCompanyList test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_companylist.moc"
