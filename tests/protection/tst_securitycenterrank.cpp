// The security center's verdict: the rank of each score, the score of host documents in the
// applications, the file-size text and the icon paths.

#include <QtTest>

#include "dialogs/protection/securitycenterrank.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "ivdocument.h"
#include "tlvtesting.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vzelstyle.h"

// Drives the scoring functions with tables: each slot ending in _data lists rows, and the slot of
// the same name runs once per row and compares the result with the row's columns. The first pair
// feeds bare scores to the ranking, the next two build host documents and go through score, rank
// and advice. All of them share the host core singleton and Qt's application name, so
// initTestCase() must start the core first and cleanup() puts the shared state back after every
// row. The last slots check text and resource paths and need no document.
class TstSecurityCenterRank : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    VHostCore *core() { return VHostCore::instance(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VxApplication::instance()->initCore();
    }

    // Runs after every row, not only after each function. documentScore() leaves Qt's application
    // name at "ux" or "vok"; without the last line the slots after it would run under that name,
    // and the base score depends on the application.
    void cleanup()
    {
        core()->reset();
        tlv::testing::resetAll();
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
    }

    void rankOfScore_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("roamingAuto");
        QTest::addColumn<bool>("accountEncrypted");
        QTest::addColumn<bool>("sensitive");
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("advice");
        const QString low = "security rank low", normal = "security rank normal", safe = "security rank safe",
                      perfect = "security rank perfect";
        const QString backup = "open backup to cloud for safety", account = "open account encryption for safety";
        // Rows 10 and 20 come in pairs that differ only in the sensitive flag: rank and text stay
        // the same, and the advice moves from backup to account encryption.
        QTest::newRow("10") << 10 << false << false << false << 1 << low << backup;
        QTest::newRow("10 sensitive") << 10 << false << false << true << 1 << low << account;
        QTest::newRow("20") << 20 << false << false << false << 2 << normal << backup;
        QTest::newRow("20 sensitive") << 20 << false << false << true << 2 << normal << account;
        // With roaming already on, backup has nothing left to offer, so the advice is account
        // encryption even though the document is not sensitive.
        QTest::newRow("40 roaming") << 40 << true << false << false << 2 << normal << account;
        QTest::newRow("30 no roaming") << 30 << false << false << false << 2 << normal << backup;
        // The score alone does not decide the rank at 40: with account encryption it is 3, without
        // it 2, as in the next row and in "40 roaming".
        QTest::newRow("40 encrypted") << 40 << false << true << false << 3 << safe << backup;
        QTest::newRow("40 password+auth") << 40 << false << false << false << 2 << normal << backup;
        // From rank 3 on the only advice left is backup, and only while roaming is off. This row
        // has no account encryption and still gets an empty advice; "70 no roaming" gets the
        // backup text.
        QTest::newRow("50 roaming") << 50 << true << false << false << 3 << safe << QString();
        QTest::newRow("70 no roaming") << 70 << false << true << false << 3 << safe << backup;
        QTest::newRow("70 roaming") << 70 << true << true << false << 3 << safe << QString();
        QTest::newRow("80") << 80 << true << true << false << 3 << safe << QString();
        QTest::newRow("90") << 90 << true << true << false << 3 << safe << QString();
        QTest::newRow("100") << 100 << true << true << false << 4 << perfect << QString();
    }

    void rankOfScore()
    {
        QFETCH(int, score);
        QFETCH(bool, roamingAuto);
        QFETCH(bool, accountEncrypted);
        QFETCH(bool, sensitive);
        const SecurityRank rank = securityRankForScore(score, roamingAuto, accountEncrypted, sensitive);
        // QTEST takes the expected value from the column it names in the current row, so these
        // names must match those in rankOfScore_data().
        QTEST(rank.rank, "rank");
        QTEST(rank.text, "text");
        QTEST(rank.advice, "advice");
        // The colour has two steps only: ranks 1 and 2 share the orange, 3 and 4 the green. "40
        // encrypted" gives rank 3 and so green, "40 password+auth" rank 2 and so orange.
        QCOMPARE(securityRankColor(rank.rank), rank.rank >= 3 ? QString("#55DA99") : QString("#FF6600"));
    }

    // Documents of the stand-in core, scored as the center scores them.
    void documentScore_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("roaming");
        QTest::addColumn<int>("evidence"); // -1: no evidence record
        QTest::addColumn<bool>("password");
        QTest::addColumn<bool>("protect");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("rank");
        // The zel rows add up from a base of 10: roaming 30, account protection 30, password 10,
        // authenticated evidence 20. "zel everything" is thus 10+30+30+10+20 = 100.
        QTest::newRow("zel nothing") << "zel" << false << -1 << false << false << 10 << 1;
        QTest::newRow("zel roaming only") << "zel" << true << -1 << false << false << 40 << 2;
        QTest::newRow("zel account only") << "zel" << false << -1 << false << true << 40 << 3;
        QTest::newRow("zel password only") << "zel" << false << -1 << true << false << 20 << 2;
        QTest::newRow("zel authenticated") << "zel" << false << 1 << false << false << 30 << 2;
        // Only evidence state 1 earns points; states 2 and 4 leave the score at 10, the same as
        // having no evidence record.
        QTest::newRow("zel tampered") << "zel" << false << 2 << false << false << 10 << 1;
        QTest::newRow("zel not verified") << "zel" << false << 4 << false << false << 10 << 1;
        QTest::newRow("zel everything") << "zel" << true << 1 << true << true << 100 << 4;
        // The other applications start from 30 instead of 10, so "vok everything" reaches
        // 30+30+10+30 = 100 without any evidence.
        QTest::newRow("ux nothing") << "ux" << false << -1 << false << false << 30 << 2;
        QTest::newRow("vok everything") << "vok" << true << -1 << true << true << 100 << 4;
    }

    void documentScore()
    {
        QFETCH(QString, app);
        QFETCH(bool, roaming);
        QFETCH(int, evidence);
        QFETCH(bool, password);
        QFETCH(bool, protect);
        // The application is set in Qt and in the host core before the document is made and
        // scored, because the same bare document gives 10 in zel and 30 in ux.
        QCoreApplication::setApplicationName(app);
        core()->setAppName(app);
        VHostDocument *doc = core()->newDocument(m_dir.filePath(QStringLiteral("plain.docx")));
        if (password)
            doc->data().modifyPassword = VPasswordSecret::fromText("M0d");
        // A document counts as account protected here through its docGuid alone; no server is
        // asked for it.
        if (protect)
            doc->data().docGuid = QStringLiteral("guid-score");
        // A row with -1 leaves the evidence unset. Otherwise the id carries the row's name, since
        // states are set by id and one row's state must not be found for another row's document.
        if (evidence >= 0) {
            doc->data().evidence = VEvidence{QStringLiteral("ev-%1").arg(QTest::currentDataTag()), QString()};
            VxEvidenceDocInstance::instance()->setEvidenceState(doc->data().evidence->id, evidence);
        }
        core()->setActiveDocument(doc);
        QTEST(securityScore(doc->comDocument(), roaming), "score");
        QString text, advice;
        QTEST(computeSecurityRank(&text, doc->comDocument(), &advice, roaming), "rank");
        // The wording for each rank is checked in rankOfScore(), so here it is enough that some
        // text was filled in.
        QVERIFY(!text.isEmpty());
    }

    // A path with a sensitive word turns the advice of a low rank to account encryption.
    void sensitivePathAdvice_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("advice");
        QTest::newRow("plain") << "notes.docx" << "open backup to cloud for safety";
        // The name begins with the Chinese word for a payslip. Nothing else differs from the plain
        // row, so the changed advice can come only from the path.
        QTest::newRow("sensitive") << QString::fromUtf8("工资单2026.docx") << "open account encryption for safety";
    }

    void sensitivePathAdvice()
    {
        QFETCH(QString, file);
        VHostDocument *doc = core()->newDocument(m_dir.filePath(file));
        QVERIFY(SUCCEEDED(core()->save(doc)));
        core()->setActiveDocument(doc);
        QString text, advice;
        // No protection and no roaming keep both rows at rank 1.
        QCOMPARE(computeSecurityRank(&text, doc->comDocument(), &advice, false), 1);
        QCOMPARE(text, QString("security rank low"));
        QTEST(advice, "advice");
    }

    void fileSize_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0KB";
        // Kilobytes are whole and cut down, not rounded: 1023 bytes give 0KB, and 1048575 / 1024 =
        // 1023.99 gives 1023KB.
        QTest::newRow("1023") << qint64(1023) << "0KB";
        QTest::newRow("1024") << qint64(1024) << "1KB";
        QTest::newRow("1048575") << qint64(1048575) << "1023KB";
        QTest::newRow("1048576") << qint64(1048576) << "1.00MB";
        QTest::newRow("1572864") << qint64(1572864) << "1.50MB";
        // The unit is chosen from the bytes before rounding. One byte short of a gigabyte stays in
        // MB, and 1023.999999 rounded to two decimals reads 1024.00MB.
        QTest::newRow("1073741823") << qint64(1073741823) << "1024.00MB";
        QTest::newRow("1073741824") << qint64(1073741824) << "1.00GB";
        // GB is the largest unit, so 5 * 1024 gigabytes are written out. The product starts from a
        // qint64 because it does not fit into an int.
        QTest::newRow("5 TB") << qint64(5) * 1024 * 1073741824 << "5120.00GB";
    }

    void fileSize()
    {
        QFETCH(qint64, bytes);
        QTEST(fileSizeText(bytes), "text");
    }

    // Every picture the center names is in the resources, in the variant the display asks for.
    void iconPaths()
    {
        // The expected PNG name follows the display factor of the run: safe.png at 1.0, safe2.png
        // at any other.
        const bool scaled = !qFuzzyCompare(VZELStyle::dpi(), 1.0);
        for (const char *name : {"safe", "danger"}) {
            const QString path = securityCenterIconPath(QLatin1String(name), false, false);
            QCOMPARE(path, QStringLiteral(":/corvane/pixmap/documentsecuritycenter/%1%2.png")
                               .arg(QLatin1String(name), scaled ? QStringLiteral("2") : QString()));
            QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
        }
        // No high-resolution SVG exists: the plain one is taken.
        for (const char *name : {"logo", "switchon", "switchoff", "zelicon", "vokicon", "uxicon"}) {
            const QString path = securityCenterIconPath(QLatin1String(name), true, false);
            QCOMPARE(path, QStringLiteral(":/corvane/pixmap/documentsecuritycenter/%1.svg").arg(QLatin1String(name)));
            QVERIFY2(QFile::exists(path), qPrintable(path));
        }
        // With the third argument set the plain PNG is returned at every display factor, even
        // where the first loop expects safe2.png.
        QCOMPARE(securityCenterIconPath("safe", false, true), QString(":/corvane/pixmap/documentsecuritycenter/safe.png"));
    }
};

// A hand-written main is needed because initTestCase() uses VxApplication::instance(), while
// QTEST_MAIN would create one of Qt's own application classes. The result of qExec() becomes the
// exit code, so a failed check fails the run.
int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstSecurityCenterRank test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_securitycenterrank.moc"
