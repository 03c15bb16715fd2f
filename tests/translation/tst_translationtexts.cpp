// The committed translations: every text translated, with its placeholders, markup, accelerator
// and line breaks kept, and the suite's terms used as the glossary says.

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include "tsfile.h"

namespace {

// Sorted, because a translation may change the word order: "%1 of %2" and "%2: %1" both give "%1",
// "%2". Repeats are kept, so losing one of two equal parts still shows as a difference.
QStringList matches(const QString &text, const QRegularExpression &pattern, int group = 0)
{
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured(group));
    std::sort(found.begin(), found.end());
    return found;
}

// %1, %L2, %n.
QStringList placeholders(const QString &text)
{
    // Up to two digits, so "%12" is one placeholder and not "%1" followed by a 2. The whole match
    // is compared, which makes "%L1" and "%1" different.
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d{1,2}|n)"));
    return matches(text, pattern);
}

// Tags of the rich text Qt shows, by name; "<The ... agreement>" is text, not a tag.
QStringList tags(const QString &text)
{
    // The word boundary after the name makes the pattern try on: in a body tag "b" alone does not
    // fit, and "body" is taken.
    static const QRegularExpression pattern(
        QStringLiteral("<\\s*(/?)\\s*(a|b|i|u|s|br|hr|p|div|span|font|img|strong|em|table|tr|td|ul|ol|li|html|body|head|"
                       "style|sup|sub|center|h[1-6])\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        // An opening b tag gives "b" and a closing one "/b". Attributes and letter case are left
        // out, so a br tag counts the same with or without its closing slash.
        found.append(m.captured(1) + m.captured(2).toLower());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Attribute values of the markup (links, colours): a translation must not change them.
QStringList attributes(const QString &text)
{
    // Name, equals sign and value are compared as written, quotes included, so changing double
    // quotes to single ones counts as a difference too.
    static const QRegularExpression pattern(QStringLiteral("(href|color|style|src)\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return matches(text, pattern);
}

QStringList entities(const QString &text)
{
    // Named and numeric forms both match, such as "&amp;" and "&#160;", and are compared whole.
    static const QRegularExpression pattern(QStringLiteral("&(#?\\w+);"));
    return matches(text, pattern);
}

// The letter after a single '&' that is not an entity, upper case.
QStringList accelerators(const QString &text)
{
    // In "Save && &close" the doubled sign is skipped from both sides by the look-behind and
    // look-ahead, and only "c" is captured. "&amp;" gives nothing, as the last look-ahead rules
    // out entities.
    static const QRegularExpression pattern(QStringLiteral("(?<!&)&(?!&)(?!#?\\w+;)(\\w)"));
    QStringList found = matches(text, pattern, 1);
    // Case does not matter for the key: "&open" matches a translation that ends in "(&O)".
    for (QString &letter : found)
        letter = letter.toUpper();
    return found;
}

// One glossary line: the pattern that finds the English term in a source, the Chinese term its
// translation must then contain, and the wordings no translation may use.
struct Term
{
    QRegularExpression english;
    QString chinese;
    QStringList avoided;
};

// Fields are separated by tabs: English, Chinese and, optionally, avoided wordings separated by
// commas. Blank lines and lines starting with '#' are skipped. One line with fewer than two fields
// discards the whole list, so a typing error cannot silently drop a single term. The caller takes
// an empty list as failure.
QList<Term> readGlossary(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = file.errorString();
        return {};
    }
    QList<Term> terms;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 2) {
            *error = QStringLiteral("bad line: %1").arg(line);
            return {};
        }
        Term term;
        // The field goes in unescaped and is therefore read as a pattern. The parentheses hold its
        // alternatives together: "file|folder" becomes "\b(file|folder)\b", which finds "folder"
        // but not "folders".
        term.english = QRegularExpression(QStringLiteral("\\b(%1)\\b").arg(fields.at(0)),
                                          QRegularExpression::CaseInsensitiveOption);
        term.chinese = fields.at(1);
        if (fields.size() > 2)
            term.avoided = fields.at(2).split(QLatin1Char(','), Qt::SkipEmptyParts);
        terms.append(term);
    }
    return terms;
}

} // namespace

// Each test runs once per translation file, and gathers its findings in a list before it fails, so
// one run shows everything there is to correct in that file.
class TestTranslationTexts : public QObject
{
    Q_OBJECT

private:
    // QFETCH reads the current data row, so this works only inside a test whose data function set
    // up the "path" column. When reading fails, the reason is printed as a warning and an empty
    // File comes back.
    TsFile::File load()
    {
        QFETCH(QString, path);
        TsFile::File file;
        QString error;
        if (!TsFile::read(path, &file, &error))
            qWarning("%s", qPrintable(error));
        return file;
    }

    static void files()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("module") << QStringLiteral(CORVANE_TS);
        QTest::newRow("host") << QStringLiteral(TLV_TS);
    }

private slots:
    void everyTextTranslated_data() { files(); }
    void everyTextTranslated()
    {
        const TsFile::File file = load();
        // Also stops a file that could not be read, as its language is then empty.
        QCOMPARE(file.language, QStringLiteral("zh_CN"));
        QVERIFY(!file.messages.isEmpty());
        QStringList open;
        for (const TsFile::Message &message : file.messages) {
            // The type is shown when there is one, which tells an entry marked unfinished from one
            // that merely lacks its text.
            if (!message.finished())
                open.append(message.describe() + (message.type.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(message.type)));
        }
        QVERIFY2(open.isEmpty(), qPrintable(QStringLiteral("not translated:\n") + open.join(QLatin1Char('\n'))));
    }

    // What the program fills in or acts on stays as it is in every translation.
    void workingPartsKept_data() { files(); }
    void workingPartsKept()
    {
        const TsFile::File file = load();
        QStringList wrong;
        for (const TsFile::Message &message : file.messages) {
            // Each numerus form is held to the source on its own, so a "%n" in the source has to
            // appear in every form.
            for (const QString &translation : message.translations) {
                // everyTextTranslated() reports empty texts; here they would only add a difference
                // for each part of the source.
                if (translation.isEmpty())
                    continue;
                // The lists arrive sorted, so comparing them ignores position but not number.
                const auto check = [&](const char *what, const QStringList &in, const QStringList &out) {
                    if (in != out)
                        wrong.append(QStringLiteral("%1: %2 %3 became %4").arg(message.describe(), QLatin1String(what),
                                                                             in.join(QLatin1Char(' ')), out.join(QLatin1Char(' '))));
                };
                check("placeholders", placeholders(message.source), placeholders(translation));
                check("tags", tags(message.source), tags(translation));
                check("attributes", attributes(message.source), attributes(translation));
                check("entities", entities(message.source), entities(translation));
                check("accelerator", accelerators(message.source), accelerators(translation));
                // The count is wrapped in a list of one entry to go through the same check: two
                // breaks against one reads "2 became 1".
                check("line breaks", QStringList(QString::number(message.source.count(QLatin1Char('\n')))),
                      QStringList(QString::number(translation.count(QLatin1Char('\n')))));
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void glossaryTermsUsed_data() { files(); }
    void glossaryTermsUsed()
    {
        QString error;
        const QList<Term> terms = readGlossary(QStringLiteral(GLOSSARY_TSV), &error);
        // Without terms the loops below would find nothing wrong and pass.
        QVERIFY2(!terms.isEmpty(), qPrintable(error));
        const TsFile::File file = load();
        QStringList wrong;
        for (const TsFile::Message &message : file.messages) {
            for (const QString &translation : message.translations) {
                for (const Term &term : terms) {
                    // Avoided wordings are searched in every translation, whether or not the
                    // English term occurs in its source.
                    for (const QString &avoided : term.avoided) {
                        if (translation.contains(avoided))
                            wrong.append(QStringLiteral("%1: \"%2\" instead of \"%3\" in \"%4\"")
                                             .arg(message.describe(), avoided, term.chinese, translation));
                    }
                    // This rule goes one way: the Chinese term is required where the English one
                    // occurs, but may also stand in translations of other sources. A plain
                    // substring is enough, as Chinese has no blanks between words.
                    if (term.english.match(message.source).hasMatch() && !translation.contains(term.chinese))
                        wrong.append(QStringLiteral("%1: \"%2\" has no \"%3\"").arg(message.describe(), translation, term.chinese));
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestTranslationTexts)
#include "tst_translationtexts.moc"
