// The security center's account-encryption lookups against the stand-in services' faults:
// the reader's own rights and the creator's list of who holds rights, each with a server
// error, a malformed body, a dropped connection and an answer later than the request's
// time-out. The section stops checking, shows nothing it did not get, and the document
// is left as it was.

#include <QElapsedTimer>
#include <QtTest>
#include <QtWidgets>

#include "core/vxcorvaneinstance.h"
#include "dialogs/protection/vxdocumentsecuritycenterdlg.h"
#include "dialogs/protection/vxdocumentsecuritycenterdlgaccountencryptsetting.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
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
// Past the lookups' time-outs (10 s for the reader's rights, 20 s for the creator's list).
constexpr int kLateMs = 45000;

// Reads the number of rights holders through the document's own interface. The count starts at -1,
// so a call that writes nothing cannot pass for an empty list.
int principalCount(VHostDocument *doc)
{
    int count = -1;
    doc->comDocument()->securityDocument()->rights()->principalCount(&count);
    return count;
}

} // namespace

class TstSecurityCenterFaults : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    ZelServicesProcess m_services;

    // Gets a fresh session from the services and gives it to the host. Both users sign in with
    // company 5001, which is why Bob may still apply for rights in lookupFaults().
    void signIn(const QString &userId, const QString &account)
    {
        const QString session = m_services.signIn(account);
        QVERIFY(!session.isEmpty());
        VHostCore::instance()->signIn(userId, account, QString(), QStringLiteral("5001"), session);
    }

    // Makes a new protected file and then gives it the identity of a document the services know,
    // so the lookups ask for alice's plan. Returns null if the file cannot be saved.
    VHostDocument *openPlan(const QString &name)
    {
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = core->newDocument(m_dir.filePath(name));
        if (FAILED(core->saveAs(doc, m_dir.filePath(name), core->protectionFormatCode())))
            return nullptr;
        doc->data().docGuid = kPlan;
        // Decides which lookup the dialog makes: user 10001 is the creator and gets the granted
        // list, while 10002 is a reader and gets his own rights.
        doc->data().creatorId = 10001;
        // Setting the data is not to count as a change, because the test ends by checking that the
        // dialog left the document unmodified.
        doc->setModified(false);
        // The dialog is handed no document, so the one it is to show must be the host's active one
        // before it is built.
        core->setActiveDocument(doc);
        return doc;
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

    // Removes the fault of the row before, which would otherwise still answer this row's requests.
    void init() { QVERIFY(m_services.resetControl()); }

    void cleanup()
    {
        // The order matters: pool tasks finish first, then the events they posted are handled, and
        // only then do the documents close and the session end. Closed earlier, a late result
        // could find its document gone.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        VHostCore::instance()->closeAll();
        VHostCore::instance()->signOut();
    }

    void lookupFaults_data()
    {
        QTest::addColumn<bool>("creator");
        QTest::addColumn<QJsonObject>("fault");
        const struct {
            const char *name;
            QJsonObject fault;
        } faults[] = {
            {"server error", {{"status", 500}}},
            {"malformed body", {{"status", 200}, {"body", "malformed"}}},
            {"dropped connection", {{"drop", true}}},
            {"past the time-out", {{"delay_ms", kLateMs}}},
        };
        // Each fault gives two rows, one for each lookup, so the four faults make eight rows.
        for (const auto &f : faults) {
            QJsonObject mine = f.fault; // its path, by the document's number, once signed in
            mine.insert("count", -1);
            QTest::newRow(qPrintable(QStringLiteral("my rights, %1").arg(f.name))) << false << mine;
            QJsonObject list = f.fault;
            list.insert("path", "/api/v4/docs/" + kPlan + "/rights");
            list.insert("count", -1);
            QTest::newRow(qPrintable(QStringLiteral("granted list, %1").arg(f.name))) << true << list;
        }
    }

    void lookupFaults()
    {
        QFETCH(bool, creator);
        QFETCH(QJsonObject, fault);
        if (creator)
            signIn(QStringLiteral("10001"), QStringLiteral("alice.owner"));
        else
            signIn(QStringLiteral("10002"), QStringLiteral("bob.reader"));
        VHostDocument *doc = openPlan(creator ? QStringLiteral("alice.zel") : QStringLiteral("bob.zel"));
        QVERIFY(doc);
        const int principalsBefore = principalCount(doc);
        // The reader's path holds the document's number, not its guid, so the number is asked for
        // here. That needs the session, and it has to happen before the fault is added, since the
        // fault's path is built from the answer.
        if (!creator) {
            qint64 number = -1, creatorId = -1, companyId = -1;
            QString creatorName;
            QVERIFY(docSecurityClientServ().getDocInfo(kPlan, &number, &creatorId, &companyId, &creatorName));
            fault.insert("path", QStringLiteral("/api/v3/files/%1/myright").arg(number));
        }
        // Set before the dialog exists, so that its first lookup already meets the fault.
        QVERIFY(m_services.addFault(fault));
        QElapsedTimer clock;
        clock.start();
        VxDocumentSecurityCenterDlg dialog(nullptr);
        dialog.show();
        auto *account = dialog.findChild<VxDocumentSecurityCenterDlgAccountEncryptSetting *>();
        QVERIFY(account);
        const bool late = fault.contains("delay_ms");
        // 45000 - 5000 gives 40000 ms: longer than the 20 s time-out of the slower lookup, yet
        // shorter than the 45 s the answer is held back. A section that waited for the answer
        // itself would still say "checking" at this limit and fail.
        const int within = kLateMs - 5000;
        if (creator) {
            QLabel *friends = account->findChild<QLabel *>(QStringLiteral("grantedFriends"));
            QVERIFY(friends);
            // The label says "checking" while the lookup runs, so the loss of that word marks the
            // end of the wait for each kind of fault.
            QTRY_VERIFY_WITH_TIMEOUT(!friends->text().contains(QStringLiteral("checking")), within);
            // Nobody is listed from an answer that did not come.
            QVERIFY2(!friends->text().contains(QStringLiteral("Bob Lindqvist")), qPrintable(friends->text()));
            QVERIFY2(!friends->text().contains(QStringLiteral("has permissions objects")), qPrintable(friends->text()));
        } else {
            QLabel *mine = account->findChild<QLabel *>(QStringLiteral("myRights"));
            QLabel *link = account->findChild<QLabel *>(QStringLiteral("applyPermission"));
            QVERIFY(mine && link);
            QTRY_VERIFY_WITH_TIMEOUT(!mine->text().contains(QStringLiteral("checking")), within);
            // Compared as a whole: the bare caption, with no right named after it.
            QCOMPARE(mine->text(), QStringLiteral("my permissions"));
            // Without rights Bob, of the document's company, may still apply for them.
            QVERIFY(link->isEnabled());
            QVERIFY(link->isVisible());
        }
        if (late)
            QVERIFY2(clock.elapsed() < within, qPrintable(QString::number(clock.elapsed())));
        // The failed lookup wrote nothing into the document.
        QCOMPARE(principalCount(doc), principalsBefore);
        QVERIFY(!doc->isModified());
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstSecurityCenterFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_securitycenterfaults.moc"
