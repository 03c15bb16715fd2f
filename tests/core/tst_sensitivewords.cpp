// The sensitive-word list and its search, and the filter and digest of the
// password-document collection.

#include <QtTest>

#include "core/sensitivewords.h"
#include "core/vcollectpasswdencryptdoc.h"

class TstSensitiveWords : public QObject
{
    Q_OBJECT

private slots:
    void listFromTheResource()
    {
        const QSet<QString> words = loadSensitiveWords();
        QVERIFY(words.contains(QString::fromUtf8("机密")));
        QVERIFY(words.contains(QString::fromUtf8("财务报表")));
        QVERIFY(words.contains("NDA"));
        // The list ends with "|": the empty part is kept and never matches.
        QVERIFY(words.contains(QString()));
        QCOMPARE(words.size(), 12);
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");

        QTest::newRow("empty") << QString() << false;
        QTest::newRow("one character") << QString::fromUtf8("机") << false;
        QTest::newRow("two at start") << QString::fromUtf8("机密文件.docx") << true;
        QTest::newRow("three exact") << QString::fromUtf8("工资单") << true;
        QTest::newRow("four at the end") << QString::fromUtf8("2024年度财务报表") << true;
        QTest::newRow("two at the end") << QString::fromUtf8("年度合同") << true;
        QTest::newRow("prefix of a word") << QString::fromUtf8("内部资") << false;
        QTest::newRow("split word") << QString::fromUtf8("机 密") << false;
        QTest::newRow("ascii") << "Project NDA v2" << true;
        QTest::newRow("case sensitive") << "project nda" << false;
        QTest::newRow("nothing") << "quarterly report.xlsx" << false;
    }

    void search()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        bool cancelled = false;
        QCOMPARE(containsSensitiveWord(text, &cancelled), found);
        QCOMPARE(containsSensitiveWord(text, nullptr), found);
    }

    void cancelledSearch()
    {
        bool cancelled = true;
        QVERIFY(!containsSensitiveWord(QString::fromUtf8("机密"), &cancelled));
        QVERIFY(!containsSensitiveWord(QString::fromUtf8("财务报表"), &cancelled));
    }

    void searchFromSeveralThreads()
    {
        QList<QString> texts;
        for (int i = 0; i < 64; ++i)
            texts << (i % 2 ? QString::fromUtf8("第%1份合同").arg(i) : QString("plain %1").arg(i));
        QVector<int> results(texts.size(), -1);
        QThreadPool pool;
        pool.setMaxThreadCount(8);
        for (int i = 0; i < texts.size(); ++i)
            pool.start([&results, &texts, i] { results[i] = containsSensitiveWord(texts[i], nullptr) ? 1 : 0; });
        QVERIFY(pool.waitForDone(30000));
        for (int i = 0; i < results.size(); ++i)
            QCOMPARE(results[i], i % 2);
    }

    void collectionSkipsNetworkAndEmptyPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("collected");

        QTest::newRow("unc") << "\\\\server\\share\\a.docx" << false;
        QTest::newRow("unc slashes") << "//server/share/a.docx" << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("local") << QDir::tempPath() + "/a.docx" << true;
    }

    void collectionSkipsNetworkAndEmptyPaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, collected);
        QCOMPARE(VCollectPasswdEncryptDoc::isCollectable(path), collected);
    }

    void collectionRecord()
    {
        auto *run = new VCollectPasswdEncryptDoc("/tmp/a.doc", 2);
        QVERIFY(run->autoDelete());
        QCOMPARE(run->path(), QDir::toNativeSeparators("/tmp/a.doc"));
        QCOMPARE(run->kind(), 2);
        delete run;
        QCOMPARE(VCollectPasswdEncryptDoc::digest("dev", "/tmp/a.doc"), QString("7895c7db0d11969b15a98b339f8d89fa"));
        QVERIFY(VCollectPasswdEncryptDoc::digest("dev2", "/tmp/a.doc") != VCollectPasswdEncryptDoc::digest("dev", "/tmp/a.doc"));
    }
};

QTEST_GUILESS_MAIN(TstSensitiveWords)
#include "tst_sensitivewords.moc"
