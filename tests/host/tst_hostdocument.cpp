// Host documents: saving, save-as, the save log, failures, evidence and the notification sequence.
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>

#include "hostdocfixture.h"
#include "ivappdocuments.h"
#include "ivdocumentpasswords.h"
#include "vdocformats.h"
#include "vdocumentdata.h"

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one look
// alike. Callers therefore check for expected content, which fails in both cases.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Records the code and the raw parameter pointer of each call at matching positions and ignores
// the object argument. The pointers serve for identity checks only and are not dereferenced here.
// An instance lives on the test's stack, so it has to be removed from the document before it goes
// out of scope.
class CountingNotify : public IVCoreNotify
{
public:
    int notify(int code, IUnknown *, void *param) override
    {
        codes.append(code);
        params.append(param);
        return 1;
    }
    QList<int> codes;
    QList<void *> params;
};

} // namespace

// Qt Test runs each private slot as a test, with init() before it and cleanup() after it, and a
// slot ending in _data supplies the rows for its namesake. All tests share the single VHostCore
// instance and one temporary directory, so state left in either could reach the next test. The
// tests keep apart by resetting the host and by using different file names.
class TestHostDocument : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, not one test, so files written by earlier tests are still
    // present in later ones.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // Runs before each test and before each data row. The save log on disk has to go because the
    // directory outlives the test: saveLogRecordsEverySave() counts the lines of that file and
    // would also count entries of earlier tests.
    void init()
    {
        resetHost();
        VHostCore::instance()->setRootPath(m_dir.path());
        QFile::remove(m_dir.filePath(QStringLiteral("logs/savelog.jsonl")));
    }
    // Qt Test calls this even when a check has failed and left the test function early.
    void cleanup() { HOST_VERIFY_BALANCED(); }

    void saveAsMovesDocument()
    {
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = savedDocument(path(QStringLiteral("a.zel")), QStringLiteral("first"));
        QVERIFY(doc);
        // The spy is created after savedDocument(), so a signal from the first save is not counted
        // and the single one expected below belongs to saveAs().
        QSignalSpy saved(core, &VHostCore::documentSaved);
        doc->setContent(QStringLiteral("second"));
        QVERIFY(doc->isModified());
        // The format code is taken as passed and not worked out from the name: the target ends in
        // .docx, yet the document must report the macro format afterwards.
        QCOMPARE(core->saveAs(doc, path(QStringLiteral("b.docx")), vformat::ZelOpenXmlMacro), S_OK);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(doc->filePath(), path(QStringLiteral("b.docx")));
        QCOMPARE(doc->fileName(), QStringLiteral("b.docx"));
        QCOMPARE(doc->formatCode(), vformat::ZelOpenXmlMacro);
        QVERIFY(!doc->isModified());
        // The old file keeps the old content; the new one has the new.
        QVERIFY(readAll(path(QStringLiteral("a.zel"))).contains("first"));
        QVERIFY(readAll(path(QStringLiteral("b.docx"))).contains("second"));

        // The COM face follows the move.
        BSTR folder = nullptr;
        BSTR name = nullptr;
        QCOMPARE(doc->comDocument()->folderPath(&folder), S_OK);
        QCOMPARE(doc->comDocument()->fileName(&name), S_OK);
        QCOMPARE(bstrText(folder), m_dir.path());
        QCOMPARE(bstrText(name), QStringLiteral("b.docx"));
        IVDocument *found = nullptr;
        IVDocuments *docs = nullptr;
        QCOMPARE(core->application()->documents(&docs), S_OK);
        // A miss is S_FALSE, which is a success code, so SUCCEEDED() cannot tell a miss from a
        // hit; the null pointer or the exact result can. The path asked for shares only its last
        // part with the document's first file.
        QCOMPARE(docs->findByPath(u"/nowhere/a.zel", &found), S_FALSE);
        QVERIFY(!found);
        BSTR full = tlv::allocBstr(path(QStringLiteral("b.docx")));
        QCOMPARE(docs->findByPath(full, &found), S_OK);
        SysFreeString(full);
        QCOMPARE(found, doc->comDocument());
        // findByPath() and documents() hand out a reference that the caller must release.
        // comDocument() does not, which is why its result is compared and used throughout without
        // a Release().
        found->Release();
        docs->Release();
    }

    // A save record that names a file acts as a save-as: the document moves to the target. With an
    // empty medium the same call writes to wherever the document is now, so the second save has to
    // land in copy.docx and not in m.zel.
    void saveWithParamsMedium()
    {
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = savedDocument(path(QStringLiteral("m.zel")), QStringLiteral("x"));
        QVERIFY(doc);
        FileMedium medium;
        const QString target = path(QStringLiteral("copy.docx"));
        // utf16() points into the string's own buffer and is null-terminated, so the string must
        // stay alive and unchanged during the call. The named constant ensures that; a temporary
        // would hold only to the end of the statement.
        QCOMPARE(_tlv_CreateFileMedium(&medium, reinterpret_cast<const OLECHAR *>(target.utf16()),
                                       VFileMediumModeReadWrite), S_OK);
        ZelSaveParams params;
        params.medium = &medium;
        params.formatCode = vformat::ZelOpenXml;
        QCOMPARE(doc->comDocument()->saveWithParams(&params), S_OK);
        // The record holds just a pointer to the medium, so the release has to wait until the save
        // has returned. Before the record is used again, its pointer is set to another medium.
        _tlv_ReleaseFilterMedium(&medium);
        QCOMPARE(doc->filePath(), target);

        // A zeroed medium saves over the document's own file.
        FileMedium none;
        params.medium = &none;
        doc->setContent(QStringLiteral("y"));
        QCOMPARE(doc->comDocument()->saveWithParams(&params), S_OK);
        QCOMPARE(doc->filePath(), target);
        // The quotes are part of the search: a bare y could turn up anywhere in the file, while
        // "y" in quotes matches only a whole stored string.
        QVERIFY(readAll(target).contains("\"y\""));

        // The current medium as the document reports it.
        IVDocumentName *name = nullptr;
        QCOMPARE(queryInterface(doc->comDocument(), &name), S_OK);
        // fullName() fills this medium for the caller, who then has to release it. Its path must
        // be read before that release.
        FileMedium current;
        QCOMPARE(name->fullName(&current), S_OK);
        QCOMPARE(current.kind, VFileMediumKindFile);
        QCOMPARE(tlv::fromBstr(current.path), target);
        _tlv_ReleaseFilterMedium(&current);
        name->Release();
        Q_UNUSED(core);
    }

    // The row names count the record's fields: formatCode is field 2 and formatAgain is field 12.
    // The rule under test is that field 2 decides when it is not zero and field 12 is used
    // otherwise. In the last row both are set and differ, and the plain format from field 2 is
    // expected over the macro format from field 12.
    void vokSaveRecordFormat_data()
    {
        QTest::addColumn<int>("formatCode");
        QTest::addColumn<int>("formatAgain");
        QTest::addColumn<int>("expected");
        QTest::newRow("field 12 only") << 0 << vformat::VokOpenXml << vformat::VokOpenXml;
        QTest::newRow("field 12 only, macro") << 0 << vformat::VokOpenXmlMacro << vformat::VokOpenXmlMacro;
        QTest::newRow("both") << vformat::VokOpenXmlMacro << vformat::VokOpenXmlMacro << vformat::VokOpenXmlMacro;
        QTest::newRow("field 2 only") << vformat::VokOpenXmlMacro << 0 << vformat::VokOpenXmlMacro;
        QTest::newRow("field 2 wins") << vformat::VokOpenXml << vformat::VokOpenXmlMacro << vformat::VokOpenXml;
    }

    // Starts from a protected presentation and saves it in an unprotected format over its own
    // file. The state is checked twice, on the open document and after a reopen, because the
    // second check shows that the file itself changed and not just the object in memory.
    void vokSaveRecordFormat()
    {
        QFETCH(int, formatCode);
        QFETCH(int, formatAgain);
        QFETCH(int, expected);
        VHostCore *core = VHostCore::instance();
        core->setAppName(QStringLiteral("vok"));
        core->signIn(QStringLiteral("1001"), QStringLiteral("Owner"));
        const QString file = path(QStringLiteral("p.vok"));
        VHostDocument *doc = savedDocument(file, QStringLiteral("slides"), vformat::VokProtected);
        QVERIFY(doc);
        // Without this check the later !isProtected() would also pass for a document that had
        // never been protected.
        QVERIFY(doc->isProtected());

        // The record of a save before a decryption, over the document's own file.
        FileMedium medium;
        QCOMPARE(_tlv_CreateFileMedium(&medium, reinterpret_cast<const OLECHAR *>(file.utf16()),
                                       VFileMediumModeReadWrite), S_OK);
        VokSaveParams params;
        params.medium = &medium;
        params.formatCode = formatCode;
        params.formatAgain = formatAgain;
        params.field3 = params.field6 = params.field7 = 1;
        params.flag = 1;
        // The result is kept and compared only after the medium is released, because a failing
        // QCOMPARE returns from the function at once and would skip the release.
        const HRESULT hr = doc->comDocument()->saveWithParams(&params);
        _tlv_ReleaseFilterMedium(&medium);
        QCOMPARE(hr, S_OK);
        QCOMPARE(doc->formatCode(), expected);
        QVERIFY(!doc->isProtected());
        core->closeDocument(doc);
        doc = core->openDocument(file);
        QVERIFY(doc);
        QCOMPARE(doc->formatCode(), expected);
        QVERIFY(!doc->isProtected());
    }

    // A document created without a path has nowhere to go, so save() fails with a message in the
    // error string. The failed attempt still adds one entry to the save log.
    void newDocumentWithoutFileCannotBeSaved()
    {
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = core->newDocument();
        QString error;
        QCOMPARE(core->save(doc, &error), E_FAIL);
        QVERIFY(error.contains(QStringLiteral("no file")));
        QCOMPARE(tlv::testing::saveLog().size(), 1);
    }

    void saveLogRecordsEverySave()
    {
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = savedDocument(path(QStringLiteral("log.zel")), QStringLiteral("x"));
        QVERIFY(doc);
        QCOMPARE(core->saveAs(doc, path(QStringLiteral("log2.docx")), vformat::ZelOpenXml, 1), S_OK);
        // The forced result is keyed by operation name and used up by the next matching call. This
        // makes the third log entry a failure, after the save inside savedDocument() and the
        // saveAs() above.
        tlv::testing::forceNextResult(QStringLiteral("save"), E_ACCESSDENIED);
        QCOMPARE(core->save(doc), E_ACCESSDENIED);

        const QList<QJsonObject> log = tlv::testing::saveLog();
        QCOMPARE(log.size(), 3);
        QCOMPARE(log.at(0).value("op").toString(), QStringLiteral("save"));
        QCOMPARE(log.at(0).value("path").toString(), path(QStringLiteral("log.zel")));
        QCOMPARE(log.at(1).value("op").toString(), QStringLiteral("saveAs"));
        QCOMPARE(log.at(1).value("format").toInt(), vformat::ZelOpenXml);
        QCOMPARE(log.at(1).value("flag").toInt(), 1);
        QCOMPARE(log.at(1).value("hr").toInt(), 0);
        // An entry holds the outcome in two forms, the number under "hr" and hexadecimal text
        // under "result". E_ACCESSDENIED is 0x80070005, which is negative as a signed number, so
        // the text is easier to compare.
        QCOMPARE(log.at(2).value("result").toString(), QStringLiteral("0x80070005"));

        // The same entries as JSON lines under the host root.
        const QList<QByteArray> lines = readAll(m_dir.filePath(QStringLiteral("logs/savelog.jsonl"))).split('\n');
        QCOMPARE(lines.size(), 4); // three entries and the final newline
        QCOMPARE(QJsonDocument::fromJson(lines.at(1)).object(), log.at(1));
        QVERIFY(QFile::remove(m_dir.filePath(QStringLiteral("logs/savelog.jsonl"))));
    }

    // Every field of the record the caller passed reaches the log, numbered as in the record.
    void saveLogKeepsEveryRecordField_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("fields");
        QTest::addColumn<bool>("withMedium");
        // The count includes the medium as field 1. The PDF viewer uses the word processor's
        // record, so both rows expect the same type and the same 17 fields.
        QTest::newRow("word processor") << "zel" << "ZelSaveParams" << 17 << true;
        QTest::newRow("pdf viewer") << "pdf" << "ZelSaveParams" << 17 << true;
        QTest::newRow("presentation") << "vok" << "VokSaveParams" << 18 << true;
        QTest::newRow("spreadsheet") << "ux" << "UxSaveParams" << 19 << true;
        QTest::newRow("spreadsheet, own file") << "ux" << "UxSaveParams" << 19 << false;
    }

    void saveLogKeepsEveryRecordField()
    {
        QFETCH(QString, app);
        QFETCH(QString, record);
        QFETCH(int, fields);
        QFETCH(bool, withMedium);
        VHostCore *core = VHostCore::instance();
        core->setAppName(app);
        VHostDocument *doc = savedDocument(path(QStringLiteral("rec.") + app), QStringLiteral("x"));
        QVERIFY(doc);
        // savedDocument() has already written to the log, so the test compares against this count
        // rather than against a fixed number.
        const int before = tlv::testing::saveLog().size();

        FileMedium medium;
        const QString target = path(QStringLiteral("rec-copy.") + app);
        QCOMPARE(_tlv_CreateFileMedium(&medium, reinterpret_cast<const OLECHAR *>(target.utf16()),
                                       VFileMediumModeReadWrite), S_OK);
        medium.host3 = 3;
        medium.host5 = 5;
        // The largest record, filled with a value per field; the host reads only its own.
        UxSaveParams params;
        params.medium = withMedium ? &medium : nullptr;
        // Treats the record from formatCode onwards as a plain array of 32-bit integers, with
        // field n at index n - 2: field 3 is field[1] and receives 1003, field 19 is field[17] and
        // receives 1019. This holds only while fields 2 to 19 are adjacent 32-bit members in that
        // order, so a change to the record's layout must be matched here.
        auto *field = reinterpret_cast<std::int32_t *>(&params.formatCode);
        for (int n = 2; n <= 19; ++n)
            field[n - 2] = 1000 + n;
        // Replaces the 1002 that the loop put into field 2, so that the save asks for the
        // application's own format instead of a filler number.
        params.formatCode = core->openFormatCode();
        doc->comDocument()->saveWithParams(&params);
        _tlv_ReleaseFilterMedium(&medium);

        const QList<QJsonObject> log = tlv::testing::saveLog();
        QCOMPARE(log.size(), before + 1);
        const QJsonObject entry = log.last();
        QCOMPARE(entry.value("record").toString(), record);
        // One less than the field count, because the medium is logged under its own key. For the
        // word processor, 17 fields give 16 entries, numbered 2 to 17.
        QCOMPARE(entry.value("fields").toObject().size(), fields - 1);
        QCOMPARE(tlv::testing::saveField(entry, 2), qint64(core->openFormatCode()));
        for (int n = 3; n <= fields; ++n)
            QCOMPARE(tlv::testing::saveField(entry, n), qint64(1000 + n));
        // saveField() gives -1 for a field that is not in the entry. For a 17-field record this
        // asks for field 18, which the loop did fill with 1018, so the check fails if the host
        // reads past the end of its own record type.
        QCOMPARE(tlv::testing::saveField(entry, fields + 1), qint64(-1));
        if (withMedium) {
            const QJsonObject m = entry.value("medium").toObject();
            QCOMPARE(m.value("kind").toInt(), VFileMediumKindFile);
            QCOMPARE(m.value("path").toString(), target);
            QCOMPARE(m.value("host3").toInt(), 3);
            QCOMPARE(m.value("host5").toInt(), 5);
        } else {
            // A null medium is logged as an explicit JSON null rather than left out, so a reader
            // of the log can tell this save from a plain one that had no record.
            QVERIFY(entry.contains("medium"));
            QVERIFY(entry.value("medium").isNull());
        }
        // A plain save carries no record.
        core->save(doc);
        QVERIFY(!tlv::testing::saveLog().last().contains("record"));
        QVERIFY(!tlv::testing::saveLog().last().contains("fields"));
    }

    // A spreadsheet document hands out its workbook, whose shared flag follows the document.
    void workbookSharedFlag()
    {
        VHostCore *core = VHostCore::instance();
        core->setAppName(QStringLiteral("ux"));
        VHostDocument *doc = core->newDocument(path(QStringLiteral("book.ux")));
        IVUxDocument *ux = nullptr;
        QCOMPARE(queryInterface(doc->comDocument(), &ux), S_OK);
        IVUxApiWorkbook *workbook = nullptr;
        QCOMPARE(ux->workbook(&workbook), S_OK);
        QVERIFY(workbook);
        QCOMPARE(workbook->sharedFlag(), 0);
        // The flag is changed after the workbook was handed out, so the workbook has to read the
        // document's data on each call; a value copied at creation would still be 0.
        doc->data().sharedWorkbook = true;
        QCOMPARE(workbook->sharedFlag(), 1);
        QCOMPARE(ux->workbook(nullptr), E_POINTER);
        workbook->Release();
        ux->Release();
        // The application name is switched in the middle of the test, and a document created
        // afterwards must refuse the spreadsheet interface. The pointer was released above and is
        // reused only as an output argument; the refused call leaves nothing to release.
        core->setAppName(QStringLiteral("zel"));
        VHostDocument *text = core->newDocument(path(QStringLiteral("text.zel")));
        QCOMPARE(queryInterface(text->comDocument(), &ux), E_NOINTERFACE);
    }

    // The operation name and flag of each securityChanged call, in memory and under the root.
    void securityChangeLogKeepsOperationAndFlag()
    {
        VHostDocument *doc = savedDocument(path(QStringLiteral("sec.zel")), QStringLiteral("x"));
        QVERIFY(doc);
        // init() deletes only the save log, so this log is removed here before its lines are
        // counted.
        QFile::remove(m_dir.filePath(QStringLiteral("logs/securitylog.jsonl")));
        IVSecurityNotifier *notifier = doc->comDocument()->securityNotifier();
        QVERIFY(notifier);
        QCOMPARE(notifier->securityChanged(u"VxCorvaneDlgV3::onGrantBtn", 1), S_OK);
        QCOMPARE(notifier->securityChanged(u"other", 0), S_OK);
        const QList<QJsonObject> log = tlv::testing::securityChangeLog();
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.at(0).value("operation").toString(), QStringLiteral("VxCorvaneDlgV3::onGrantBtn"));
        QCOMPARE(log.at(0).value("flag").toInt(), 1);
        QCOMPARE(log.at(0).value("path").toString(), path(QStringLiteral("sec.zel")));
        QCOMPARE(log.at(0).value("app").toString(), QStringLiteral("zel"));
        QCOMPARE(log.at(1).value("operation").toString(), QStringLiteral("other"));
        QCOMPARE(log.at(1).value("flag").toInt(), 0);
        const QList<QByteArray> lines = readAll(m_dir.filePath(QStringLiteral("logs/securitylog.jsonl"))).split('\n');
        // Two entries, each ending in a newline, split into three parts, the last one empty.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(QJsonDocument::fromJson(lines.at(0)).object(), log.at(0));
        tlv::testing::resetAll();
        QVERIFY(tlv::testing::securityChangeLog().isEmpty());
    }

    // A null record means a save over the document's own file, as the second call shows. A forced
    // failure must leave both the modified flag and the file content as they were, so that the
    // same call can simply be repeated.
    void forcedResultFailsSaveOnce()
    {
        VHostDocument *doc = savedDocument(path(QStringLiteral("f.zel")), QStringLiteral("old"));
        QVERIFY(doc);
        doc->setContent(QStringLiteral("new"));
        // The constant has its top bit set, so it does not fit a signed 32-bit HRESULT without the
        // cast, and once cast it is negative and counts as a failure.
        tlv::testing::forceNextResult(QStringLiteral("saveWithParams"), static_cast<HRESULT>(0xFFF40012u));
        QCOMPARE(doc->comDocument()->saveWithParams(nullptr), static_cast<HRESULT>(0xFFF40012u));
        QVERIFY(doc->isModified());
        QVERIFY(readAll(path(QStringLiteral("f.zel"))).contains("old"));
        // Only the next call was forced.
        QCOMPARE(doc->comDocument()->saveWithParams(nullptr), S_OK);
        QVERIFY(readAll(path(QStringLiteral("f.zel"))).contains("new"));
    }

    // Forces the failure at the write step, inside a saveAs() that would also have changed the
    // format of the same file. Path, protection, modified flag and bytes on disk must all remain
    // as before the call, and the error text must name the file.
    void failedWriteKeepsOldFile()
    {
        VHostCore *core = VHostCore::instance();
        core->signIn(QStringLiteral("1001"), QStringLiteral("Ann"));
        // The test uses a directory of its own because it later compares the complete file
        // listing, and the shared directory holds files of other tests.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("keep.zel"));
        VHostDocument *doc = savedDocument(file, QStringLiteral("precious"));
        QVERIFY(doc);
        const QByteArray before = readAll(file);
        doc->setContent(QStringLiteral("half written"));
        tlv::testing::forceNextResult(QStringLiteral("write"), E_FAIL);
        QString error;
        QCOMPARE(core->saveAs(doc, file, vformat::ZelProtected, 0, &error), E_FAIL);
        QVERIFY(error.contains(file));
        QCOMPARE(readAll(file), before);
        QVERIFY(!doc->isProtected()); // the protection of the failed save was not applied
        QVERIFY(doc->isModified());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.zel")}); // no temporary file left

        // A target that cannot be written is refused the same way.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dir.zel")));
        // The target name is already taken by a directory, so this save fails without any forced
        // result. The document must still point to its old file.
        QCOMPARE(core->saveAs(doc, dir.filePath(QStringLiteral("dir.zel")), vformat::ZelOpenXml), E_FAIL);
        QCOMPARE(doc->filePath(), file);
    }

    void switchedOffInterfaces()
    {
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = savedDocument(path(QStringLiteral("s.zel")), QStringLiteral("x"));
        QVERIFY(doc);
        IVDocument *idoc = doc->comDocument();

        tlv::testing::disableInterface<IVZelDocument>();
        // The pointer starts with a value that is neither null nor usable, so the check below
        // proves that a refused query sets the output to null and does not merely leave it alone.
        IVZelDocument *zel = reinterpret_cast<IVZelDocument *>(0x1);
        QCOMPARE(queryInterface(idoc, &zel), E_NOINTERFACE);
        QVERIFY(!zel);

        tlv::testing::disableInterface<IVSecurityDocument>();
        // With the interface switched off, the direct accessor returns null as well, so code that
        // uses securityDocument() has to check its result.
        QVERIFY(!idoc->securityDocument());
        IVSecurityDocument *sec = nullptr;
        QCOMPARE(queryInterface(idoc, &sec), E_NOINTERFACE);

        tlv::testing::disableInterface<IVDocumentPasswords>();
        void *service = reinterpret_cast<void *>(0x1);
        QCOMPARE(idoc->queryService(IVDocumentPasswords::iid(), &service), E_NOINTERFACE);
        QVERIFY(!service);

        tlv::testing::disableInterface<IVDocSecurityService>();
        IVDocSecurityService *svc = nullptr;
        QCOMPARE(queryInterface(core->application(), &svc), E_NOINTERFACE);

        tlv::testing::disableInterface<IVDocument>();
        IVDocument *active = nullptr;
        QCOMPARE(core->application()->activeDocument(&active), E_NOINTERFACE);
        QVERIFY(!active);

        // Brings all the interfaces back on the same document object. The switch is looked up at
        // each query and not fixed when the document is created.
        tlv::testing::resetAll();
        QVERIFY(idoc->securityDocument());
        QCOMPARE(queryInterface(idoc, &zel), S_OK);
        zel->Release();
    }

    void perApplicationInterfaces_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("zel");
        QTest::addColumn<bool>("vok");
        QTest::addColumn<bool>("ux");
        QTest::addColumn<bool>("pdf");
        QTest::newRow("zel") << "zel" << true << false << false << false;
        QTest::newRow("vok") << "vok" << false << true << false << false;
        QTest::newRow("ux") << "ux" << false << false << true << false;
        QTest::newRow("pdf") << "pdf" << false << false << false << true;
    }

    // Each application name gives the document its own set of interfaces. The test checks that set
    // first and then reaches the active document through the automation objects, whose entry point
    // differs for presentations.
    void perApplicationInterfaces()
    {
        QFETCH(QString, app);
        QFETCH(bool, zel);
        QFETCH(bool, vok);
        QFETCH(bool, ux);
        QFETCH(bool, pdf);
        VHostCore *core = VHostCore::instance();
        core->setAppName(app);
        VHostDocument *doc = savedDocument(path(QStringLiteral("app.") + app), QStringLiteral("x"));
        QVERIFY(doc);
        // A successful query adds a reference, which is dropped at once so that the probe leaves
        // the count unchanged. The interface type is unknown here, so the release goes through
        // IUnknown, with which COM interfaces begin.
        auto has = [&](REFIID iid) {
            void *p = nullptr;
            const bool ok = SUCCEEDED(doc->comDocument()->QueryInterface(iid, &p));
            if (ok)
                static_cast<IUnknown *>(p)->Release();
            return ok;
        };
        QCOMPARE(has(IVZelDocument::iid()), zel);
        QCOMPARE(has(IVVokDocument::iid()), vok);
        QCOMPARE(has(IVVokPresentation::iid()), vok);
        QCOMPARE(has(IVUxDocument::iid()), ux);
        QCOMPARE(has(IVUxApiWorkbook::iid()), ux);
        QCOMPARE(has(IVDocumentAux::iid()), pdf);
        QCOMPARE(doc->formatCode(), core->openFormatCode());

        // The automation road to the active document.
        IUnknown *automation = nullptr;
        // Presentations are reached through presentationApplication(), the other three
        // applications through application().
        if (vok) {
            QCOMPARE(core->application()->presentationApplication(&automation), S_OK);
            IVVokApiApplication *vokApp = nullptr;
            QCOMPARE(queryInterface(automation, &vokApp), S_OK);
            IVVokApiPresentation *pres = nullptr;
            QCOMPARE(vokApp->activePresentation(&pres), S_OK);
            // Clears the flag first, so that the modified state checked afterwards can come only
            // from setSaved(0).
            doc->setModified(false);
            QCOMPARE(pres->setSaved(0), S_OK);
            QVERIFY(doc->isModified());
            pres->Release();
            vokApp->Release();
        } else {
            QCOMPARE(core->application()->application(&automation), S_OK);
            IVZelApiApplication *zelApp = nullptr;
            IVUxApiApplication *uxApp = nullptr;
            // The PDF viewer hands out the word processor's automation object, so this query has
            // to succeed for both. A refused query must leave its pointer null, because the blocks
            // below choose by pointer and not by application name.
            QCOMPARE(SUCCEEDED(queryInterface(automation, &zelApp)), zel || pdf);
            QCOMPARE(SUCCEEDED(queryInterface(automation, &uxApp)), ux);
            if (zelApp) {
                IVZelApiDocument *api = nullptr;
                QCOMPARE(zelApp->activeDocument(&api), S_OK);
                BSTR full = nullptr;
                QCOMPARE(api->fullName(&full), S_OK);
                QCOMPARE(bstrText(full), doc->filePath());
                QCOMPARE(api->setPassword(u"pw"), S_OK);
                QVERIFY(doc->data().openPassword.matches(QStringLiteral("pw")));
                api->Release();
                zelApp->Release();
            }
            if (uxApp) {
                IVUxApiWorkbook *book = nullptr;
                QCOMPARE(uxApp->activeWorkbook(&book), S_OK);
                // VariantInit() sets the type to empty, after which the type tag and the value are
                // set by hand. An automation boolean uses VARIANT_TRUE, which is -1 and not 1.
                VARIANT yes;
                VariantInit(&yes);
                yes.vt = VT_BOOL;
                yes.boolVal = VARIANT_TRUE;
                BSTR provider = tlv::allocBstr(QStringLiteral("P"));
                BSTR algorithm = tlv::allocBstr(QStringLiteral("A"));
                QCOMPARE(book->setEncryptionOptions(provider, algorithm, 128, &yes), S_OK);
                SysFreeString(provider);
                SysFreeString(algorithm);
                int keyLength = 0;
                QCOMPARE(book->encryptionKeyLength(&keyLength), S_OK);
                QCOMPARE(keyLength, 128);
                book->Release();
                uxApp->Release();
            }
        }
        // Each query above took a reference of its own, so the automation object still has to be
        // released once here, whichever branch ran.
        automation->Release();
        if (pdf) {
            IVDocumentAux *aux = nullptr;
            QCOMPARE(queryInterface(doc->comDocument(), &aux), S_OK);
            QVERIFY(aux->pdfDocument());
            QCOMPARE(aux->pdfDocument()->filePath(), doc->filePath());
            aux->Release();
        }
    }

    // The password setters change the passwords alone: whether the document counts as
    // modified is the caller's (the module's setSaved(0) on a presentation).
    void passwordSettersLeaveModifiedState_data()
    {
        QTest::addColumn<QString>("app");
        QTest::newRow("zel") << "zel";
        QTest::newRow("vok") << "vok";
        QTest::newRow("ux") << "ux";
    }

    // Sets the passwords by two routes, first the password service and then the application's
    // automation object, and checks the modified flag after each. It has to be clear at the start,
    // or the later checks would prove nothing about the setters.
    void passwordSettersLeaveModifiedState()
    {
        QFETCH(QString, app);
        VHostCore *core = VHostCore::instance();
        core->setAppName(app);
        VHostDocument *doc = savedDocument(path(QStringLiteral("pw.") + app), QStringLiteral("x"));
        QVERIFY(doc);
        QVERIFY(!doc->isModified());
        IVDocumentPasswords *passwords = nullptr;
        QCOMPARE(doc->comDocument()->queryService(IVDocumentPasswords::iid(), reinterpret_cast<void **>(&passwords)),
                 S_OK);
        BSTR open = tlv::allocBstr(QStringLiteral("Op3n"));
        BSTR modify = tlv::allocBstr(QStringLiteral("M0d"));
        QCOMPARE(passwords->setOpenPassword(open), S_OK);
        QCOMPARE(passwords->setModifyPassword(modify), S_OK);
        QCOMPARE(passwords->setPasswordHint(u"hint"), S_OK);
        // The strings are freed before the passwords are checked, so the host has to keep data of
        // its own and may not hold on to the caller's buffers.
        SysFreeString(open);
        SysFreeString(modify);
        passwords->Release();
        QVERIFY(doc->data().openPassword.matches(QStringLiteral("Op3n")));
        QVERIFY(doc->data().modifyPassword.matches(QStringLiteral("M0d")));
        QCOMPARE(doc->data().passwordHint, QStringLiteral("hint"));
        QVERIFY(!doc->isModified());

        // The same through the automation documents of the word processor and spreadsheet.
        IUnknown *automation = nullptr;
        if (app == QLatin1String("zel")) {
            QCOMPARE(core->application()->application(&automation), S_OK);
            IVZelApiApplication *zelApp = nullptr;
            QCOMPARE(queryInterface(automation, &zelApp), S_OK);
            IVZelApiDocument *api = nullptr;
            QCOMPARE(zelApp->activeDocument(&api), S_OK);
            QCOMPARE(api->setPassword(u"2"), S_OK);
            QCOMPARE(api->setWritePassword(u"3"), S_OK);
            QCOMPARE(api->setPasswordHint(u"4"), S_OK);
            // Null names, a key length of 0 and no variant are accepted and must not mark the
            // document as modified either.
            QCOMPARE(api->setEncryptionOptions(nullptr, nullptr, 0, nullptr), S_OK);
            api->Release();
            zelApp->Release();
        } else if (app == QLatin1String("ux")) {
            QCOMPARE(core->application()->application(&automation), S_OK);
            IVUxApiApplication *uxApp = nullptr;
            QCOMPARE(queryInterface(automation, &uxApp), S_OK);
            IVUxApiWorkbook *book = nullptr;
            QCOMPARE(uxApp->activeWorkbook(&book), S_OK);
            QCOMPARE(book->setPassword(u"2"), S_OK);
            QCOMPARE(book->setWritePassword(u"3"), S_OK);
            QCOMPARE(book->setPasswordHint(u"4"), S_OK);
            book->Release();
            uxApp->Release();
        } else {
            QCOMPARE(core->application()->presentationApplication(&automation), S_OK);
            IVVokApiApplication *vokApp = nullptr;
            QCOMPARE(queryInterface(automation, &vokApp), S_OK);
            IVVokApiPresentation *pres = nullptr;
            QCOMPARE(vokApp->activePresentation(&pres), S_OK);
            // Presentations have no password call on this route in the test. It checks instead
            // that the flag is still clear and that setSaved(0) is what raises it.
            QVERIFY(!doc->isModified());
            QCOMPARE(pres->setSaved(0), S_OK);
            QVERIFY(doc->isModified());
            pres->Release();
            vokApp->Release();
        }
        automation->Release();
        // Presentations are left out because setSaved(0) has just marked the document as modified,
        // and their open password is still "Op3n". For the others, "2" has replaced "Op3n", which
        // shows that both routes write to the same stored password.
        if (app != QLatin1String("vok")) {
            QVERIFY(doc->data().openPassword.matches(QStringLiteral("2")));
            QVERIFY(!doc->isModified());
        }
    }

    // Follows an evidence record through its life: an authorisation number is set, a protected
    // save turns it into a record, a later plain save keeps that record, and a reopen reads it
    // back from the file.
    void evidenceSurvivesSaveAndReopen()
    {
        VHostCore *core = VHostCore::instance();
        core->signIn(QStringLiteral("1001"), QStringLiteral("Ann"));
        const QString file = path(QStringLiteral("ev.zel"));
        VHostDocument *doc = savedDocument(file, QStringLiteral("text"));
        QVERIFY(doc);
        IVSecurityDocument *sec = doc->comDocument()->securityDocument();
        QVERIFY(!sec->hasEvidence());

        BSTR before = nullptr;
        QCOMPARE(sec->evidenceData(&before), S_OK);
        const QString dataBefore = bstrText(before);
        // The evidence data has to depend on the content, so a change of text must give a
        // different string than the one taken before.
        doc->setContent(QStringLiteral("text changed"));
        BSTR after = nullptr;
        QCOMPARE(sec->evidenceData(&after), S_OK);
        QVERIFY(bstrText(after) != dataBefore);

        BSTR authNo = tlv::allocBstr(QStringLiteral("AUTH-42"));
        QCOMPARE(sec->setAuthNo(authNo), S_OK);
        SysFreeString(authNo);
        QVERIFY(!sec->hasEvidence()); // stamped only by a save
        QCOMPARE(core->saveAs(doc, file, vformat::ZelProtected), S_OK);
        // Clears the pending number before the second save. The AUTH-42 found after the reopen
        // must therefore come from the record already in the document, which save() has to carry
        // along and not drop or replace.
        QCOMPARE(sec->setAuthNo(nullptr), S_OK);
        QVERIFY(sec->hasEvidenceRecord());
        QCOMPARE(core->save(doc), S_OK);
        core->closeDocument(doc);

        QString error;
        doc = core->openDocument(file, &error);
        QVERIFY2(doc, qPrintable(error));
        // The earlier pointer belonged to the document that was closed, so the security object has
        // to be fetched again from the reopened one.
        sec = doc->comDocument()->securityDocument();
        QVERIFY(sec->hasEvidence());
        BSTR id = nullptr;
        QCOMPARE(sec->evidenceId(&id), S_OK);
        QCOMPARE(bstrText(id), QStringLiteral("AUTH-42"));

        // Taking the record out and putting it back.
        IUnknown *record = nullptr;
        // The caller gets a reference of its own, which keeps the record alive while the document
        // has none. After setEvidence(record) the document holds it too, so the Release() below
        // does not remove the evidence.
        QCOMPARE(sec->evidence(&record), S_OK);
        QCOMPARE(sec->setEvidence(nullptr), S_OK);
        QVERIFY(!sec->hasEvidence());
        QCOMPARE(sec->setEvidence(record), S_OK);
        record->Release();
        QVERIFY(sec->hasEvidence());
        // Any object can be passed as IUnknown, so setEvidence() has to recognise its own record
        // type; a document is refused as an invalid argument.
        QCOMPARE(sec->setEvidence(doc->comDocument()), E_INVALIDARG);
    }

    // Checks which filters hear of each step and in which order, with filters on the application,
    // on the collection, on the document and on the security service. The code lists are cleared
    // before each step, so every expected list covers that step alone. The filters are locals and
    // must remain alive through shutdown(), which still calls them.
    void notificationSequence()
    {
        VHostCore *core = VHostCore::instance();
        RecordingFilter onCore;
        RecordingFilter onCollection;
        RecordingFilter onDocument;
        QCOMPARE(core->application()->registerNotifyFilter(&onCore), S_OK);
        // A second registration of the same filter returns S_FALSE and does not lead to double
        // calls, as the single 2, 14, 8 sequence below shows.
        QCOMPARE(core->application()->registerNotifyFilter(&onCore), S_FALSE);
        IVDocuments *docs = nullptr;
        QCOMPARE(core->application()->documents(&docs), S_OK);
        QCOMPARE(docs->registerNotifyFilter(&onCollection), S_OK);
        // Registered on the collection as well: told once per notification.
        QCOMPARE(docs->registerNotifyFilter(&onCore), S_OK);
        // The module's habit: register on the document when told of it (code 14).
        onCore.onNotify = [&](VCoreNotifyRecord *r) {
            // Runs while notification 14 is being delivered, so the host must accept new
            // registrations on the document in the middle of a notification.
            if (r->code == VNotifyDocumentAdded) {
                auto *d = static_cast<IVDocument *>(r->object);
                d->registerNotifyFilter(&onCore);
                d->registerNotifyFilter(&onDocument);
            }
        };

        const QString file = path(QStringLiteral("n.zel"));
        // This first round only creates the file. It triggers notifications too, which is why the
        // three lists are cleared before the document is opened again.
        savedDocument(file, QStringLiteral("x"));
        core->closeDocument(core->activeDocument());
        onCore.codes.clear();
        onCollection.codes.clear();
        onDocument.codes.clear();

        VHostDocument *doc = core->openDocument(file);
        QVERIFY(doc);
        QCOMPARE(onCore.codes, (QList<int>{2, 14, 8}));
        QCOMPARE(onCollection.codes, (QList<int>{2, 14, 8}));
        // This filter is registered only during code 14, so it misses 2 and 14 and first hears 8.
        // onCore is by now registered on all three levels and still gets 8 once.
        QCOMPARE(onDocument.codes, (QList<int>{8}));
        QCOMPARE(onCore.objects.last(), static_cast<IUnknown *>(doc->comDocument()));
        core->markShown(doc);
        // The second call has no effect: code 37 is sent only the first time a document is marked
        // as shown.
        core->markShown(doc);
        QCOMPARE(onCore.codes, (QList<int>{2, 14, 8, 37}));

        CountingNotify saving;
        QCOMPARE(doc->comDocument()->addCoreNotify(VCoreNotifySaving, &saving), S_OK);
        onCore.codes.clear();
        ZelSaveParams params;
        params.formatCode = vformat::ZelOpenXml;
        QCOMPARE(doc->comDocument()->saveWithParams(&params), S_OK);
        QCOMPARE(saving.codes, (QList<int>{VCoreNotifySaving}));
        // Both the save callback and the filters receive the address of the caller's own record,
        // not a copy, so they see exactly what was passed to saveWithParams().
        QCOMPARE(saving.params.value(0), static_cast<void *>(&params));
        QCOMPARE(onCore.codes, (QList<int>{9}));
        QCOMPARE(onCore.extras.last(), static_cast<void *>(&params));
        QCOMPARE(doc->comDocument()->removeCoreNotify(VCoreNotifySaving, &saving), S_OK);

        onCore.codes.clear();
        onDocument.codes.clear();
        // The start value is neither 0 nor 1, so a result of 1 proves that the handler ran and
        // read the flag from the record.
        int securityChanged = -1;
        onDocument.onNotify = [&](VCoreNotifyRecord *r) {
            if (r->code == VNotifyDocumentInfoChanged)
                securityChanged = static_cast<VDocInfoChangeRecord *>(r->extra)->securityChanged;
        };
        IVSecurityNotifier *notifier = doc->comDocument()->securityNotifier();
        QCOMPARE(notifier->securityChanged(u"rights", 1), S_OK);
        QCOMPARE(onCore.codes, (QList<int>{10}));
        QCOMPARE(securityChanged, 1);

        onCore.codes.clear();
        onDocument.codes.clear();
        onCollection.codes.clear();
        core->closeDocument(doc);
        // Closing is heard on all three levels, and onCore, which is registered on each of them,
        // still gets every code once.
        QCOMPARE(onCore.codes, (QList<int>{13, 3, 15}));
        QCOMPARE(onDocument.codes, (QList<int>{13, 3, 15}));
        QCOMPARE(onCollection.codes, (QList<int>{13, 3, 15}));

        // Security-layer requests go to the filters of the security service only.
        IVDocSecurityService *service = nullptr;
        QCOMPARE(queryInterface(core->application(), &service), S_OK);
        RecordingFilter onService;
        // A filter replies by writing into the record it is given, and sendSecurityRequest()
        // returns the record with that answer, here 7.
        onService.onNotify = [](VCoreNotifyRecord *r) { r->answer = 7; };
        QCOMPARE(service->registerNotifyFilter(&onService), S_OK);
        onCore.codes.clear();
        VCoreNotifyRecord request;
        request.code = 0x1B08;
        QCOMPARE(core->sendSecurityRequest(request).answer, 7);
        QCOMPARE(onService.codes, (QList<int>{0x1B08}));
        QVERIFY(onCore.codes.isEmpty());

        // Targets going away tell their filters with code 16 and the target itself.
        core->shutdown();
        QCOMPARE(onService.codes.last(), 16);
        QCOMPARE(onService.objects.last(), static_cast<IUnknown *>(service));
        // Code 16 is sent per target and not merged: onCore is registered on the application and
        // on the collection, so it hears 16 twice, the application last. The document was closed
        // earlier and adds none.
        QCOMPARE(onCore.codes, (QList<int>{16, 16}));
        QCOMPARE(onCore.objects.last(), static_cast<IUnknown *>(core->application()));
        // These references are still held after shutdown(), so the objects behind them must remain
        // valid until released here.
        service->Release();
        docs->Release();
    }

    // The first filter removes the second during the very first notification. The second must not
    // get even that one, so the host has to check that a filter is still registered right before
    // calling it. The removal is repeated for codes 14 and 8, when the filter is already gone, and
    // must do no harm.
    void filterUnregisteringDuringNotification()
    {
        VHostCore *core = VHostCore::instance();
        RecordingFilter first;
        RecordingFilter second;
        core->application()->registerNotifyFilter(&first);
        core->application()->registerNotifyFilter(&second);
        first.onNotify = [&](VCoreNotifyRecord *) { core->application()->unregisterNotifyFilter(&second); };
        core->newDocument();
        QCOMPARE(first.codes, (QList<int>{2, 14, 8}));
        QVERIFY(second.codes.isEmpty());
    }

    void accountServiceAndPrompt()
    {
        VHostCore *core = VHostCore::instance();
        IVDocSecurityService *service = nullptr;
        QCOMPARE(queryInterface(core->application(), &service), S_OK);
        IVAccountService *account = nullptr;
        QCOMPARE(queryInterface(service, &account), S_OK);
        VAccountRecord record;
        QCOMPARE(account->sessionId(&record), S_OK);
        QCOMPARE(record.loggedIn, 0);

        QSignalSpy changed(core, &VHostCore::accountChanged);
        core->signIn(QStringLiteral("1001"), QStringLiteral("Ann"), QStringLiteral("ann@example.org"),
                     QStringLiteral("77"), QStringLiteral("sid-1"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(account->sessionId(&record), S_OK);
        QCOMPARE(record.loggedIn, 1);
        QCOMPARE(record.companyAccount, 1);
        QCOMPARE(QString::fromStdU16String(record.sessionId), QStringLiteral("sid-1"));

        // The start value shows that prompt() writes the output even when no handler is set: it
        // returns E_NOTIMPL and sets acted to 0. With a handler the call returns S_OK, and the
        // handler's true comes back as 1.
        int acted = -1;
        QCOMPARE(account->prompt(1, &acted, u"guid"), E_NOTIMPL);
        QCOMPARE(acted, 0);
        QString seen;
        core->setPromptHandler([&](int kind, const QString &text) {
            seen = QStringLiteral("%1:%2").arg(kind).arg(text);
            return true;
        });
        QCOMPARE(account->prompt(4, &acted, u"message"), S_OK);
        QCOMPARE(acted, 1);
        QCOMPARE(seen, QStringLiteral("4:message"));

        BSTR name = tlv::allocBstr(QStringLiteral("quiet.zel"));
        // The result runs against the method's name: 1 means the message is not suppressed, and 0
        // means that it is. Callers must not read a non-zero result as suppressed.
        QCOMPARE(service->isMessageSuppressed(name), 1);
        tlv::testing::setMessageSuppressed(QStringLiteral("quiet.zel"), true);
        QCOMPARE(service->isMessageSuppressed(name), 0);
        SysFreeString(name);
        account->Release();
        service->Release();
    }

    void eventSinks()
    {
        // Stores only the event number and the first value after it. The sink is a local object,
        // so it has to be unadvised before the function ends.
        struct Sink : IEventNotify
        {
            int onEvent(int, int event, int param, int, int) override
            {
                events.append(qMakePair(event, param));
                return 0;
            }
            QList<QPair<int, int>> events;
        } sink;
        VHostCore *core = VHostCore::instance();
        IVAppEventSource *source = nullptr;
        QCOMPARE(queryInterface(core->application(), &source), S_OK);
        QCOMPARE(source->adviseEventNotify(&sink), S_OK);
        // fireEvent() returns 1 with one sink advised and 0 with none. The number cannot come from
        // the sink's own result, because onEvent() returns 0.
        QCOMPARE(core->fireEvent(32, 5), 1);
        QCOMPARE(source->unadviseEventNotify(&sink), S_OK);
        QCOMPARE(core->fireEvent(32, 6), 0);
        QCOMPARE(sink.events, (QList<QPair<int, int>>{qMakePair(32, 5)}));
        source->Release();
    }

    // COM clients may hold a document longer than the host keeps it open. The extra reference
    // keeps the COM object alive after closeDocument(), and its methods then have to fail cleanly
    // instead of reaching for the closed document.
    void releasedDocumentOutlivesClose()
    {
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = core->newDocument(path(QStringLiteral("late.zel")));
        IVDocument *kept = doc->comDocument();
        kept->AddRef();
        core->closeDocument(doc);
        BSTR name = nullptr;
        QCOMPARE(kept->fileName(&name), E_FAIL);
        QVERIFY(!name);
        // The security object is still handed out after the close and reports no protections, so
        // this call must not return null.
        QVERIFY(!kept->securityDocument()->protectionCount());
        QCOMPARE(kept->saveWithParams(nullptr), E_FAIL);
        // The one reference left is the AddRef() above. It is dropped only after the count is
        // checked. The L suffix matters because QCOMPARE wants both sides to have the same type.
        QCOMPARE(tlv::testing::outstandingReferences(), 1L);
        kept->Release();
    }
};

// Provides a main() with a QCoreApplication, so the tests run without a display. The moc file is
// included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestHostDocument)
#include "tst_hostdocument.moc"
