// The translation sources match the code: lupdate run over the sources into a copy of each .ts
// file finds no text that is new, unfinished or gone, and no text it cannot place. A text added
// without its translation fails here, named with its context.

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "tsfile.h"

namespace {

QStringList listed(const char *joined)
{
    return QString::fromUtf8(joined).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

} // namespace

class TestTranslationSources : public QObject
{
    Q_OBJECT

private slots:
    void upToDate_data()
    {
        QTest::addColumn<QString>("ts");
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QString>("target");
        QTest::newRow("module") << QStringLiteral(CORVANE_TS) << listed(CORVANE_SOURCES) << QStringLiteral("corvane_lupdate");
        QTest::newRow("host") << QStringLiteral(TLV_TS) << listed(TLV_SOURCES) << QStringLiteral("tlv_lupdate");
    }
    void upToDate()
    {
        QFETCH(QString, ts);
        QFETCH(QStringList, sources);
        QFETCH(QString, target);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(QStringLiteral("copy.ts"));
        QVERIFY(QFile::copy(ts, copy));

        // Without -no-obsolete: lupdate keeps the texts that are gone, marked as vanished.
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(LUPDATE_EXECUTABLE),
                      listed(LUPDATE_OPTIONS) + sources + QStringList{QStringLiteral("-ts"), copy});
        QVERIFY2(lupdate.waitForFinished(180000), "lupdate did not finish");
        const QString output = QString::fromUtf8(lupdate.readAll());
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(output));

        QStringList problems;
        // "file:line: message": a text lupdate cannot take in (tr() without a context, ...).
        static const QRegularExpression warning(QStringLiteral("^\\S+:\\d+: .*$"), QRegularExpression::MultilineOption);
        auto it = warning.globalMatch(output);
        while (it.hasNext())
            problems.append(QStringLiteral("lupdate: ") + it.next().captured(0));

        TsFile::File before;
        TsFile::File after;
        QString error;
        QVERIFY2(TsFile::read(ts, &before, &error), qPrintable(error));
        QVERIFY2(TsFile::read(copy, &after, &error), qPrintable(error));
        QSet<QString> known;
        for (const TsFile::Message &message : before.messages)
            known.insert(message.key());
        QSet<QString> current;
        for (const TsFile::Message &message : after.messages) {
            const bool gone = message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete");
            if (gone) {
                problems.append(QStringLiteral("gone from the sources: ") + message.describe());
                continue;
            }
            current.insert(message.key());
            if (!known.contains(message.key()))
                problems.append(QStringLiteral("new: ") + message.describe());
            else if (!message.finished())
                problems.append(QStringLiteral("unfinished: ") + message.describe());
        }
        for (const TsFile::Message &message : before.messages) {
            if (!current.contains(message.key()) && !message.type.isEmpty())
                continue; // already listed as gone
            if (!current.contains(message.key()))
                problems.append(QStringLiteral("gone from the sources: ") + message.describe());
        }
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(),
                 qPrintable(QStringLiteral("%1 does not match the sources (cmake --build BUILD --target %2, then translate):\n%3")
                                .arg(ts, target, problems.join(QLatin1Char('\n')))));
    }
};

QTEST_GUILESS_MAIN(TestTranslationSources)
#include "tst_translationsources.moc"
