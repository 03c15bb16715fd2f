// The saves the module asks of the stand-in host: the save-parameter record each one hands
// over (seen by a filter on the document while the host saves), the host's save log, the
// missing-interface results, the open-record tests and the last login type.

#include <QtTest>

#include "core/hostdocumenthelpers.h"
#include "hostcorefixture.h"
#include "ivappdocuments.h"
#include "ivdocument.h"
#include "tlvtesting.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrtregistry.h"
#include "vxapplication.h"

namespace {

// The record as the host saw it: fields 1 to 18 and the medium.
struct SeenSave
{
    bool seen = false;
    bool hasMedium = false;
    int mediumKind = -1;
    QString mediumPath;
    bool mediumPathNull = true;
    QVector<int> fields;   // index 0 unused
};

template<class Params>
SeenSave capture(const Params *p, int fieldCount)
{
    SeenSave s;
    s.seen = true;
    s.hasMedium = p->medium != nullptr;
    if (p->medium) {
        s.mediumKind = p->medium->kind;
        s.mediumPathNull = p->medium->path == nullptr;
        s.mediumPath = tlv::fromBstr(p->medium->path);
    }
    // The int fields follow the medium pointer without gaps.
    const std::int32_t *ints = &p->formatCode;
    s.fields.fill(0, fieldCount);
    for (int i = 1; i < fieldCount; ++i)
        s.fields[i] = ints[i - 1];
    return s;
}

class SaveWatcher final : public IVCoreNotifyFilter
{
public:
    SeenSave last;
    QString app;

    int filterNotify(VCoreNotifyRecord *record) override
    {
        if (record->code != VNotifyDocumentSaved || !record->extra)
            return 1;
        if (app == "vok")
            last = capture(static_cast<const VokSaveParams *>(record->extra), 18);
        else if (app == "ux")
            last = capture(static_cast<const UxSaveParams *>(record->extra), 19);
        else
            last = capture(static_cast<const ZelSaveParams *>(record->extra), 17);
        return 1;
    }
};

QVector<int> record(int size, int format, std::initializer_list<int> ones, QMap<int, int> others = {})
{
    QVector<int> fields(size, 0);
    fields[1] = format;
    for (int i : ones)
        fields[i] = 1;
    for (auto it = others.cbegin(); it != others.cend(); ++it)
        fields[it.key()] = it.value();
    return fields;
}

} // namespace

