// The active document's rights kept across a save: restore puts the principals and the
// rights-changed flag back, discard leaves the document as it is, a second save keeps the
// first copy, and every host reference the copy took is given back.

#include <QtTest>

#include <QTemporaryDir>

#include "core/rightssnapshot.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "tlvtesting.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"

#include "../host/hostdocfixture.h"

class TstRightsSnapshot : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    long m_references = 0;

    VHostCore *core() { return VHostCore::instance(); }

    // A protected active document with one principal besides its owner.
    IVSecurityDocument *protectedActiveDocument()
    {
        VHostDocument *doc = core()->newDocument(m_dir.filePath("kept.zel"));
        if (FAILED(core()->saveAs(doc, m_dir.filePath("kept.zel"), core()->protectionFormatCode())))
            qFatal("cannot protect the test document");
        IVSecurityDocument *security = doc->comDocument()->securityDocument();
        security->rights()->setPrincipal(u"2001", 2, 0x03, nullptr);
        security->setRightsChanged(0);
        core()->setActiveDocument(doc);
        return security;
    }

    static int principalCount(IVSecurityDocument *security)
    {
        int count = -1;
        security->rights()->count(&count);
        return count;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VxApplication::instance()->initCore();
    }

    void init()
    {
        resetHost();
        core()->signIn("1001", "Owner", QString(), "88");
        m_references = tlv::testing::outstandingReferences();
    }

    void restoreOrDiscard_data()
    {
        QTest::addColumn<bool>("discard");
        QTest::newRow("restore") << false;
        QTest::newRow("discard") << true;
    }

    void restoreOrDiscard()
    {
        QFETCH(bool, discard);
        IVSecurityDocument *security = protectedActiveDocument();
        const int before = principalCount(security);
        QVERIFY(before > 0);
        {
            RightsSnapshot snapshot;
            snapshot.save();
            // What the save in between does to the document.
            security->rights()->setPrincipal(u"3001", 2, 0x01, nullptr);
            security->setRightsChanged(1);
            QCOMPARE(principalCount(security), before + 1);

            snapshot.restore(discard);
            QCOMPARE(principalCount(security), discard ? before + 1 : before);
            QCOMPARE(security->rightsChanged() != 0, discard);
            // The copy is gone either way: a second restore changes nothing.
            security->rights()->setPrincipal(u"3002", 2, 0x01, nullptr);
            snapshot.restore(false);
            QCOMPARE(principalCount(security), discard ? before + 2 : before + 1);
        }
        QCOMPARE(tlv::testing::outstandingReferences(), m_references);
    }

    void secondSaveKeepsTheFirstCopy()
    {
        IVSecurityDocument *security = protectedActiveDocument();
        const int before = principalCount(security);
        {
            RightsSnapshot snapshot;
            snapshot.save();
            security->rights()->setPrincipal(u"3001", 2, 0x01, nullptr);
            snapshot.save();
            snapshot.restore(false);
            QCOMPARE(principalCount(security), before);
        }
        QCOMPARE(tlv::testing::outstandingReferences(), m_references);
    }

    void copyHeldAtTheEndIsReleased()
    {
        protectedActiveDocument();
        {
            RightsSnapshot snapshot;
            snapshot.save();
            QVERIFY(tlv::testing::outstandingReferences() > m_references);
        }
        QCOMPARE(tlv::testing::outstandingReferences(), m_references);
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstRightsSnapshot test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rightssnapshot.moc"
