// The server's rights list written into a saved document with each host call of the write
// failing in turn: the document then holds either its list as it was (its file) or the server's
// whole list, never a mix, and the owner's full-control entry is never lost.

#include <json/reader.h>

#include <QtTest>

#include "core/rightsrecords.h"
#include "faultsweep.h"
#include "hostcorefixture.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/currentdocrightdatahandler.h"
#include "tlvtesting.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"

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
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstFaultSweepRightsRefresh test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faultsweeprightsrefresh.moc"
