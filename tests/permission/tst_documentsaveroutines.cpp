// The save routines of the permission dialogs as the host records them: every field of the
// save-parameter record each routine hands over, the medium it names, the owner entry
// before an in-place protection save, and the rights JSON of a principal list.

#include <json/value.h>
#include <json/writer.h>

#include <QJsonArray>
#include <QtTest>

#include "core/comref.h"
#include "core/documentfunctions.h"
#include "dialogs/permission/documentsaveroutines.h"
#include "dialogs/permission/protectionhooks.h"
#include "dialogs/protection/vxzelauthenticatedlg.h"
#include "faultsweep.h"
#include "hostcorefixture.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "tlvtesting.h"
#include "vdocformats.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrtrecords.h"
#include "vxapplication.h"

namespace {

using Fields = QMap<int, int>;

// A principal list whose entries the host cannot produce.
class UnreadableList : public IVPrincipalList
{
public:
    // The default of -1 matches no index a caller counts up from 0, so a list built with a count
    // alone fails for each of its entries.
    explicit UnreadableList(int count, int readable = -1)
        : m_count(count)
        , m_readable(readable)
    {
    }
    // The out pointer is nulled before the refusal, so a caller that looks at the pointer and not
    // at the result finds no stale address.
    HRESULT QueryInterface(REFIID, void **out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // The counts are constants because the tests keep these lists on the stack: no Release()
    // deletes one, and the list has to outlive each call it is passed to.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT addPrincipal(const OLECHAR *, int, unsigned int, int) override { return E_NOTIMPL; }
    HRESULT addPrincipalEntry(const OLECHAR *, int, unsigned int, IVPermission **) override { return E_NOTIMPL; }
    HRESULT clear() override { return S_OK; }
    // S_FALSE passes SUCCEEDED(), so a caller learns that there is no owner only from the null
    // pointer.
    HRESULT owner(IVPermission **out) override
    {
        *out = nullptr;
        return S_FALSE;
    }
    HRESULT setOwner(const OLECHAR *, int, unsigned int, int) override { return E_NOTIMPL; }
    // Reports the count from the constructor whatever item() can hand out: UnreadableList(3, 1)
    // says 3 although only index 1 yields an entry.
    HRESULT count(int *out) override
    {
        *out = m_count;
        return S_OK;
    }
    // The index is not passed on: the one readable position is answered with entry 0 of the lent
    // list. With m_readable at 1, item(1) gives the lent list's first entry, while item(0) and
    // item(2) fail with a null pointer.
    HRESULT item(int index, IVPermission **out) override
    {
        *out = nullptr;
        if (index != m_readable || !m_entryList)
            return E_FAIL;
        return m_entryList->item(0, out);
    }
    HRESULT setModified(int) override { return S_OK; }
    HRESULT setState(int) override { return S_OK; }

    int m_count;
    int m_readable;
    // Borrowed without a reference of its own, so whoever sets it keeps the list alive until the
    // last item() call.
    IVPrincipalList *m_entryList = nullptr; // lends the one readable entry
};

} // namespace

// Most tests here follow one pattern: savedDocument() prepares a host document, one routine runs
// on it, and the recorded save log is compared with the expected record, medium and principals.
// The host core is one shared instance, so the application name, the active document and the log
// carry over between tests unless something sets them again.
class TstDocumentSaveRoutines : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    HostCoreFixture m_host;

    VHostCore *core() { return VHostCore::instance(); }

    // Returns a document that is on disk, is the active one and has a freshly reset recorder. A
    // failed save ends the run through qFatal(), since the QtTest check macros return without a
    // value and cannot stand in a function that returns a pointer.
    VHostDocument *savedDocument(const QString &app, const QString &name)
    {
        core()->setAppName(app);
        VHostDocument *doc = core()->newDocument(m_dir.filePath(name));
        if (FAILED(core()->save(doc)))
            qFatal("cannot save the test document");
        core()->setActiveDocument(doc);
        // Comes last, so nothing recorded during the setup is left when the tests count exactly
        // one save. A test that saves or forces a result of its own has to do so after this
        // helper.
        tlv::testing::resetAll();
        return doc;
    }

