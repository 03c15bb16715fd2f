// The server's rights list written into a saved document with each host call of the write
// failing in turn, and asked of the rights server with each request failing in each way: the
// document then holds either its list as it was (its file) or the server's whole list, never a
// mix, and the owner's full-control entry is never lost.

#include <json/reader.h>

#include <QtTest>

#include "applicationfixture.h"
#include "core/rightsrecords.h"
#include "faultsweep.h"
#include "hostcorefixture.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/currentdocrightdatahandler.h"
#include "service/vresphost.h"
#include "tlvtesting.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "zelservicesprocess.h"

namespace {

// As the rights server answers: the owner, a reader, a department, and an entry of a type no
// host takes (left out of the list, no failure).
const char kServerList[] = R"([
    {"principalid":"10001","principaltype":2,"operationids":[1],"principaltitle":"Alice Owner"},
    {"principalid":"10002","principaltype":2,"operationids":[3,4],"principaltitle":"Bob Lindqvist"},
    {"principalid":"1002","principaltype":4,"operationids":[3],"principaltitle":"Engineering"},
    {"principalid":"90001","principaltype":7,"operationids":[3]}
])";

const QStringList kOwnerEntry{QStringLiteral("10001/2/df/Alice Owner")};

QStringList listed(IVDocumentRights *rights)
{
    QStringList out;
    int count = 0;
    rights->count(&count);
    for (int i = 0; i < count; ++i) {
        IVPermission *entry = nullptr;
        if (FAILED(rights->item(i, &entry)) || !entry)
            continue;
        out << QStringLiteral("%1/%2/%3/%4")
                   .arg(tlv::fromBstr(entry->principalId()))
                   .arg(entry->principalType())
                   .arg(entry->rightsBits(), 0, 16)
                   .arg(tlv::fromBstr(entry->title()));
        entry->Release();
    }
    return out;
}

} // namespace

