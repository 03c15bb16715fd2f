// The member search at company scale, end to end: the stand-in services serve a generated
// directory whose personal account "bench.team" shares one team with every member; zelhost
// of the earlier product line (its permission dialog the first-generation one, with its own
// member tree and search) opens the dialog's member page, the tree fills with the whole team,
// a typed search narrows it to the one member it names, and the road fixture prints the GUI
// thread's longest stall during the run and fails past the request limit.

#include <QtTest>

#include "zelhostroad.h"

namespace {

// The sanitizer build runs many times slower: it searches a tenth of the members.
#ifdef CORVANE_SANITIZED_BUILD
constexpr int kMembers = 10000;
#else
constexpr int kMembers = 100000;
#endif
// The generator's first user id; bench.team comes after the members.
constexpr qint64 kFirstUserId = 1000000;

bool generate(const QStringList &arguments, QString *error)
{
    QProcess generator;
    generator.start(qEnvironmentVariable("CORVANE_BUILD_DIR") + QStringLiteral("/bin/zelservices-gen"), arguments);
    if (!generator.waitForFinished(120000) || generator.exitStatus() != QProcess::NormalExit || generator.exitCode() != 0) {
        *error = QString::fromUtf8(generator.readAllStandardError());
        return false;
    }
    return true;
}

} // namespace

class TstMemberSearchRoad : public QObject
{
    Q_OBJECT

    ZelhostRoad m_road;

private slots:
    void initTestCase()
    {
        const QString directory = ZelServicesProcess::rootFolder() + QStringLiteral("/directory");
        QString error;
        QVERIFY2(generate({"--members", QString::number(kMembers), "--team-account", "--out", directory}, &error),
                 qPrintable(error));
        // Loading the directory takes seconds, under the sanitizers longer than the usual start.
        m_road.services().setStartTimeoutMs(300000);
        QVERIFY2(m_road.start({"--data", directory}), qPrintable(m_road.services().errorOutput()));
        // The earlier product line: the protection command opens the first-generation dialog.
        QFile install(m_road.root() + QStringLiteral("/install.ini"));
        QVERIFY(install.open(QIODevice::WriteOnly | QIODevice::Truncate));
        install.write("[product]\nversionID=2\n");
    }

    void cleanupTestCase() { m_road.stop(); }

    void searchNarrowsTheWholeTeam()
    {
        const qint64 before = m_road.lastRequest();
        // The tree: the recent and team groups, and every member but the account itself.
        const QString script = QStringLiteral("timeout 120000\n"
                                              "new notes.docx\n"
                                              "expect user %1\n"
                                              "trigger AccountEncyption\n"
                                              "wait dialog DlgDocSecurity\n"
                                              "answer name addOrRemoveAccountBtn\n"
                                              "wait rows memberTree %2\n"
                                              "timeout 30000\n"
                                              "type memberSearchLineEdit u4242@bench\n"
                                              "wait rows searchMemberList 1\n"
                                              "screenshot shots/member-search.png\n"
                                              "quit\n")
                                   .arg(kFirstUserId + kMembers)
                                   .arg(kMembers + 2);
        const ZelhostRoad::Run run = m_road.zelhost(QStringLiteral("membersearch.zs"), script,
                                                    m_road.account(QStringLiteral("bench.team")), 600000);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));
        // The members came from the team's member list at the services.
        QCOMPARE(m_road.requestsSince(before, QStringLiteral("GET"), QStringLiteral("/api/directory/groups/")),
                 QStringList{QStringLiteral("/api/directory/groups/%1/members").arg(300000 + kMembers / 50)});
    }
};

QTEST_GUILESS_MAIN(TstMemberSearchRoad)
#include "tst_membersearchroad.moc"