    // Every numbered field of a record of `count` fields: 0 unless given.
    static QJsonObject expectedFields(int count, const Fields &set)
    {
        QJsonObject out;
        // Numbering starts at 2, the number of the format code; the medium is checked apart from
        // the fields. A count of 17 gives the keys "2" to "17", and with {{2, 13}} the first is 13
        // and the other fifteen are 0, so a stray value in an unlisted field fails the comparison
        // too.
        for (int n = 2; n <= count; ++n)
            out.insert(QString::number(n), set.value(n, 0));
        return out;
    }

private slots:
    // Runs once before the first test; without the directory no document could be saved, so a
    // failure here stops the whole class.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VxApplication::instance()->initCore();
    }

    // QtTest calls this before each data row as well as each plain test. The expected owner
    // entries, id 1001 and title "Owner", rest on this account.
    void init()
    {
        m_host.reset("1001", "Owner");
    }

    void records_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("fieldCount");
        // The alias is needed as well as short: in QFETCH the comma of QMap<int, int> would split
        // the macro's arguments.
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<int>("mediumKind");   // -1: no medium at all
        QTest::addColumn<QString>("mediumPath"); // "own", "copy" or empty
        // The in-place saves give a document without principals its owner entry first.
        QTest::addColumn<bool>("ownerEntry");

        const int zel = vformat::ZelProtected;
        // Field 2 carries the format code that records() passes, here 13. Field 10 is 1 in the
        // four rows whose routine is given a format code and 0 in the four protection rows.
        QTest::newRow("word processor, format at a path")
            << "zel" << "zelAs" << "ZelSaveParams" << 17
            << Fields{{2, 13}, {3, 1}, {5, 1}, {6, 1}, {7, 1}, {10, 1}, {14, 1}} << 2 << "copy" << false;
        QTest::newRow("word processor, protected in place")
            << "zel" << "zelInPlace" << "ZelSaveParams" << 17
            << Fields{{2, zel}, {3, 1}, {5, 1}, {6, 1}, {7, 1}, {14, 1}} << 0 << "" << true;
        // The same fields as the in-place row above. What differs is the medium, which now names
        // the document's own file, and that no owner entry is added.
        QTest::newRow("word processor, protected at its own path")
            << "zel" << "zelOwnPath" << "ZelSaveParams" << 17
            << Fields{{2, zel}, {3, 1}, {5, 1}, {6, 1}, {7, 1}, {14, 1}} << 2 << "own" << false;
        // The only row in which field 5 stays 0.
        QTest::newRow("word processor, over its own file")
            << "zel" << "zelOverOwnFile" << "ZelSaveParams" << 17
            << Fields{{2, 12}, {3, 1}, {6, 1}, {7, 1}, {10, 1}, {14, 1}} << 2 << "own" << false;
        // The presentation record holds the format code twice, in fields 2 and 12, so a changed
        // code has to change in both places; the protected row below repeats its code in the same
        // way.
        QTest::newRow("presentation, format at a path")
            << "vok" << "vokAs" << "VokSaveParams" << 18
            << Fields{{2, 7}, {3, 1}, {5, 1}, {6, 1}, {7, 1}, {10, 1}, {12, 7}} << 2 << "copy" << false;
        QTest::newRow("presentation, protected in place")
            << "vok" << "vokInPlace" << "VokSaveParams" << 18
            << Fields{{2, vformat::VokProtected}, {3, 1}, {5, 1}, {6, 1}, {7, 1}, {12, vformat::VokProtected}} << 0
            << "" << true;
        // Field 11 is expected to be -1, so a record that is merely zeroed would not match.
        QTest::newRow("spreadsheet, format at a path")
            << "ux" << "uxAs" << "UxSaveParams" << 19
            << Fields{{2, 11}, {3, 1}, {5, 1}, {6, 1}, {7, 1}, {10, 1}, {11, -1}, {12, 1}, {14, 1}, {17, 1}} << 2
            << "copy" << false;
        // With kind -1 the test returns before it looks at a path, so the empty path is only a
        // filler here; in the kind 0 rows it is compared.
        QTest::newRow("spreadsheet, protected in place: no medium")
            << "ux" << "uxInPlace" << "UxSaveParams" << 19
            << Fields{{2, vformat::UxProtected}, {3, 1}, {5, 1}, {6, 1}, {7, 1}, {11, -1}, {12, 1}, {14, 1}, {17, 1}}
            << -1 << "" << true;
    }

    void records()
    {
        QFETCH(QString, app);
        QFETCH(QString, routine);
        QFETCH(QString, record);
        QFETCH(int, fieldCount);
        QFETCH(Fields, fields);
        QFETCH(int, mediumKind);
        QFETCH(QString, mediumPath);
        QFETCH(bool, ownerEntry);
        VHostDocument *doc = savedDocument(app, "routine." + app);
        IVDocument *d = doc->comDocument();
        // Read before the routine runs, so the expected path cannot follow a change that the save
        // makes to the document.
        const QString own = documentFullPath(d);
        const QString copy = m_dir.filePath("copy." + app);
        // Starting from a failure makes a row whose routine name matches no branch below fail at
        // the check, not pass unnoticed.
        HRESULT hr = E_FAIL;
        // The codes 13, 12, 7 and 11 passed in this chain must agree with field 2 of the matching
        // rows in records_data().
        if (routine == "zelAs")
            hr = saveZelDocumentAs(d, 13, 1, copy);
        else if (routine == "zelInPlace")
            hr = saveZelProtectedInPlace(d);
        else if (routine == "zelOwnPath")
            hr = saveZelProtectedToOwnPath(d);
        else if (routine == "zelOverOwnFile")
            hr = saveZelDocumentOverOwnFile(d, 12, 1);
        else if (routine == "vokAs")
            hr = saveVokDocumentAs(d, 7, 1, copy);
        else if (routine == "vokInPlace")
            hr = saveVokProtectedInPlace(d);
        else if (routine == "uxAs")
            hr = saveUxDocumentAs(d, 11, 1, copy);
        else if (routine == "uxInPlace")
            hr = saveUxProtectedInPlace(d);
        QVERIFY2(SUCCEEDED(hr), qPrintable(QString::number(hr, 16)));

        const QList<QJsonObject> log = tlv::testing::saveLog();
        // Exactly one entry: a routine that saved twice, or fell back to a second way of saving,
        // would fail here even if its last record were right.
        QCOMPARE(log.size(), 1);
        const QJsonObject entry = log.first();
        QCOMPARE(entry.value("record").toString(), record);
        // The list as the save found it: the host adds no principal of its own.
        const QJsonArray expectedPrincipals =
            ownerEntry ? QJsonArray{QJsonObject{{"id", "1001"}, {"type", 2}, {"rights", 0xDF}}} : QJsonArray();
        // The log shows the list at the moment of the save, the next line the document's list
        // afterwards. Both are needed: an entry added too late would be absent from the first, and
        // one added by the save itself would show in the second.
        QCOMPARE(entry.value("principals").toArray(), expectedPrincipals);
        QCOMPARE(doc->data().principals.size(), expectedPrincipals.size());
        QCOMPARE(entry.value("fields").toObject(), expectedFields(fieldCount, fields));
        // No medium is recorded as a JSON null, which has no kind or path to compare.
        if (mediumKind < 0) {
            QVERIFY(entry.value("medium").isNull());
            return;
        }
        const QJsonObject medium = entry.value("medium").toObject();
        QCOMPARE(medium.value("kind").toInt(), mediumKind);
        const QString expectedPath = mediumPath == "own" ? own : mediumPath == "copy" ? copy : QString();
        // Both sides are made absolute, so a different spelling of the same path does not count.
        // An empty expectation goes through the same QFileInfo call as the recorded path, so the
        // two agree whatever an empty name turns into.
        QCOMPARE(QFileInfo(medium.value("path").toString()).absoluteFilePath(),
                 expectedPath.isEmpty() ? QFileInfo(QString()).absoluteFilePath()
                                        : QFileInfo(expectedPath).absoluteFilePath());
        // toInt() reads an absent key as 0, so these three entries may be missing from the log as
        // well as zero.
        QCOMPARE(medium.value("host3").toInt() + medium.value("host4").toInt() + medium.value("host5").toInt(), 0);
    }

    // The copy an authentication works on: a writable document is protected over its own
    // file; a read-only one in a copy beside it named up to the first dot, unless that name is
    // taken, when the document itself is saved (which the host refuses for a read-only one)
    // and the other file is not touched.
    void authenticationCopy_data()
    {
        // The two flags give all four combinations. Only a read-only document makes the taken name
        // matter: the first two rows have the same outcome.
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("copyTaken");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("target");   // "own", "copy" or empty: nothing written
        QTest::newRow("own path") << false << false << true << "own";
        QTest::newRow("own path, copy name taken") << false << true << true << "own";
        QTest::newRow("read-only: the copy") << true << false << true << "copy";
        QTest::newRow("read-only, copy name taken: in place") << true << true << false << "";
    }

    void authenticationCopy()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, copyTaken);
        QFETCH(bool, saved);
        QFETCH(QString, target);
        // The document below is called minutes.final.doc. Cut at the first dot this leaves
        // "minutes", so the copy is minutes.docx and not minutes.final.docx.
        const QString copy = m_dir.filePath("minutes.docx");
        // The rows share one directory, and a copy left by an earlier row would make the name look
        // taken.
        QFile::remove(copy);
        if (copyTaken) {
            // Saved and closed again, so the name is taken by a file on disk and not by an open
            // document.
            VHostDocument *other = savedDocument("zel", "minutes.docx");
            core()->closeDocument(other);
        }
        // The bytes are kept, not just the fact that the file exists, so that the end of the test
        // can tell an untouched file from a rewritten one.
        const QByteArray takenBefore = copyTaken ? [&] {
            QFile f(copy);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }() : QByteArray();
        VHostDocument *doc = savedDocument("zel", "minutes.final.doc");
        const QString own = doc->filePath();
        // Set only after savedDocument(), because the host refuses to save a read-only document
        // and the setup has to write the file first.
        doc->setReadOnly(readOnly);
        const HRESULT hr = prepareZelAuthenticateCopy(doc->comDocument());
        QCOMPARE(SUCCEEDED(hr), saved);
        const QList<QJsonObject> log = tlv::testing::saveLog();
        // The refused save of the last row is logged as well, so one entry is expected in all four
        // rows.
        QCOMPARE(log.size(), 1);
        QCOMPARE(tlv::testing::saveField(log.first(), 2), qint64(vformat::ZelProtected));
        QCOMPARE(tlv::testing::saveField(log.first(), 10), qint64(0));
        if (target == QLatin1String("copy")) {
            // The copy is protected; the open document stays its own, untouched file.
            QCOMPARE(QFileInfo(log.first().value("path").toString()), QFileInfo(copy));
            QCOMPARE(QFileInfo(doc->filePath()), QFileInfo(own));
            QVERIFY(!doc->isProtected());
            // An empty string stands for no difference here, so when the open document and its
            // file disagree the failure message shows the text that was returned.
            QCOMPARE(differenceFromFile(doc), QString());
            VHostDocumentData saved;
            QCOMPARE(readDocumentFile(copy, &saved), QString());
            QVERIFY(saved.isProtected());
        } else if (target == QLatin1String("own")) {
            QCOMPARE(QFileInfo(log.first().value("path").toString()), QFileInfo(own));
            QVERIFY(doc->isProtected());
        } else {
            // The save was refused, so the open document must not be left marked as protected.
            QVERIFY(!doc->isProtected());
        }
        if (copyTaken) {
            QFile f(copy);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), takenBefore);
        } else if (target != QLatin1String("copy")) {
            // Reached only by the first row: protecting the document at its own path must not
            // create the copy as a side effect.
            QVERIFY(!QFile::exists(copy));
        }
    }

    // The host names a record that no save of the application is made with, and which fields
    // differ from the nearest kind.
    void hostNamesUnknownRecords_data()
    {
        QTest::addColumn<QString>("app");
        // The number of the field that is set to 0 after the others have been filled in; each row
        // therefore departs from a known record in one place.
        QTest::addColumn<int>("dropped");
        QTest::newRow("word processor without field 14") << "zel" << 14;
        QTest::newRow("word processor without field 3") << "zel" << 3;
        QTest::newRow("PDF without field 6") << "pdf" << 6;
        QTest::newRow("PDF without field 14") << "pdf" << 14;
    }

    void hostNamesUnknownRecords()
    {
        QFETCH(QString, app);
        QFETCH(int, dropped);
        VHostDocument *doc = savedDocument(app, "record." + app);
        FileMedium medium;
        // The record only points to this medium, so it is released after the save and not before.
        QVERIFY(SUCCEEDED(_tlv_CreateFileMedium(&medium, reinterpret_cast<const OLECHAR *>(doc->filePath().utf16()),
                                                VFileMediumModeReadWrite)));
        ZelSaveParams params;
        params.medium = &medium;
        params.formatCode = app == QLatin1String("pdf") ? 0 : vformat::ZelOpenXml;
        // Together with field 5 below this sets the ones that the host looks for; the test then
        // takes a single one away.
        params.field3 = params.field6 = params.field7 = params.field14 = 1;
        params.field5 = 1;
        // Field n is reached as element n - 2, since the format code is field 2: dropping field 14
        // clears fields[12]. This relies on the fields after formatCode being 32-bit integers that
        // lie side by side in the order of their numbers.
        std::int32_t *fields = &params.formatCode;
        fields[dropped - 2] = 0;
        // The result is left unchecked because the test asks only what the host wrote about the
        // record, not whether it accepted the save.
        doc->comDocument()->saveWithParams(&params);
        _tlv_ReleaseFilterMedium(&medium);
        const QList<QJsonObject> log = tlv::testing::saveLog();
        QCOMPARE(log.size(), 1);
        const QString problem = log.first().value("recordProblem").toString();
        // The message has to name the dropped field itself: for the first row it must contain
        // "field 14 is 0, not 1".
        QVERIFY2(problem.contains(QStringLiteral("field %1 is 0, not 1").arg(dropped)), qPrintable(problem));
        // The test's own bad record is not the module's: the fixture's check is spared.
        tlv::testing::resetAll();
    }

    // A document without principals gets the signed-in account with full control, titled with
    // its name; one that lists somebody, even somebody else, is left alone.
    void ownerEntry()
    {
        VHostDocument *doc = savedDocument("zel", "owner.zel");
        IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
        ensureOwnerPrincipal(doc->comDocument());
        // -1 is no possible count, so a call that never writes its result cannot pass for a right
        // answer.
        int count = -1;
        rights->principalCount(&count);
        QCOMPARE(count, 1);
        IVPermission *entry = nullptr;
        // The pointer is tested along with the result, as a success code alone does not prove that
        // an entry was found.
        QVERIFY(SUCCEEDED(rights->findPrincipal(u"1001", 2, &entry)) && entry);
        QCOMPARE(entry->rightsBits(), vformat::FullControlRights);
        QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t *>(entry->title())), QStringLiteral("Owner"));
        // Given back only after the title and the rights have been read from it.
        entry->Release();

        VHostDocument *other = savedDocument("zel", "other.zel");
        IVDocumentRights *otherRights = other->comDocument()->securityDocument()->rights();
        otherRights->setPrincipal(u"2001", 2, 0x01, nullptr);
        ensureOwnerPrincipal(other->comDocument());
        otherRights->principalCount(&count);
        QCOMPARE(count, 1);
        // The old entry has been released, and the check below looks only at the pointer, so a
        // leftover address would read as a principal that was found.
        entry = nullptr;
        otherRights->findPrincipal(u"1001", 2, &entry);
        QVERIFY(!entry);
    }

    // The PDF viewer's protection save gives a document without principals its owner entry,
    // with the PDF document's owner rights, before the save; one that lists somebody keeps its
    // list. The host's save adds nothing.
    void pdfProtectGivesTheOwnerEntry_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::newRow("no principals") << false;
        QTest::newRow("somebody listed") << true;
    }

    void pdfProtectGivesTheOwnerEntry()
    {
        QFETCH(bool, listed);
        // Each row has a file name of its own, so the second does not start from the file that the
        // first one protected.
        VHostDocument *doc = savedDocument("pdf", listed ? "listed.pdf" : "owner.pdf");
        if (listed)
            doc->comDocument()->securityDocument()->rights()->setPrincipal(u"2001", 2, 0x01, nullptr);
        // The call takes no document; savedDocument() has made this one the active document.
        QCOMPARE(pdfPrepareEncryptCopy(), S_OK);
        QVERIFY(doc->isProtected());
        const QList<QJsonObject> log = tlv::testing::saveLog();
        QCOMPARE(log.size(), 1);
        const QJsonArray expected = listed ? QJsonArray{QJsonObject{{"id", "2001"}, {"type", 2}, {"rights", 0x01}}}
                                           : QJsonArray{QJsonObject{{"id", "1001"}, {"type", 2}, {"rights", 0xDF}}};
        QCOMPARE(log.first().value("principals").toArray(), expected);
        // One entry in both rows: a listed document did not gain the owner as a second principal.
        QCOMPARE(doc->data().principals.size(), 1);
        // The name belongs to the shared core, so it is set back for the tests that follow.
        core()->setAppName(QStringLiteral("zel"));
    }

    // The copy road of each application: a copy whose medium the host cannot make is neither
    // saved nor recorded; a made copy is saved and gets its usage record (6, 10, result).
    void copyWithoutMediumIsNotRecorded_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("mediumFails");
        // Three applications with two rows each, six in all, so each copy routine is seen both
        // failing and succeeding.
        for (const char *app : {"zel", "vok", "ux"}) {
            QTest::addRow("%s, no medium", app) << QString::fromLatin1(app) << true;
            QTest::addRow("%s, copy made", app) << QString::fromLatin1(app) << false;
        }
    }

    void copyWithoutMediumIsNotRecorded()
    {
        QFETCH(QString, app);
        QFETCH(bool, mediumFails);
        // The digit keeps the two source files of an application apart, copyroad.zel1 and
        // copyroad.zel2. Both still shorten to "copyroad" and so lead to the same copy, which is
        // why that file is removed first.
        const QString name = "copyroad." + app + (mediumFails ? "1" : "2");
        QFile::remove(m_dir.filePath(QStringLiteral("copyroad.") + (app == "zel" ? "docx" : app == "vok" ? "pptx" : "xlsx")));
        savedDocument(app, name);
        ProtectHookContext context;
        // Read-only: the protection goes into the open-format copy beside the document.
        context.isReadOnly = [](IUnknown *) { return 1; };
        int notices = 0;
        // Counts instead of showing a dialog. The test expects one notice in either case, so the
        // notice does not depend on the copy being made.
        context.showCopyNotice = [&notices](bool) { ++notices; };
        // The record file keeps what earlier rows sent, so only the entries past this count belong
        // to this one.
        const int recordsBefore = vrt::records::read(QStringLiteral("pelmstat")).size();
        // Armed after the setup and right before the routine, so that the forced failure meets the
        // routine's own medium.
        if (mediumFails)
            tlv::testing::forceNextResult("CreateFileMedium", E_OUTOFMEMORY);
        const HRESULT hr = app == "zel"   ? zelPrepareEncryptCopy(context)
                           : app == "vok" ? vokPrepareEncryptCopy(context)
                                          : uxPrepareEncryptCopy(context);
        QCOMPARE(notices, 1);
        // The forced E_OUTOFMEMORY is not handed through; the caller sees a plain E_FAIL.
        QCOMPARE(hr, mediumFails ? E_FAIL : S_OK);
        QCOMPARE(tlv::testing::saveLog().size(), mediumFails ? 0 : 1);
        QStringList records;
        const QList<QJsonObject> sent = vrt::records::read(QStringLiteral("pelmstat"));
        // The first four parts of a record are skipped and the rest joined with commas, so parts
        // five to seven holding 6, 10 and 0 become "6,10,0".
        for (int i = recordsBefore; i < sent.size(); ++i)
            records << sent.at(i).value("fields").toString().split(QStringLiteral("#@+#")).mid(4).join(',');
        // The filter leaves aside records that do not begin with 6, so other usage records may be
        // sent without upsetting the test. The closing 0 is the result of the successful save.
        QCOMPARE(records.filter(QRegularExpression("^6,")), mediumFails ? QStringList() : QStringList{"6,10,0"});
        core()->setAppName(QStringLiteral("zel"));
    }

    // An entry the host cannot produce leaves a null element; a list of which it produces
    // none gives no list at all.
    void principalListJson()
    {
        Json::Value out(Json::objectValue);
        UnreadableList none(2);
        principalListToJson(&none, &out);
        // Has to come before the next check: indexing a missing key of a Json::Value adds it as
        // null, so isNull() alone would also hold if nothing had been written.
        QVERIFY(out.isMember("docrights"));
        QVERIFY(out["docrights"].isNull());

        VHostDocument *doc = savedDocument("zel", "json.zel");
        IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
        rights->setPrincipal(u"2001", 2, 0x00, nullptr);
        IVPrincipalList *list = nullptr;
        QVERIFY(SUCCEEDED(rights->principalList(&list)) && list);
        // Three entries of which only index 1 can be read, and that one is taken from the
        // document's real list, so the converter meets a gap on either side of a good entry.
        UnreadableList some(3, 1);
        some.m_entryList = list;
        Json::Value partial(Json::objectValue);
        principalListToJson(&some, &partial);
        // The lent list is released only now, since the conversion above still reads its entry
        // through m_entryList.
        list->Release();
        QVERIFY(partial["docrights"].isArray());
        // Entries keep their positions: the size stays 3 with nulls at 0 and 2, and is not cut
        // down to the one readable entry.
        QCOMPARE(int(partial["docrights"].size()), 3);
        QVERIFY(partial["docrights"][0].isNull());
        QCOMPARE(partial["docrights"][1]["principalid"].asString(), std::string("2001"));
        // No rights: null, not an empty array.
        QVERIFY(partial["docrights"][1]["operationids"].isNull());
        QVERIFY(partial["docrights"][2].isNull());

        Json::Value untouched(Json::objectValue);
        // A count of 0 leaves the object without the key, unlike two unreadable entries, which
        // give the key with a null.
        UnreadableList empty(0);
        principalListToJson(&empty, &untouched);
        QVERIFY(!untouched.isMember("docrights"));
    }

    // Full control goes as its own operation, as the host registers it; other rights bit by bit.
    void principalListJsonFullControl()
    {
        VHostDocument *doc = savedDocument("zel", "fullcontrol.zel");
        IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
        rights->setPrincipal(u"2001", 2, vformat::FullControlRights, nullptr);
        // 0x03 has bits 0 and 1 set, which come out as the operations 3 and 4.
        rights->setPrincipal(u"2002", 2, 0x03, nullptr);
        ComRef<IVPrincipalList> list;
        QVERIFY(SUCCEEDED(rights->principalList(list.put())) && list);
        Json::Value out(Json::objectValue);
        principalListToJson(list.get(), &out);
        // Keyed by principal id, so the test does not depend on the order of the list. An id that
        // is missing gives an empty string and fails the comparison.
        QMap<QString, QString> ids;
        // FastWriter ends its text with a newline, which trimmed() removes before the comparison.
        for (const Json::Value &entry : out["docrights"])
            ids.insert(QString::fromStdString(entry["principalid"].asString()),
                       QString::fromStdString(Json::FastWriter().write(entry["operationids"])).trimmed());
        QCOMPARE(ids.value("2001"), QStringLiteral("[1]"));
        QCOMPARE(ids.value("2002"), QStringLiteral("[3,4]"));
    }
};

int main(int argc, char **argv)
{
    // Built before the test object, so the application exists while the test's members are
    // constructed and, as locals are destroyed in reverse order, until they are gone.
    VxApplication app(argc, argv);
    TstDocumentSaveRoutines test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_documentsaveroutines.moc"
