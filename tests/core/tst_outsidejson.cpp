// The readers of outside JSON: every value form a page, a server or a file may send, through
// every reader, and texts nested too deep for the JSON library.

#include <QtTest>

#include <json/value.h>

#include <limits>

#include "core/outsidejson.h"

namespace {

const QVariant kNothing;

Json::Value parsed(const QByteArray &text)
{
    Json::Value value;
    if (!outsidejson::parse(text.constData(), text.constData() + text.size(), &value))
        qFatal("bad test JSON: %s", text.constData());
    return value;
}

template<typename T>
QVariant variantOf(const std::optional<T> &read)
{
    return read ? QVariant::fromValue(*read) : kNothing;
}

QByteArray nested(int depth, const QByteArray &inner)
{
    return QByteArray(depth, '[') + inner + QByteArray(depth, ']');
}

} // namespace

class TstOutsideJson : public QObject
{
    Q_OBJECT

private slots:
    void valueForms_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<QVariant>("int64");     // integer(), whole signed 64-bit range
        QTest::addColumn<QVariant>("small");     // integer() within [0, 100], every further form
        QTest::addColumn<QVariant>("flag");
        QTest::addColumn<QVariant>("text");

        const qint64 maxInt64 = std::numeric_limits<qint64>::max();
        QTest::newRow("0") << QByteArray("0") << QVariant("0") << QVariant(qint64(0)) << QVariant(qint64(0))
                           << kNothing << kNothing;
        QTest::newRow("-1") << QByteArray("-1") << QVariant("-1") << QVariant(qint64(-1)) << kNothing << kNothing
                            << kNothing;
        QTest::newRow("1.5") << QByteArray("1.5") << kNothing << kNothing << QVariant(qint64(1)) << kNothing
                             << kNothing;
        QTest::newRow("2.0") << QByteArray("2.0") << QVariant("2") << QVariant(qint64(2)) << QVariant(qint64(2))
                             << kNothing << kNothing;
        QTest::newRow("2^53+1") << QByteArray("9007199254740993") << QVariant("9007199254740993")
                                << QVariant(qint64(9007199254740993LL)) << kNothing << kNothing << kNothing;
        QTest::newRow("2^63-1") << QByteArray("9223372036854775807") << QVariant("9223372036854775807")
                                << QVariant(maxInt64) << kNothing << kNothing << kNothing;
        QTest::newRow("-2^63") << QByteArray("-9223372036854775808") << QVariant("-9223372036854775808")
                               << QVariant(std::numeric_limits<qint64>::min()) << kNothing << kNothing << kNothing;
        QTest::newRow("2^63") << QByteArray("9223372036854775808") << QVariant("9223372036854775808") << kNothing
                              << kNothing << kNothing << kNothing;
        QTest::newRow("2^64-1") << QByteArray("18446744073709551615") << QVariant("18446744073709551615")
                                << kNothing << kNothing << kNothing << kNothing;
        QTest::newRow("2^64") << QByteArray("18446744073709551616") << QVariant("18446744073709551616")
                              << kNothing << kNothing << kNothing << kNothing;
        QTest::newRow("1e19") << QByteArray("1e19") << QVariant("10000000000000000000") << kNothing << kNothing
                              << kNothing << kNothing;
        QTest::newRow("9.3e18") << QByteArray("9.3e18") << QVariant("9300000000000000000") << kNothing << kNothing
                                << kNothing << kNothing;
        QTest::newRow("-1e19") << QByteArray("-1e19") << QVariant("-10000000000000000000") << kNothing << kNothing
                               << kNothing << kNothing;
        QTest::newRow("1e300") << QByteArray("1e300") << kNothing
                               << kNothing << kNothing << kNothing << kNothing;
        QTest::newRow("\"12\"") << QByteArray("\"12\"") << QVariant("12") << kNothing << QVariant(qint64(12))
                                << kNothing << QVariant("12");
        QTest::newRow("\" 12\"") << QByteArray("\" 12\"") << kNothing << kNothing << QVariant(qint64(12))
                                 << kNothing << QVariant(" 12");
        QTest::newRow("\"x\"") << QByteArray("\"x\"") << kNothing << kNothing << kNothing << kNothing
                               << QVariant("x");
        QTest::newRow("\"\"") << QByteArray("\"\"") << kNothing << kNothing << kNothing << kNothing << QVariant("");
        QTest::newRow("\"  \"") << QByteArray("\"  \"") << kNothing << kNothing << kNothing << kNothing
                                << QVariant("  ");
        QTest::newRow("\"1.5\"") << QByteArray("\"1.5\"") << kNothing << kNothing << kNothing << kNothing
                                 << QVariant("1.5");
        QTest::newRow("\"\\u00e9\"") << QByteArray("\"\\u00e9\"") << kNothing << kNothing
                                     << kNothing << kNothing << QVariant(QString(QChar(0xe9)));
        QTest::newRow("\"-12\"") << QByteArray("\"-12\"") << QVariant("-12") << kNothing << kNothing << kNothing
                                 << QVariant("-12");
        QTest::newRow("\"-\"") << QByteArray("\"-\"") << kNothing << kNothing << kNothing << kNothing
                               << QVariant("-");
        QTest::newRow("\"18446744073709551616\"") << QByteArray("\"18446744073709551616\"")
                                                << QVariant("18446744073709551616") << kNothing << kNothing
                                                << kNothing << QVariant("18446744073709551616");
        QTest::newRow("null") << QByteArray("null") << kNothing << kNothing << kNothing << kNothing << kNothing;
        QTest::newRow("true") << QByteArray("true") << kNothing << kNothing << QVariant(qint64(1)) << QVariant(true)
                              << kNothing;
        QTest::newRow("false") << QByteArray("false") << kNothing << kNothing << QVariant(qint64(0))
                               << QVariant(false) << kNothing;
        QTest::newRow("{}") << QByteArray("{}") << kNothing << kNothing << kNothing << kNothing << kNothing;
        QTest::newRow("[]") << QByteArray("[]") << kNothing << kNothing << kNothing << kNothing << kNothing;
        QTest::newRow("[12]") << QByteArray("[12]") << kNothing << kNothing << kNothing << kNothing << kNothing;
    }

    void valueForms()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, id);
        QFETCH(QVariant, int64);
        QFETCH(QVariant, small);
        QFETCH(QVariant, flag);
        QFETCH(QVariant, text);

        const Json::Value value = parsed(json);
        const unsigned every = outsidejson::Text | outsidejson::Flag | outsidejson::Truncated;
        QCOMPARE(variantOf(outsidejson::id(value)), id);
        QCOMPARE(variantOf(outsidejson::integer(value, std::numeric_limits<qint64>::min(),
                                                std::numeric_limits<qint64>::max())),
                 int64);
        QCOMPARE(variantOf(outsidejson::integer(value, 0, 100, every)), small);
        QCOMPARE(variantOf(outsidejson::flag(value)), flag);
        QCOMPARE(variantOf(outsidejson::text(value)), text);
    }

    // The range the caller names holds for every form that reaches a number.
    void integerBounds_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("min");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<QVariant>("read");

        QTest::newRow("below") << QByteArray("1") << qint64(2) << qint64(6) << kNothing;
        QTest::newRow("low end") << QByteArray("2") << qint64(2) << qint64(6) << QVariant(qint64(2));
        QTest::newRow("high end") << QByteArray("6") << qint64(2) << qint64(6) << QVariant(qint64(6));
        QTest::newRow("above") << QByteArray("7") << qint64(2) << qint64(6) << kNothing;
        QTest::newRow("text above") << QByteArray("\"7\"") << qint64(2) << qint64(6) << kNothing;
        QTest::newRow("truncated above") << QByteArray("6.5") << qint64(2) << qint64(6) << QVariant(qint64(6));
        QTest::newRow("truncated below") << QByteArray("1.9") << qint64(2) << qint64(6) << kNothing;
        QTest::newRow("unsigned above a negative range") << QByteArray("18446744073709551615") << qint64(-5)
                                                          << qint64(-1) << kNothing;
        QTest::newRow("flag below") << QByteArray("false") << qint64(1) << qint64(9) << kNothing;
        QTest::newRow("uint32 max") << QByteArray("4294967295") << qint64(0) << qint64(4294967295LL)
                                    << QVariant(qint64(4294967295LL));
        QTest::newRow("past uint32") << QByteArray("4294967296") << qint64(0) << qint64(4294967295LL) << kNothing;
    }

    void integerBounds()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, min);
        QFETCH(qint64, max);
        QFETCH(QVariant, read);
        const unsigned every = outsidejson::Text | outsidejson::Flag | outsidejson::Truncated;
        QCOMPARE(variantOf(outsidejson::integer(parsed(json), min, max, every)), read);
    }

    void parseRefusesWithoutThrowing_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("parses");

        QTest::newRow("1,500 arrays deep") << nested(1500, "1") << false;
        QTest::newRow("1,500 objects deep") << (QByteArray("{\"a\":").repeated(1500) + "1" + QByteArray(1500, '}'))
                                            << false;
        QTest::newRow("100 deep") << nested(100, "1") << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("cut") << QByteArray("{\"a\":") << false;
        QTest::newRow("comment") << QByteArray("// c\n{\"a\":1}") << true;
    }

    void parseRefusesWithoutThrowing()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, parses);
        Json::Value value(Json::objectValue);
        bool result = !parses;
        try {
            result = outsidejson::parse(json.constData(), json.constData() + json.size(), &value);
        } catch (...) {
            QFAIL("the parser threw");
        }
        QCOMPARE(result, parses);
        if (json.size() > 3000)
            QVERIFY(value.isNull());
    }

    void member()
    {
        const Json::Value object = parsed("{\"a\":1}");
        QCOMPARE(outsidejson::member(object, "a").asInt(), 1);
        QVERIFY(outsidejson::member(object, "b").isNull());
        QVERIFY(outsidejson::member(parsed("[1]"), "a").isNull());
        QVERIFY(outsidejson::member(parsed("\"a\""), "a").isNull());
        QVERIFY(!object.isMember("b"));
    }
};

QTEST_GUILESS_MAIN(TstOutsideJson)
#include "tst_outsidejson.moc"
