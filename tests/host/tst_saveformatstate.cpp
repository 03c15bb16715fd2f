// The save-format service: a document with macros answers the macro-enabled variant of its
// open format in each application, through the service, the document's own state or the
// workbook's macro project; the in-place saves then write that format; the PDF viewer has
// no service; the flag survives a save and reopening.

#include <QtTest>

#include "core/comref.h"
#include "core/hostdocumenthelpers.h"
#include "hostcorefixture.h"
#include "ivappdocuments.h"
#include "ivapplication.h"
#include "ivdocument.h"
#include "tlvtesting.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"

class TstSaveFormatState : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    HostCoreFixture m_host;

    VHostCore *core() { return VHostCore::instance(); }

    VHostDocument *activeDocument(const QString &app, const QString &name, bool macros)
    {
        core()->setAppName(app);
        VHostDocument *doc = core()->newDocument(m_dir.filePath(name));
        doc->data().hasMacros = macros;
        if (FAILED(core()->save(doc)))
            return nullptr;
        core()->setActiveDocument(doc);
        tlv::testing::resetAll();
        return doc;
    }

    // The state the module works out for the document, by application.
    static bool stateOf(const QString &app, VHostDocument *doc)
    {
        IVDocument *document = doc->comDocument();
        if (app == QLatin1String("zel")) {
            ComRef<IVZelDocument> zel;
            queryInterface(document, zel.put());
            return documentSaveFormatState(zel.get());
        }
        if (app == QLatin1String("vok"))
            return documentSaveFormatStateVok(document);
        ComRef<IVUxDocument> ux;
        queryInterface(document, ux.put());
        ComRef<IVUxApiWorkbook> workbook;
        if (ux)
            ux->workbook(workbook.put());
        return documentSaveFormatStateUx(workbook.get());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VxApplication::instance()->initCore();
    }

    void init() { m_host.reset(); }

    void macrosChooseTheAlternativeFormat_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("macros");
        QTest::addColumn<int>("field");  // the record field that carries the format (medium = 1)
        QTest::addColumn<int>("format"); // what the in-place save writes there
        QTest::newRow("zel") << "zel" << false << 2 << 12;
        QTest::newRow("zel, macros") << "zel" << true << 2 << 13;
        QTest::newRow("vok") << "vok" << false << 12 << 6;
        QTest::newRow("vok, macros") << "vok" << true << 12 << 7;
        QTest::newRow("ux") << "ux" << false << 2 << 10;
        QTest::newRow("ux, macros") << "ux" << true << 2 << 11;
    }
    void macrosChooseTheAlternativeFormat()
    {
        QFETCH(QString, app);
        QFETCH(bool, macros);
        QFETCH(int, field);
        QFETCH(int, format);
        VHostDocument *doc = activeDocument(app, QStringLiteral("doc-%1-%2").arg(app).arg(macros), macros);
        QVERIFY(doc);
        QCOMPARE(stateOf(app, doc), macros);

        const HRESULT hr = app == QLatin1String("zel")   ? saveZelDocumentCopy()
                           : app == QLatin1String("vok") ? saveVokDocumentCopy()
                                                         : saveUxDocumentCopy();
        QVERIFY(SUCCEEDED(hr));
        const QList<QJsonObject> log = tlv::testing::saveLog();
        QCOMPARE(log.size(), 1);
        QCOMPARE(tlv::testing::saveField(log.first(), field), qint64(format));
    }

    void withoutAServiceTheStateNeverHolds()
    {
        // A failing service, and one that hands out nothing, answer false.
        VHostDocument *doc = activeDocument("zel", "noservice.zel", true);
        QVERIFY(doc);
        tlv::testing::forceNextResult("formatService", E_FAIL);
        QVERIFY(!stateOf("zel", doc));
        tlv::testing::forceNextResult("documentInfo", E_FAIL);
        QVERIFY(!stateOf("zel", doc));
        QVERIFY(stateOf("zel", doc));

        VHostDocument *workbook = activeDocument("ux", "noservice.ux", true);
        tlv::testing::forceNextResult("part", E_FAIL);
        QVERIFY(!stateOf("ux", workbook));
        QVERIFY(!documentSaveFormatState(nullptr));
        QVERIFY(!documentSaveFormatStateVok(nullptr));
        QVERIFY(!documentSaveFormatStateUx(nullptr));

        // The PDF viewer has no such service.
        core()->setAppName("pdf");
        ComRef<IVSaveFormatService> service;
        QCOMPARE(core()->application()->formatService(service.put()), S_FALSE);
        QVERIFY(!service);
    }

    void macrosAreKeptInTheFile()
    {
        VHostDocument *doc = activeDocument("zel", "kept.zel", true);
        QVERIFY(doc);
        const QString path = doc->filePath();
        core()->closeDocument(doc);
        VHostDocument *reopened = core()->openDocument(path);
        QVERIFY(reopened);
        QVERIFY(reopened->data().hasMacros);
        QVERIFY(stateOf("zel", reopened));
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstSaveFormatState test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_saveformatstate.moc"
