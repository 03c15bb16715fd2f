// Opening addresses through the shell: recorded, not launched, while scripted.

#include "vrtrecords.h"
#include "vrtshell.h"

#include <QFile>
#include <QtTest>

// Checks the shell's address opening from both sides: which strings openUrl() accepts, and what it
// leaves behind in openedUrls() and in the "shell-open" records. Scripted mode keeps the accepted
// addresses from being launched.
class TestVrtShell : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test function and each data row, so the setScripted(false) that
    // some tests leave behind does not reach the next one.
    void init()
    {
        vrt::shell::setScripted(true);
        vrt::shell::clearOpenedUrls();
        // The records are a file and outlast the process; without the removal, lines from an
        // earlier run would break the exact counts below.
        QFile::remove(vrt::records::filePath(QStringLiteral("shell-open")));
    }

    void recordsWebAddressesWhenScripted()
    {
        // The percent-escapes must come back unchanged; decoding and encoding again could alter
        // the nested address.
        const QString first = QStringLiteral("https://account.example/login?cb=https%3A%2F%2Fdrive.example%2F");
        const QString second = QString::fromUtf8("http://product.example/product/?q=\xe6\x96\x87\xe6\xa1\xa3&x=1");
        QVERIFY(vrt::shell::openUrl(first));
        QVERIFY(vrt::shell::openUrl(second));
        QCOMPARE(vrt::shell::openedUrls(), QStringList({first, second}));

        const QList<QJsonObject> lines = vrt::records::read(QStringLiteral("shell-open"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).value(QStringLiteral("url")).toString(), first);
        QCOMPARE(lines.at(1).value(QStringLiteral("url")).toString(), second);
    }

    void refusesWhatIsNotAWebAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("empty") << QString();
        QTest::newRow("file") << QStringLiteral("file:///bin/sh");
        QTest::newRow("local path") << QStringLiteral("/usr/bin/xterm");
        QTest::newRow("script") << QStringLiteral("javascript:alert(1)");
        QTest::newRow("ftp") << QStringLiteral("ftp://files.example/a");
        // The scheme is accepted elsewhere, so this row fails on the empty host alone.
        QTest::newRow("no host") << QStringLiteral("http://");
        QTest::newRow("program name") << QStringLiteral("iexplore");
    }

    void refusesWhatIsNotAWebAddress()
    {
        QFETCH(QString, url);
        QVERIFY(!vrt::shell::openUrl(url));
        vrt::shell::setScripted(false); // refused before any launch, scripted or not
        QVERIFY(!vrt::shell::openUrl(url));
        QVERIFY(vrt::shell::openedUrls().isEmpty());
        QVERIFY(vrt::records::read(QStringLiteral("shell-open")).isEmpty());
    }

    void notScriptedRecordsNothing()
    {
        vrt::shell::setScripted(false);
        QVERIFY(!vrt::shell::isScripted());
        // Launching is on here, so the address has to be one that is refused; an accepted one
        // would really open.
        QVERIFY(!vrt::shell::openUrl(QStringLiteral("mailto:someone@example.com")));
        QVERIFY(vrt::shell::openedUrls().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVrtShell)
#include "tst_vrtshell.moc"
