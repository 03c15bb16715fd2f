// Without usable signing values in the deployment file (here a scheme tag that would smuggle
// a header line in) the evidence client sends nothing at all, and says so as a failed request.

#include <QtTest>

#include <QSettings>

#include <json/value.h>

#include "dialogs/protection/evidencerequests.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "zelservicesprocess.h"

// The first slot starts the service process and spoils one value in its deployment file, which the
// next slot's client calls then work from. That slot tries both the search request and the auth
// number exchange, then looks for traffic in the service's log. The data-driven slot needs neither
// file nor service, as it builds its settings by hand.
class TstEvidenceUnsigned : public QObject
{
    Q_OBJECT

private:
    ZelServicesProcess m_services;

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        QSettings deployment(m_services.deploymentPath(), QSettings::IniFormat);
        // A key must already be there, so the tag alone makes the settings incomplete later.
        QVERIFY(!deployment.value("evidence/key").toString().isEmpty());
        deployment.setValue("evidence/tag", "ZT-1\r\nX-Injected: 1");
        deployment.sync();
        QVERIFY(m_services.resetControl());
    }

    void nothingIsSent()
    {
        QVERIFY(!evidenceSigningSettings().isComplete());
        // The address still resolves, so a missing one cannot explain the refusal.
        QCOMPARE(evidenceServiceBase(), m_services.baseUrl());

        // Starts non-null, since a default value would pass the null check even if the call never
        // cleared it.
        Json::Value reply(7);
        QVERIFY(!requestSearchEvidence("/bc/zel/file/search/ZA1", &reply));
        QVERIFY(reply.isNull());
        QString authNo = "kept";
        QCOMPARE(VxEvidenceDocInstance::instance()->exchangeAuthNo(&authNo), int(EvidenceRequestFailed));
        QCOMPARE(authNo, QString("kept"));
        QCOMPARE(m_services.requestLog().size(), 0);
    }

    void settingsShape_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("complete");
        QTest::newRow("agreed shape") << "AB-1" << "Ab3dEf6hIj9k" << true;
        QTest::newRow("small letters in the tag") << "ab-1" << "Ab3dEf6hIj9k" << false;
        // A pattern ending in $ could still match before a final line break.
        QTest::newRow("tag with a line break") << "AB-1\n" << "Ab3dEf6hIj9k" << false;
        QTest::newRow("key too short") << "AB-1" << "Ab3dEf6hIj9" << false;
        // Still 12 characters, so only the colon can fail it.
        QTest::newRow("key with a colon") << "AB-1" << "Ab3dEf6h:j9k" << false;
        QTest::newRow("empty") << "" << "" << false;
    }

    void settingsShape()
    {
        QFETCH(QString, tag);
        QFETCH(QString, key);
        QFETCH(bool, complete);
        // The extra parentheses keep the macro from splitting at the comma inside the braces.
        QCOMPARE((EvidenceSigningSettings{tag, key}.isComplete()), complete);
    }
};

QTEST_GUILESS_MAIN(TstEvidenceUnsigned)
#include "tst_evidenceunsigned.moc"
