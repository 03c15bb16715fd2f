// The usage-statistics library, loaded from the office folder as the module loads it.

#include "vrtdirs.h"
#include "vrtproduct.h"
#include "vrtrecords.h"

#include <QFile>
#include <QLibrary>
#include <QtTest>

using IdentityEntry = void (*)(char16_t *);
using SendEntry = int (*)(const char16_t *, const char16_t *, const char16_t *, const char16_t *,
                          const char16_t *, int);

class TestPelmstat : public QObject
{
    Q_OBJECT

    QLibrary m_library;

    static const char16_t *w(const QString &text) { return reinterpret_cast<const char16_t *>(text.utf16()); }

    QString identity(const char *entry)
    {
        auto fn = reinterpret_cast<IdentityEntry>(m_library.resolve(entry));
        if (!fn)
            return QStringLiteral("<missing>");
        char16_t buffer[256] = {};
        fn(buffer);
        return QString::fromUtf16(buffer);
    }

private slots:
    void initTestCase()
    {
        m_library.setFileName(vrt::dirs::office() + QStringLiteral("/pelmstat"));
        QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
    }

    void init()
    {
        QFile::remove(vrt::records::filePath(QStringLiteral("pelmstat")));
    }

    void exportsTheFiveEntries_data()
    {
        QTest::addColumn<QByteArray>("entry");
        for (const char *name : {"_pelmstat_GUID", "_pelmstat_UUID", "_pelmstat_Version", "_pelmstat_DistSrc",
                                 "_pelmstat_SendInfoX"})
            QTest::newRow(name) << QByteArray(name);
    }

    void exportsTheFiveEntries()
    {
        QFETCH(QByteArray, entry);
        QVERIFY(m_library.resolve(entry.constData()));
    }

    void identityValues()
    {
        const QString guid = identity("_pelmstat_GUID");
        const QString uuid = identity("_pelmstat_UUID");
        QVERIFY(!QUuid::fromString(guid).isNull());
        QVERIFY(!QUuid::fromString(uuid).isNull());
        QVERIFY(guid != uuid);
        QCOMPARE(identity("_pelmstat_GUID"), guid); // kept for the installation
        QVERIFY(QFile::exists(vrt::dirs::root() + QStringLiteral("/pelmstat/identity.ini")));

        vrt::info::setVersion(QStringLiteral("6.2.0.77"));
        QCOMPARE(identity("_pelmstat_Version"), QStringLiteral("6.2.0.77"));
        QCOMPARE(identity("_pelmstat_DistSrc"), QStringLiteral("default"));

        const QList<QJsonObject> lines = vrt::records::read(QStringLiteral("pelmstat"));
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(0).value(QStringLiteral("entry")).toString(), QStringLiteral("_pelmstat_GUID"));
        QCOMPARE(lines.at(0).value(QStringLiteral("value")).toString(), guid);
    }

    void longValueStaysInTheBuffer()
    {
        vrt::info::setVersion(QString(400, QLatin1Char('v')));
        auto fn = reinterpret_cast<IdentityEntry>(m_library.resolve("_pelmstat_Version"));
        QVERIFY(fn);
        char16_t buffer[300];
        std::fill(std::begin(buffer), std::end(buffer), char16_t(0xAAAA));
        fn(buffer);
        QCOMPARE(QString::fromUtf16(buffer), QString(255, QLatin1Char('v')));
        for (int i = 256; i < 300; ++i)
            QCOMPARE(int(buffer[i]), 0xAAAA);
        fn(nullptr); // ignored
    }

    void sendRecordsWhatItReceives()
    {
        auto send = reinterpret_cast<SendEntry>(m_library.resolve("_pelmstat_SendInfoX"));
        QVERIFY(send);
        const QString fields = QString::fromUtf8("GUID#@+#zel#@+#6.0#@+#default#@+#6#@+#107#@+#\xe6\x96\x87");
        QCOMPARE(send(w(QStringLiteral("https://stats.example/zelv6internet/infos.ads")), w(QStringLiteral("/zel/client/app")),
                      w(QStringLiteral("zel_safe")), w(QStringLiteral("D1S1E2")), w(fields), 2),
                 1);
        QCOMPARE(send(w(QStringLiteral("e")), nullptr, w(QStringLiteral("c")), w(QStringLiteral("k")), w(QStringLiteral("f")), 2), 0);

        const QList<QJsonObject> lines = vrt::records::read(QStringLiteral("pelmstat"));
        QCOMPARE(lines.size(), 1);
        const QJsonObject r = lines.first();
        QCOMPARE(r.value(QStringLiteral("entry")).toString(), QStringLiteral("_pelmstat_SendInfoX"));
        QCOMPARE(r.value(QStringLiteral("endpoint")).toString(), QStringLiteral("https://stats.example/zelv6internet/infos.ads"));
        QCOMPARE(r.value(QStringLiteral("path")).toString(), QStringLiteral("/zel/client/app"));
        QCOMPARE(r.value(QStringLiteral("category")).toString(), QStringLiteral("zel_safe"));
        QCOMPARE(r.value(QStringLiteral("key")).toString(), QStringLiteral("D1S1E2"));
        QCOMPARE(r.value(QStringLiteral("fields")).toString(), fields);
        QCOMPARE(r.value(QStringLiteral("mode")).toInt(), 2);
    }
};

QTEST_GUILESS_MAIN(TestPelmstat)
#include "tst_pelmstat.moc"
