// When the rights a list page returns count as unchanged against the rights it loaded.

#include <QTest>

#include "dialogs/advanced/advancedrightscomparison.h"

class TestAdvancedRightsComparison : public QObject
{
    Q_OBJECT

private slots:
    void compare_data()
    {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("returned");
        QTest::addColumn<bool>("unchanged");

        const QString two = QStringLiteral(
            "{\"docrights\":[{\"principalid\":10002,\"operationids\":[1,2]},{\"principalid\":10003,\"operationids\":[3]}]}");
        QTest::newRow("same") << two << two << true;
        QTest::newRow("order and repetition aside")
            << two
            << QStringLiteral("{\"docrights\":[{\"principalid\":10003,\"operationids\":[3,3,0]},"
                              "{\"principalid\":10002,\"operationids\":[2,1]}]}")
            << true;
        QTest::newRow("one operation id changed")
            << two
            << QStringLiteral("{\"docrights\":[{\"principalid\":10002,\"operationids\":[1,4]},"
                              "{\"principalid\":10003,\"operationids\":[3]}]}")
            << false;
        QTest::newRow("a principal removed")
            << two << QStringLiteral("{\"docrights\":[{\"principalid\":10002,\"operationids\":[1,2]}]}") << false;
        QTest::newRow("every principal removed") << two << QStringLiteral("{\"docrights\":[]}") << false;
        QTest::newRow("a principal added")
            << QStringLiteral("{\"docrights\":[{\"principalid\":10002,\"operationids\":[1,2]}]}") << two << false;
        QTest::newRow("64-bit ids kept apart")
            << QStringLiteral("{\"docrights\":[{\"principalid\":4294967297,\"operationids\":[1]}]}")
            << QStringLiteral("{\"docrights\":[{\"principalid\":1,\"operationids\":[1]}]}") << false;
        QTest::newRow("64-bit id equal")
            << QStringLiteral("{\"docrights\":[{\"principalid\":9007199254740993,\"operationids\":[1]}]}")
            << QStringLiteral("{\"docrights\":[{\"principalid\":9007199254740993,\"operationids\":[1]}]}") << true;
        // Ids compare digit for digit, past the 64-bit ranges too.
        QTest::newRow("id beyond signed 64 bits")
            << QStringLiteral("{\"docrights\":[{\"principalid\":18446744073709551615,\"operationids\":[1]}]}")
            << QStringLiteral("{\"docrights\":[{\"principalid\":18446744073709551615,\"operationids\":[1]}]}") << true;
        QTest::newRow("id 1e19 and its digits")
            << QStringLiteral("{\"docrights\":[{\"principalid\":1e19,\"operationids\":[1]}]}")
            << QStringLiteral("{\"docrights\":[{\"principalid\":\"10000000000000000000\",\"operationids\":[1]}]}")
            << true;
        // The page gets the ids as text and sends them back so.
        const QString asText = QStringLiteral("{\"docrights\":[{\"principalid\":\"10002\",\"operationids\":[3,4]},"
                                              "{\"principalid\":\"3003\",\"operationids\":[3]}]}");
        QTest::newRow("ids as text, same") << asText << asText << true;
        QTest::newRow("ids as text, one right more")
            << asText
            << QStringLiteral("{\"docrights\":[{\"principalid\":\"10002\",\"operationids\":[3,4,6]},"
                              "{\"principalid\":\"3003\",\"operationids\":[3]}]}")
            << false;
        QTest::newRow("nested 1,500 deep") << QString(1500, '[') + QString(1500, ']') << two << false;
        QTest::newRow("both empty") << QString() << QString() << false;
        QTest::newRow("loaded not json") << QStringLiteral("{") << two << false;
        QTest::newRow("returned not json") << two << QStringLiteral("nope") << false;
        QTest::newRow("docrights not an array") << two << QStringLiteral("{\"docrights\":5}") << false;
        QTest::newRow("both without docrights") << QStringLiteral("{}") << QStringLiteral("{}") << true;
        QTest::newRow("returned entry without operationids")
            << two << QStringLiteral("{\"docrights\":[{\"principalid\":10002},{\"principalid\":10003,\"operationids\":[3]}]}")
            << false;
        QTest::newRow("returned id as text")
            << QStringLiteral("{\"docrights\":[{\"principalid\":10002,\"operationids\":[1]}]}")
            << QStringLiteral("{\"docrights\":[{\"principalid\":\"10002\",\"operationids\":[1]}]}") << true;
        QTest::newRow("returned id not a number")
            << QStringLiteral("{\"docrights\":[{\"principalid\":10002,\"operationids\":[1]}]}")
            << QStringLiteral("{\"docrights\":[{\"principalid\":\"x\",\"operationids\":[1]}]}") << false;
        QTest::newRow("loaded malformed entry skipped")
            << QStringLiteral("{\"docrights\":[{\"principalid\":\"x\"},{\"principalid\":10002,\"operationids\":[1]}]}")
            << QStringLiteral("{\"docrights\":[{\"principalid\":10002,\"operationids\":[1]}]}") << true;
        QTest::newRow("repeated loaded id adds to its set")
            << QStringLiteral("{\"docrights\":[{\"principalid\":10002,\"operationids\":[1]},"
                              "{\"principalid\":10002,\"operationids\":[2]}]}")
            << QStringLiteral("{\"docrights\":[{\"principalid\":10002,\"operationids\":[1,2]}]}") << true;
    }

    void compare()
    {
        QFETCH(QString, loaded);
        QFETCH(QString, returned);
        QFETCH(bool, unchanged);
        QCOMPARE(areReturnedRightsUnchanged(loaded, returned), unchanged);
    }
};

QTEST_APPLESS_MAIN(TestAdvancedRightsComparison)
#include "tst_advancedrightscomparison.moc"