class TstHostDocumentHelpers : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    SaveWatcher m_watcher;
    HostCoreFixture m_host;
    long m_bstrs = 0;

    VHostDocument *savedDocument(const QString &app, const QString &name)
    {
        VHostCore *core = VHostCore::instance();
        core->setAppName(app);
        VHostDocument *doc = core->newDocument(m_dir.filePath(name));
        if (FAILED(core->save(doc)))
            qFatal("cannot save the test document");
        core->setActiveDocument(doc);
        m_watcher.app = app;
        doc->comDocument()->registerNotifyFilter(&m_watcher);
        tlv::testing::resetAll();
        return doc;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VxApplication::instance()->initCore();
    }

    void init()
    {
        m_host.reset();
        m_watcher.last = SeenSave();
        // The save-as dialog: the user picks a file beside the document.
        VHostCore::instance()->setSaveAsChooser(
            [this](VHostDocument *doc) { return m_dir.filePath("chosen-" + doc->fileName()); });
        m_bstrs = tlv::liveBstrCount();
    }

    void cleanup()
    {
        QCOMPARE(tlv::testing::outstandingReferences(), m_host.referencesAtStart());
        // Every medium's path was given back.
        QCOMPARE(tlv::liveBstrCount(), m_bstrs);
        VHostCore::instance()->reset();
        VHostCore::instance()->setAppName("zel");
    }

    void inPlaceSaves_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QVector<int>>("fields");

        QTest::newRow("zel") << "zel" << record(17, 12, {2, 5, 6, 9, 13});
        QTest::newRow("vok") << "vok" << record(18, 0, {2, 5, 6, 9}, {{11, 6}});
        QTest::newRow("ux") << "ux" << record(19, 10, {2, 5, 6, 9});
    }

    void inPlaceSaves()
    {
        QFETCH(QString, app);
        QFETCH(QVector<int>, fields);
        VHostDocument *doc = savedDocument(app, "in-place." + app);
        const HRESULT hr = app == "zel" ? saveZelDocumentCopy() : app == "vok" ? saveVokDocumentCopy()
                                                                               : saveUxDocumentCopy();
        QVERIFY(m_watcher.last.seen);
        QVERIFY(m_watcher.last.hasMedium);
        QCOMPARE(m_watcher.last.mediumKind, 2);
        QCOMPARE(m_watcher.last.mediumPath, doc->filePath());
        QCOMPARE(m_watcher.last.fields, fields);

        const QList<QJsonObject> log = tlv::testing::saveLog();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log[0]["op"].toString(), QString("saveWithParams"));
        QCOMPARE(log[0]["app"].toString(), app);
        QCOMPARE(log[0]["path"].toString(), doc->filePath());
        QCOMPARE(log[0]["flag"].toInt(), 1);
        QCOMPARE(static_cast<HRESULT>(log[0]["hr"].toVariant().toLongLong()), hr);
        if (app != "vok") {
            QCOMPARE(hr, S_OK);
            QCOMPARE(log[0]["format"].toInt(), fields[1]);
        }
    }

    // The document being edited follows the active frame: the application's active document,
    // the second document host's, or none.
    void editingDocumentByFrameKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("saved"); // "active", "second" or none
        QTest::newRow("document window") << 1 << "active";
        QTest::newRow("second document host") << 2 << "second";
        QTest::newRow("no frame") << 0 << "";
        QTest::newRow("other kind") << 3 << "";
    }

    void editingDocumentByFrameKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, saved);
        VHostCore *core = VHostCore::instance();
        VHostDocument *second = savedDocument("zel", "second.zel");
        VHostDocument *active = savedDocument("zel", "active.zel");
        core->setSecondHostDocument(second);
        core->setActiveFrameKind(kind);
        QCOMPARE(activeEditingDocument(),
                 saved == "active" ? active->comDocument() : saved == "second" ? second->comDocument() : nullptr);
        const QString editedPath = (saved == "active" ? active : second)->filePath();
        const HRESULT copy = saveZelDocumentCopy();
        const HRESULT normal = saveAsNormalDocZel(true);
        const QList<QJsonObject> log = tlv::testing::saveLog();
        if (saved.isEmpty()) {
            QCOMPARE(copy, E_FAIL);
            QCOMPARE(normal, E_FAIL);
            QVERIFY(log.isEmpty());
            return;
        }
        QCOMPARE(copy, S_OK);
        QCOMPARE(log.size(), 2);
        QCOMPARE(log[0]["path"].toString(), editedPath);
    }

    void normalSaves_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("tip");
        QTest::addColumn<bool>("hasMedium");
        QTest::addColumn<int>("mediumKind");
        QTest::addColumn<QVector<int>>("fields");

        QTest::newRow("zel tip") << "zel" << true << true << 0 << record(17, -1, {2, 4, 5, 6, 8, 13});
        QTest::newRow("pdf tip") << "pdf" << true << true << 2 << record(17, 0, {2, 4, 5, 6, 13});
        QTest::newRow("pdf") << "pdf" << false << true << 2 << record(17, 0, {2, 4, 5, 6, 13});
        QTest::newRow("vok tip") << "vok" << true << false << -1 << record(18, 0, {2, 4, 5, 6, 8});
        QTest::newRow("vok") << "vok" << false << false << -1 << record(18, 0, {2, 4, 5, 6});
        QTest::newRow("ux tip") << "ux" << true << false << -1 << record(19, 0, {2, 4, 5, 6, 8});
        QTest::newRow("ux") << "ux" << false << false << -1 << record(19, 0, {2, 4, 5, 6});
    }

    void normalSaves()
    {
        QFETCH(QString, app);
        QFETCH(bool, tip);
        QFETCH(bool, hasMedium);
        QFETCH(int, mediumKind);
        QFETCH(QVector<int>, fields);
        savedDocument(app, "normal." + app);
        if (app == "vok")
            saveAsNormalDocVok(tip);
        else if (app == "ux")
            saveAsNormalDocUx(tip);
        else
            saveAsNormalDocZel(tip);
        QVERIFY(m_watcher.last.seen);
        QCOMPARE(m_watcher.last.hasMedium, hasMedium);
        QCOMPARE(m_watcher.last.mediumKind, mediumKind);
        QVERIFY(m_watcher.last.mediumPathNull);
        QCOMPARE(m_watcher.last.fields, fields);
        QCOMPARE(tlv::testing::saveLog().size(), 1);
    }

    // Without the tip the word processor runs the application's own save-as: no record is
    // built, the file comes from the save-as dialog and the host's result comes back.
    void wordProcessorDefaultSaveAsBuildsNoRecord()
    {
        VHostDocument *doc = savedDocument("zel", "default.zel");
        QCOMPARE(saveAsNormalDocZel(false), S_OK);
        QVERIFY(!m_watcher.last.seen);
        QList<QJsonObject> log = tlv::testing::saveLog();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().value("op").toString(), QString("saveAsDefault"));
        QVERIFY(!log.first().contains("record"));
        QVERIFY(!log.first().contains("fields"));
        QCOMPARE(QFileInfo(log.first().value("path").toString()), QFileInfo(m_dir.filePath("chosen-default.zel")));
        QCOMPARE(QFileInfo(doc->filePath()), QFileInfo(m_dir.filePath("chosen-default.zel")));

        tlv::testing::forceNextResult("save", E_ACCESSDENIED);
        QCOMPARE(saveAsNormalDocZel(false), E_ACCESSDENIED);
        // The user cancels the dialog: nothing is saved, the save reports the cancel.
        VHostCore::instance()->setSaveAsChooser([](VHostDocument *) { return QString(); });
        QCOMPARE(saveAsNormalDocZel(false), E_ABORT);
    }

    void missingInterfaces()
    {
        // No active document.
        QCOMPARE(saveZelDocumentCopy(), E_FAIL);
        QCOMPARE(saveVokDocumentCopy(), E_FAIL);
        QCOMPARE(saveUxDocumentCopy(), E_FAIL);
        QCOMPARE(saveAsNormalDocZel(true), E_FAIL);
        QCOMPARE(saveAsNormalDocVok(true), E_FAIL);
        QCOMPARE(saveAsNormalDocUx(true), E_FAIL);

        // A word-processor document answers neither the presentation nor the spreadsheet.
        savedDocument("zel", "other.zel");
        QCOMPARE(saveVokDocumentCopy(), E_FAIL);
        QCOMPARE(saveUxDocumentCopy(), E_FAIL);
        QCOMPARE(saveAsNormalDocVok(true), E_FAIL);
        QCOMPARE(saveAsNormalDocUx(false), E_FAIL);
        // Without its own interface and without the auxiliary one nothing is saved.
        tlv::testing::disableInterface<IVZelDocument>();
        QCOMPARE(saveAsNormalDocZel(true), E_FAIL);
        QCOMPARE(saveZelDocumentCopy(), E_FAIL);
        QVERIFY(!m_watcher.last.seen);
        QVERIFY(tlv::testing::saveLog().isEmpty());
    }

    void hostFailurePassesThrough()
    {
        savedDocument("ux", "fail.ux");
        tlv::testing::forceNextResult("save", E_ACCESSDENIED);
        QCOMPARE(saveUxDocumentCopy(), E_ACCESSDENIED);
        tlv::testing::forceNextResult("saveWithParams", E_OUTOFMEMORY);
        QCOMPARE(saveAsNormalDocUx(true), E_OUTOFMEMORY);
    }

    void automationSaveAs()
    {
        VHostDocument *doc = savedDocument("zel", "auto.zel");
        const QString target = m_dir.filePath("auto-copy.zel");
        QCOMPARE(saveZelDocumentCopyByPath(target, 12), S_OK);
        QVERIFY(QFile::exists(target));
        const QList<QJsonObject> log = tlv::testing::saveLog();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log[0]["path"].toString(), target);
        QCOMPARE(log[0]["format"].toInt(), 12);
        Q_UNUSED(doc);

        VHostCore::instance()->setActiveDocument(nullptr);
        QVERIFY(FAILED(saveZelDocumentCopyByPath(m_dir.filePath("none.zel"), 12)));
        QVERIFY(!QFile::exists(m_dir.filePath("none.zel")));
    }

    void openRecords()
    {
        QVERIFY(isOpenRecordAcceptedVok(nullptr));
        std::int32_t rec[16] = {};
        QVERIFY(isOpenRecordAcceptedVok(rec));
        rec[13] = 1;
        QVERIFY(!isOpenRecordAcceptedVok(rec));
        QVERIFY(isOpenRecordAcceptedZel(rec));
        rec[13] = 2;
        QVERIFY(!isOpenRecordAcceptedVok(rec));
        rec[13] = 3;
        QVERIFY(isOpenRecordAcceptedVok(rec));
        rec[12] = 1;
        rec[13] = 0;
        QVERIFY(isOpenRecordAcceptedVok(rec));
        QVERIFY(isOpenRecordAcceptedZel(nullptr));
    }

    void lastLoginTypeFromTheRegistry()
    {
        QCOMPARE(lastLoginType(), QString());
        const QString key = "HKEY_CURRENT_USER\\Software\\Lumivard\\Office\\6.0\\plugins\\officespace\\loginwin\\new";
        QVERIFY(vrt::registry::setValue(key, "last_login_type", "wechat_login_type"));
        QCOMPARE(lastLoginType(), QString("wechat_login_type"));
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstHostDocumentHelpers test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hostdocumenthelpers.moc"