class TstFaultSweepRightsRefresh : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    HostCoreFixture m_host;
    VHostDocument *m_doc = nullptr;

    IVSecurityDocument *security() const { return m_doc->comDocument()->securityDocument(); }

    // A protected document saved with the owner and two readers on its list, the active one.
    void prepareDocument()
    {
        VHostCore *core = VHostCore::instance();
        core->closeAll();
        const QString path = m_dir.filePath(QStringLiteral("refresh.docx"));
        QFile::remove(path);
        m_doc = core->newDocument(path);
        IVDocumentRights *rights = security()->rights();
        const struct {
            const char16_t *id;
            unsigned int rights;
            const char16_t *title;
        } entries[] = {{u"10001", 0xDF, u"Alice Owner"}, {u"10002", 0x01, u"Bob"}, {u"10003", 0x03, u"Carol"}};
        for (const auto &e : entries) {
            IVPermission *entry = nullptr;
            QVERIFY(SUCCEEDED(rights->setPrincipal(e.id, 2, e.rights, &entry)) && entry);
            entry->setTitle(e.title);
            entry->Release();
        }
        QVERIFY(SUCCEEDED(core->saveAs(m_doc, path, core->protectionFormatCode())));
        security()->setPrincipalCounts(3, 0);
        security()->setRightsChanged(0);
        core->setActiveDocument(m_doc);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VxApplication::instance()->initCore();
        m_host.reset(QStringLiteral("10001"), QStringLiteral("alice.owner"), QStringLiteral("5001"));
    }

    void cleanupTestCase() { VHostCore::instance()->closeAll(); }

    void serverListWrittenWholeOrNotAtAll()
    {
        Json::Value serverList;
        QVERIFY(Json::Reader().parse(kServerList, serverList));
        const QStringList before{QStringLiteral("10001/2/df/Alice Owner"), QStringLiteral("10002/2/1/Bob"),
                                 QStringLiteral("10003/2/3/Carol")};
        const QStringList written{QStringLiteral("10001/2/df/Alice Owner"), QStringLiteral("10002/2/3/Bob Lindqvist"),
                                  QStringLiteral("1002/4/1/Engineering")};
        SweepRoad road;
        road.name = QStringLiteral("rights refresh");
        road.prepare = [&] { prepareDocument(); };
        road.run = [&] { return writeDocRights(serverList, false) == DocRightsWrite::Written; };
        road.verify = [&](const SweepFault &fault, bool told) {
            const QString row = fault.label() + QStringLiteral(": ");
            const QStringList now = listed(security()->rights());
            QVERIFY2(now.contains(kOwnerEntry.first()), qPrintable(row + now.join(' ')));
            QVERIFY2(now == (told ? written : before), qPrintable(row + now.join(' ')));
            if (!told) {
                const QString difference = differenceFromFile(m_doc);
                QVERIFY2(difference.isEmpty(), qPrintable(row + difference));
            }
            // The counts are those of what the document holds.
            int users = 0;
            int groups = 0;
            QVERIFY(SUCCEEDED(security()->principalCounts(&users, &groups)));
            const QPair<int, int> counts = told ? qMakePair(2, 1) : qMakePair(3, 0);
            QVERIFY2(qMakePair(users, groups) == counts,
                     qPrintable(row + QStringLiteral("counts %1/%2").arg(users).arg(groups)));
            QVERIFY2(security()->rights()->isEnabled(), qPrintable(row));
        };
        FaultSweep sweep(road);
        sweep.run();
    }

    // The same list asked of the rights server, each request of the refresh answered in each
    // way a server fails: the document holds the server's whole list or its file's, and the
    // server's list stays as it was. CORVANE_SWEEP_PART=requests runs it (a test of its own).
    void serverRequests()
    {
        if (qEnvironmentVariable("CORVANE_SWEEP_PART") != QLatin1String("requests"))
            QSKIP("the requests run in a test of their own");
        applyfixture::Services services;
        QVERIFY2(services.start(), qPrintable(services.process().errorOutput()));
        const auto restore = qScopeGuard([] {
            tlv::testing::setServicesTimeoutMs(0);
            SecDocServerHelper::setDomain(QString());
            VHostCore::instance()->closeAll();
        });
        QVERIFY(services.signIn(QStringLiteral("alice.owner")));
        tlv::testing::setServicesTimeoutMs(kSweepServicesTimeoutMs);
        CurrentDocRightDataHandler *handler = CurrentDocRightDataHandler::instance();
        const QStringList before{QStringLiteral("10001/2/df"), QStringLiteral("10002/2/1"), QStringLiteral("10003/2/3")};
        // The server's list once its owner changed it apart from the file: Bob reads and
        // copies, Carol is gone.
        const QStringList server{QStringLiteral("10001/2/df"), QStringLiteral("10002/2/3")};
        auto held = [this] {
            QStringList out;
            for (const QString &entry : listed(security()->rights()))
                out << entry.section('/', 0, 2);
            return out;
        };
        SweepRoad road;
        road.name = QStringLiteral("rights refresh from the server");
        road.prepare = [&] {
            prepareDocument();
            QVERIFY(services.putServerRights(m_doc->docGuid(), QStringLiteral("10002"), 0x03));
            QVERIFY(services.putServerRights(m_doc->docGuid(), QStringLiteral("10003"), 0));
            QCOMPARE(held(), before);
        };
        road.run = [&] {
            if (!handler->requestDocRights())
                return false;
            // An answer that never comes ends at a short time-out.
            for (VRespHost *host : handler->findChildren<VRespHost *>()) {
                if (!host->isAnswered()) {
                    host->setTimeoutMs(2 * kSweepServicesTimeoutMs);
                    host->armTimeout();
                }
            }
            // The refresh and the pictures its new list asks for.
            QTest::qWaitFor([&] { return !handler->isRightsRequestPending() && !handler->isAvatarRequestPending(); }, 10000);
            return held() == server;
        };
        road.verify = [&](const SweepFault &fault, bool told) {
            const QString row = fault.label() + QStringLiteral(": ");
            const QStringList now = held();
            QVERIFY2(!handler->isRightsRequestPending(), qPrintable(row + QStringLiteral("no answer")));
            QVERIFY2(now == (told ? server : before), qPrintable(row + now.join(' ')));
            if (!told) {
                const QString difference = differenceFromFile(m_doc);
                QVERIFY2(difference.isEmpty(), qPrintable(row + difference));
            }
            QVERIFY2(security()->rights()->isEnabled(), qPrintable(row));
            // The server's list is no edit of the document's.
            QVERIFY2(security()->rightsChanged() == 0, qPrintable(row));
        };
        road.services = &services.process();
        road.docGuid = [this] { return m_doc ? m_doc->docGuid() : QString(); };
        FaultSweep sweep(road);
        sweep.runRequests(requestForms(3 * kSweepServicesTimeoutMs));
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstFaultSweepRightsRefresh test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faultsweeprightsrefresh.moc"
