// The rights mask: its predicates, the dependency rule and the conversion to and from the
// rights server's operation ids, including input that must not become a right.

#include <QtTest>

#include <json/reader.h>
#include <json/value.h>

#include "core/rightsmask.h"
#include "vrtproduct.h"

namespace {

Json::Value parse(const char *text)
{
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const std::string s(text);
    if (!reader->parse(s.data(), s.data() + s.size(), &value, &errors))
        qFatal("bad test JSON: %s", text);
    return value;
}

QList<unsigned> idsOf(const Json::Value &array)
{
    QList<unsigned> ids;
    for (const Json::Value &v : array)
        ids << v.asUInt();
    return ids;
}

} // namespace

class TstRightsMask : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { vrt::product::reset(); }

    void maskToOperationIds_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::addColumn<int>("edition");
        QTest::addColumn<QList<unsigned>>("head");

        for (int edition : {1, 0}) {
            const QByteArray e = QByteArray::number(edition);
            QTest::newRow(QByteArray("read " + e).constData()) << 0x01u << edition << QList<unsigned>{3};
            QTest::newRow(QByteArray("edit " + e).constData()) << 0x02u << edition << QList<unsigned>{0, 4};
            QTest::newRow(QByteArray("copy " + e).constData()) << 0x04u << edition << QList<unsigned>{0, 0, 6};
            QTest::newRow(QByteArray("print " + e).constData()) << 0x08u << edition << QList<unsigned>{0, 0, 0, 7};
            QTest::newRow(QByteArray("saveas " + e).constData()) << 0x10u << edition << QList<unsigned>{0, 0, 0, 0, 5};
            QTest::newRow(QByteArray("noaccess " + e).constData()) << 0x20u << edition << QList<unsigned>{0, 0, 0, 0, 0, 9};
            QTest::newRow(QByteArray("auth " + e).constData()) << 0x40u << edition << QList<unsigned>{0, 0, 0, 0, 0, 0, 2};
            QTest::newRow(QByteArray("extra " + e).constData()) << 0x80u << edition << QList<unsigned>{0, 0, 0, 0, 0, 0, 0, 8};
            QTest::newRow(QByteArray("read+edit " + e).constData()) << 0x03u << edition << QList<unsigned>{3, 4};
            // Full control is sent bit by bit, never as id 1.
            QTest::newRow(QByteArray("full " + e).constData()) << 0xDFu << edition << QList<unsigned>{3, 4, 6, 7, 5, 0, 2, 8};
            QTest::newRow(QByteArray("none " + e).constData()) << 0x00u << edition << QList<unsigned>{};
        }
        // Bits above the defined ones have no id.
        QTest::newRow("bit 8") << 0x100u << 1 << QList<unsigned>{};
    }

    void maskToOperationIds()
    {
        QFETCH(uint, mask);
        QFETCH(int, edition);
        QFETCH(QList<unsigned>, head);
        vrt::product::setVersionID(edition);

        Json::Value out(Json::objectValue);
        rightsMaskToOperationIds(mask, &out);
        QVERIFY(out.isArray());
        QCOMPARE(out.size(), 32u);
        QList<unsigned> expected = head;
        while (expected.size() < 32)
            expected << 0;
        QCOMPARE(idsOf(out), expected);
        // Clear bits are signed zeros, set bits unsigned ids.
        for (Json::ArrayIndex i = 0; i < 32; ++i)
            QCOMPARE(out[i].type(), (mask >> i) & 1u ? Json::uintValue : Json::intValue);
        // And back; the host's own table reads the 0x80 right's id 8 as no right.
        QCOMPARE(serverToClientRights(out, false), mask & 0xFFu);
        QCOMPARE(serverToClientRights(out, true), mask & 0x7Fu);
    }

    void clientToServerOnlySingleRights()
    {
        QCOMPARE(clientToServerRights(0xDF), 1u);
        QCOMPARE(clientToServerRights(0x03), 0u);
        QCOMPARE(clientToServerRights(0x3F), 0u);
        QCOMPARE(clientToServerRights(0xFF), 0u);
        QCOMPARE(clientToServerRights(0x00), 0u);
        vrt::product::setVersionID(7);
        QCOMPARE(clientToServerRights(0xDF), 1u);
        QCOMPARE(clientToServerRights(0x40), 2u);
        QCOMPARE(clientToServerRights(0x03), 0u);
    }

    void operationIdsToMask_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<uint>("mask");
        QTest::addColumn<uint>("hostMask"); // the host's own table: id 8 is no right there

        QTest::newRow("full control") << QByteArray("[1]") << 0xDFu << 0xDFu;
        QTest::newRow("no access") << QByteArray("[9]") << 0x20u << 0x20u;
        QTest::newRow("read edit") << QByteArray("[3, 4]") << 0x03u << 0x03u;
        QTest::newRow("all single") << QByteArray("[2,3,4,5,6,7,8]") << 0xDFu << 0x5Fu;
        QTest::newRow("empty") << QByteArray("[]") << 0u << 0u;
        QTest::newRow("null") << QByteArray("null") << 0u << 0u;
        QTest::newRow("duplicate") << QByteArray("[3, 3, 4, 4, 3]") << 0x03u << 0x03u;
        QTest::newRow("zero and unknown") << QByteArray("[0, 3, 99]") << 0x01u << 0x01u;
        QTest::newRow("ten") << QByteArray("[10]") << 0u << 0u;
        QTest::newRow("null elements") << QByteArray("[null, 6, null]") << 0x04u << 0x04u;
        // A boolean reads as 0 or 1 and a real within range loses its fraction; text, negative
        // ids and ids past 32 bits are no id at all, never wrapped.
        QTest::newRow("true") << QByteArray("[true]") << 0xDFu << 0xDFu;
        QTest::newRow("false") << QByteArray("[false, 3]") << 0x01u << 0x01u;
        QTest::newRow("real") << QByteArray("[1.0]") << 0xDFu << 0xDFu;
        QTest::newRow("real fraction") << QByteArray("[3.7]") << 0x01u << 0x01u;
        QTest::newRow("real eight") << QByteArray("[8.9]") << 0x80u << 0u;
        QTest::newRow("negative fraction") << QByteArray("[-0.5, 4]") << 0x02u << 0x02u;
        QTest::newRow("string") << QByteArray("[\"1\"]") << 0u << 0u;
        QTest::newRow("negative") << QByteArray("[-1, -3]") << 0u << 0u;
        QTest::newRow("largest 32-bit") << QByteArray("[4294967295]") << 0u << 0u;
        QTest::newRow("real past 32 bits") << QByteArray("[4294967297.5]") << 0u << 0u;
        QTest::newRow("wraps to 1") << QByteArray("[4294967297]") << 0u << 0u;
        QTest::newRow("wraps to 3") << QByteArray("[18446744073709551619]") << 0u << 0u;
        QTest::newRow("huge") << QByteArray("[18446744073709551615]") << 0u << 0u;
        QTest::newRow("1e19") << QByteArray("[1e19, 9223372036854775808, 9007199254740993]") << 0u << 0u;
        QTest::newRow("nested") << QByteArray("[[1], {\"a\": 1}, 4]") << 0x02u << 0x02u;
        QTest::newRow("object") << QByteArray("{\"0\": 1}") << 0u << 0u;
        QTest::newRow("number") << QByteArray("1") << 0u << 0u;
        QTest::newRow("text") << QByteArray("\"1\"") << 0u << 0u;
        QTest::newRow("bool") << QByteArray("true") << 0u << 0u;
    }

    void operationIdsToMask()
    {
        QFETCH(QByteArray, json);
        QFETCH(uint, mask);
        QFETCH(uint, hostMask);
        const Json::Value ids = parse(json.constData());
        QCOMPARE(serverToClientRights(ids, false), mask);
        QCOMPARE(serverToClientRights(ids, true), hostMask);
    }

    void programmaticValuesOfOtherTypes()
    {
        Json::Value ids(Json::arrayValue);
        ids.append(Json::Value(static_cast<Json::UInt64>(0x100000002ull)));
        QCOMPARE(serverToClientRights(ids, false), 0u);
        ids.append(Json::Value(2.0));
        QCOMPARE(serverToClientRights(ids, false), 0x40u);
        ids.append(Json::Value(static_cast<Json::UInt>(7)));
        QCOMPARE(serverToClientRights(ids, false), 0x48u);
        ids.append(Json::Value(true));
        QCOMPARE(serverToClientRights(ids, false), 0xDFu);
    }

    void dependency_data()
    {
        QTest::addColumn<uint>("changed");
        QTest::addColumn<uint>("before");
        QTest::addColumn<uint>("after");

        QTest::newRow("read cleared") << 0x01u << 0x1Eu << 0x20u;
        QTest::newRow("read cleared upper bits go") << 0x01u << 0xDEu << 0x20u;
        QTest::newRow("read set keeps no access") << 0x01u << 0x21u << 0x21u;
        QTest::newRow("read set masks upper") << 0x01u << 0xC1u << 0x01u;
        QTest::newRow("copy brings read") << 0x04u << 0x04u << 0x05u;
        QTest::newRow("no access brings read") << 0x20u << 0x20u << 0x21u;
        QTest::newRow("only upper bits") << 0x04u << 0xC0u << 0x00u;
        QTest::newRow("nothing left") << 0x02u << 0x00u << 0x00u;
        QTest::newRow("save as") << 0x10u << 0x11u << 0x11u;
    }

    void dependency()
    {
        QFETCH(uint, changed);
        QFETCH(uint, before);
        QFETCH(uint, after);
        RightsMask r = before;
        applyRightsDependency(changed, &r);
        QCOMPARE(r, after);
        applyRightsDependency(changed, nullptr);
    }

    void predicates()
    {
        QCOMPARE(fullRightsMask(), 0xDFu);
        QCOMPARE(defaultRightsMask(), 0x2Fu);
        QVERIFY(!hasRightsBeyondListed(0x60));
        QVERIFY(!hasRightsBeyondListed(0x20));
        QVERIFY(hasRightsBeyondListed(0x00));
        QVERIFY(hasRightsBeyondListed(0x21));
        QVERIFY(isFullRights(0x3F));
        QVERIFY(isFullRights(0xDF));
        QVERIFY(!isFullRights(0xFF));
        QVERIFY(!isFullRights(0x1F));
        QVERIFY(hasAllBasicRights(0x1F));
        QVERIFY(hasAllBasicRights(0xDF));
        QVERIFY(!hasAllBasicRights(0x0F));
        QCOMPARE(principalKey("7", 2), QString("7"));
        QCOMPARE(principalKey("7", 3), QString("G7"));
        QCOMPARE(principalKey("0", 4), QString("D0"));
        QCOMPARE(principalKey("7", 6), QString("D7"));
        QCOMPARE(principalKey("7", 5), QString("T7"));
        QCOMPARE(principalKey("7", 9), QString("7"));
    }

    void scalarText_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");

        QTest::newRow("int") << QByteArray("[42]") << "42";
        QTest::newRow("negative") << QByteArray("[-7]") << "-7";
        QTest::newRow("int64") << QByteArray("[9007199254740993]") << "9007199254740993";
        // Ids keep every digit, past the signed and the unsigned 64-bit range too.
        QTest::newRow("above int64") << QByteArray("[18446744073709551615]") << "18446744073709551615";
        QTest::newRow("2^64") << QByteArray("[18446744073709551616]") << "18446744073709551616";
        QTest::newRow("1e19") << QByteArray("[1e19]") << "10000000000000000000";
        QTest::newRow("real big") << QByteArray("[1234567.0]") << "1234567";
        QTest::newRow("real fraction") << QByteArray("[3.14159265]") << "";
        QTest::newRow("string") << QByteArray("[\"Zoë 名\"]") << QString::fromUtf8("Zoë 名");
        QTest::newRow("null") << QByteArray("[null]") << "";
        QTest::newRow("bool") << QByteArray("[true]") << "";
        QTest::newRow("array") << QByteArray("[[1]]") << "";
        QTest::newRow("object") << QByteArray("[{}]") << "";
    }

    void scalarText()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        QString out = QStringLiteral("stale");
        jsonValueToQString(&out, parse(json.constData())[0]);
        QCOMPARE(out, text);
    }
};

QTEST_APPLESS_MAIN(TstRightsMask)
#include "tst_rightsmask.moc"
