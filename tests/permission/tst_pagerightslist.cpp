// A "docrights" list read from a page or a rights answer: an odd entry refuses the whole list
// or is left out, as the caller asks, and operation ids convert with the table it names.

#include <QtTest>

#include <json/value.h>

#include "core/outsidejson.h"
#include "dialogs/permission/pagerightslist.h"

namespace {

QStringList entriesOf(const QVector<PageRight> &entries)
{
    QStringList out;
    for (const PageRight &e : entries)
        out << QStringLiteral("%1/%2/%3").arg(e.id).arg(e.type).arg(e.rights, 0, 16);
    return out;
}

} // namespace

class TstPageRightsList : public QObject
{
    Q_OBJECT

private slots:
    void oddEntries_data()
    {
        QTest::addColumn<QByteArray>("odd");
        QTest::newRow("type 7") << QByteArray(R"({"principalid":"10003","principaltype":7,"operationids":[3]})");
        QTest::newRow("operationids null") << QByteArray(R"({"principalid":"10003","principaltype":2,"operationids":null})");
        QTest::newRow("operation id as text") << QByteArray(R"({"principalid":"10003","principaltype":2,"operationids":["3"]})");
        QTest::newRow("id not a number") << QByteArray(R"({"principalid":"x","principaltype":2,"operationids":[3]})");
        QTest::newRow("id 1.5") << QByteArray(R"({"principalid":1.5,"principaltype":2,"operationids":[3]})");
        QTest::newRow("not an object") << QByteArray("7");
    }

    // A rights answer merged with the document's list loses the odd entry only; a page's
    // write-back, which replaces the list, is refused whole.
    void oddEntries()
    {
        QFETCH(QByteArray, odd);
        const QByteArray text = R"({"docrights":[{"principalid":"10002","principaltype":2,"operationids":[3,4]},)" + odd
                                + R"(,{"principalid":18446744073709551616,"principaltype":3,"operationids":[3]}]})";
        Json::Value root;
        QVERIFY(outsidejson::parse(text.constData(), text.constData() + text.size(), &root));
        QVector<PageRight> entries;
        QVERIFY(readPageRights(root["docrights"], &entries, OddEntry::Skip));
        QCOMPARE(entriesOf(entries), (QStringList{"10002/2/3", "18446744073709551616/3/1"}));
        QVERIFY(!readPageRights(root["docrights"], &entries, OddEntry::RefuseAll));
        QVERIFY(entries.isEmpty());
        QVERIFY(!readPageRightsText(text, &entries));
        QVERIFY(!readPageRights(Json::Value(Json::objectValue), &entries, OddEntry::Skip));
    }

    // Id 8 is a right in the module's table and none in the host's.
    void conversionTable()
    {
        const QByteArray text = R"({"docrights":[{"principalid":"10002","principaltype":2,"operationids":[3,8]}]})";
        QVector<PageRight> entries;
        QVERIFY(readPageRightsText(text, &entries, false));
        QCOMPARE(entriesOf(entries), QStringList{"10002/2/81"});
        QVERIFY(readPageRightsText(text, &entries, true));
        QCOMPARE(entriesOf(entries), QStringList{"10002/2/1"});
    }
};

QTEST_MAIN(TstPageRightsList)
#include "tst_pagerightslist.moc"
