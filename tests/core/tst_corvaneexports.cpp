// The three exported functions, called by name on stand-in documents: the result tables of
// the refused open and the refused save, the prompts, tips, usage records and shell
// notifications they cause, the WeChat entry's argument checks, and generated and mutated
// JSON texts that must each give a documented code. Every host reference taken is released.

#include <QtTest>

#include <random>

#include <json/reader.h>
#include <json/value.h>

#include "corvanetestrecords.h"
#include "ivapplication.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "vcommand.h"
#include "vcommands.h"
#include "tlvtesting.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrtproduct.h"
#include "vxapplication.h"
#include "vxmainwindow.h"
#include "vxstartup.h"

using testrecords::TipCatcher;

// Declared by hand, so the parameter lists must match the definitions exactly: extern "C" names
// carry no parameter types, and a mismatch would link without complaint.
extern "C" HRESULT CorvaneDealDocumentOpen(IVDocument *document, const char16_t *jsonText);
extern "C" HRESULT CorvaneDealDocumentSave(IVDocument *document, const char16_t *jsonText, const Json::Value *response,
                                           void *reserved);
extern "C" HRESULT CorvaneDealWechatPermissionDlg(int type, void *context, QString text);

namespace {

using OpenFn = HRESULT (*)(IVDocument *, const char16_t *);
using SaveFn = HRESULT (*)(IVDocument *, const char16_t *, const Json::Value *, void *);
using WechatFn = HRESULT (*)(int, void *, QString);

// Results are compared as unsigned 32-bit values, because HRESULT is signed and codes with the top
// bit set would otherwise be negative numbers. kBadArgument, kHostMissing and kBadSaveJson have
// the values COM calls E_INVALIDARG, E_FAIL and E_NOTIMPL.
constexpr quint32 kHandled = 0xFFF40009u;
constexpr quint32 kSuppressed = 0xFFF40017u;
constexpr quint32 kActed = 0x00020001u;
constexpr quint32 kBadArgument = 0x80070057u;
constexpr quint32 kHostMissing = 0x80004005u;
constexpr quint32 kBadSaveJson = 0x80004001u;


// One call of the host's prompt handler, kept so that a test can check both how often and with
// what it was asked.
struct Prompt
{
    int kind;
    QString text;
};

} // namespace

class TstCorvaneExports : public QObject
{
    Q_OBJECT

private:
    OpenFn m_open = nullptr;
    SaveFn m_save = nullptr;
    WechatFn m_wechat = nullptr;
    VxMainWindow *m_window = nullptr;
    QList<Prompt> m_prompts;
    // The answer the prompt handler gives: true means the user acted on the prompt, false that it
    // was cancelled.
    bool m_promptActs = false;
    QTemporaryDir m_dir;
    // Counts up across rows so that each document gets a file name of its own in the shared
    // folder.
    int m_serial = 0;

    void installPrompt()
    {
        // The handler is installed once but reads m_promptActs at the time of the call, so a row
        // only has to set the member. No real prompt is opened, which keeps the open rows from
        // blocking.
        VHostCore::instance()->setPromptHandler([this](int kind, const QString &text) {
            m_prompts.append({kind, text});
            return m_promptActs;
        });
    }

    // A protected document of another owner, open for the test (rights bypassed).
    VHostDocument *protectedDocument(const QString &name, unsigned int rights, bool saved)
    {
        // Ownership stays with the host core: cleanup() closes the document, and callers must not
        // delete it.
        const QString path = m_dir.filePath(name);
        VHostDocument *doc = VHostCore::instance()->newDocument(path);
        // Saved before the protection data is set, so the file on disk is an ordinary one. With
        // saved false no file exists at all, which the blocked-save rows depend on.
        if (saved)
            VHostCore::instance()->save(doc);
        doc->data().docGuid = QStringLiteral("guid-") + name;
        doc->data().creatorId = 77;
        doc->data().owner = VPrincipal{QStringLiteral("77"), 2, 0xDF, QStringLiteral("owner")};
        // Principal "5" is the user init() signs in, so these rights are the ones the exports see
        // for the current user. The owner is "77", which keeps the owner's full rights out of
        // play.
        doc->data().principals.append(std::make_shared<VPrincipal>(VPrincipal{QStringLiteral("5"), 2, rights, {}}));
        doc->data().rightsEnabled = true;
        return doc;
    }

    HRESULT open(IVDocument *doc, const QString &json)
    {
        // A null QString is passed as a null pointer and an empty one as a pointer to an empty
        // text, so both cases can be tested. The pointer from utf16() belongs to json, which lives
        // until the call returns.
        return m_open(doc, json.isNull() ? nullptr : reinterpret_cast<const char16_t *>(json.utf16()));
    }

    HRESULT save(IVDocument *doc, const QString &json, const Json::Value *response)
    {
        return m_save(doc, json.isNull() ? nullptr : reinterpret_cast<const char16_t *>(json.utf16()), response,
                      nullptr);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_open = &CorvaneDealDocumentOpen;
        m_save = &CorvaneDealDocumentSave;
        m_wechat = &CorvaneDealWechatPermissionDlg;
        QVERIFY(m_open && m_save && m_wechat);
        VxApplication::instance()->initCore();
        // The prompt handler is set before any export runs. The window has to be really on screen,
        // because the exports show their tips only while the main window is visible.
        installPrompt();
        m_window = new VxMainWindow;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanupTestCase()
    {
        // Documents are closed while the window still exists; it is deleted last.
        VHostCore::instance()->closeAll();
        delete m_window;
    }

    void init()
    {
        // Undoes everything a row may have changed: recorded prompts, disabled interfaces and
        // suppressed messages, product switches, application mode, network state and a hidden
        // window. A new condition added to a table needs its reset here.
        m_prompts.clear();
        m_promptActs = false;
        tlv::testing::resetAll();
        vrt::product::reset();
        VHostCore::instance()->setApplicationMode(0);
        VHostCore::instance()->setLocalNetworkDisconnected(false);
        // User "5" is the reader protectedDocument() gives rights to, and "88" is the company id
        // that comes back in the usage records of the open table.
        VHostCore::instance()->signIn(QStringLiteral("5"), QStringLiteral("reader"), {}, QStringLiteral("88"));
        m_window->show();
        // The records are files that persist between rows, and the tables demand exactly zero or
        // one entry, so the old ones are removed.
        QFile::remove(vrt::records::filePath(QStringLiteral("pelmstat")));
        QFile::remove(vrt::records::filePath(QStringLiteral("shell-services")));
    }

    void cleanup()
    {
        VHostCore::instance()->closeAll();
    }

    void openTable_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("withDocument");
        QTest::addColumn<bool>("promptActs");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<quint32>("expected");
        QTest::addColumn<int>("promptKind");     // -1: no prompt
        QTest::addColumn<QString>("promptText");
        QTest::addColumn<bool>("tip");
        QTest::addColumn<QStringList>("usage");  // values of 6/107; empty: none

        // %1 is the host's failure code and %2 the server's. The document id "g1" and the message
        // "m" are fixed so that the expected prompt text shows which of the two a prompt kind
        // receives.
        const QString np = QStringLiteral("{\"hr\": %1, \"docguid\": \"g1\", \"remoteResp\": {\"code\": %2, \"msg\": \"m\"}}");
        // The same 32-bit code written in two ways: 4294967296 - 786414 = 4294180882. The export
        // has to treat both alike, and the rows below use them in turn.
        const QString unsignedNp = QStringLiteral("4294180882");
        const QString signedNp = QStringLiteral("-786414");
        const QStringList none;

        // Empty text is answered with 0 before the document is looked at, so even a null document
        // is no error here; with a text present, as two rows below, it is a bad argument.
        QTest::newRow("empty text, null document") << QString() << false << false << "" << 0u << -1 << "" << false << none;
        QTest::newRow("empty string") << "" << true << false << "" << 0u << -1 << "" << false << none;
        QTest::newRow("null document") << np.arg(signedNp).arg(400003) << false << false << "" << kBadArgument << -1 << ""
                                       << false << none;
        QTest::newRow("not json") << "{\"hr\": -1" << true << false << "" << kBadArgument << -1 << "" << false << none;
        // Valid JSON without a usable "hr" counts as no failure, and the answer is 0 with no
        // prompt and no tip. That covers a root that is no object and an "hr" that is missing,
        // zero, text, a flag, too large or fractional.
        QTest::newRow("array") << "[-786414]" << true << false << "" << 0u << -1 << "" << false << none;
        QTest::newRow("hr missing") << "{}" << true << false << "" << 0u << -1 << "" << false << none;
        QTest::newRow("hr zero") << "{\"hr\": 0}" << true << false << "" << 0u << -1 << "" << false << none;
        QTest::newRow("hr as text") << "{\"hr\": \"-786414\"}" << true << false << "" << 0u << -1 << "" << false << none;
        QTest::newRow("hr beyond 32 bits") << "{\"hr\": 1e20}" << true << false << "" << 0u << -1 << "" << false << none;
        QTest::newRow("hr a flag") << "{\"hr\": true}" << true << false << "" << 0u << -1 << "" << false << none;
        QTest::newRow("hr with a fraction") << "{\"hr\": -786414.5}" << true << false << "" << 0u << -1 << "" << false
                                            << none;
        // A real number without a fraction is accepted as an integer, unlike -786414.5 above. With
        // no "remoteResp" there is no server code to choose a prompt, so the general tip is shown.
        QTest::newRow("hr an integral real, code missing")
            << QStringLiteral("{\"hr\": 4294180882.0}") << true << false << "" << kHandled << -1 << "" << true << none;
        // The prompt would be acted on here, yet none appears: a missing host service ends the
        // call before any prompt, tip or record.
        QTest::newRow("no security service") << np.arg(signedNp).arg(400003) << true << true << "noSecurity"
                                             << kHostMissing << -1 << "" << false << none;
        QTest::newRow("no account service") << np.arg(signedNp).arg(400003) << true << true << "noAccount"
                                            << kHostMissing << -1 << "" << false << none;
        // The product switch and the per-file suppression in the next row have the same effect: a
        // code of their own, and nothing shown even though 400003 would normally prompt.
        QTest::newRow("switch on, unsigned hr") << np.arg(unsignedNp).arg(400003) << true << true << "switch"
                                                << kSuppressed << -1 << "" << false << none;
        QTest::newRow("messages suppressed") << np.arg(signedNp).arg(400003) << true << true << "suppressed"
                                             << kSuppressed << -1 << "" << false << none;
        // Acting on this prompt does not change the result. Only prompt kind 1 turns into kActed,
        // as the 400003 and 40300200 rows show; kinds 3, 4 and 8 stay at kHandled.
        QTest::newRow("40301701, user acted") << np.arg(unsignedNp).arg(40301701) << true << true << "" << kHandled << 3
                                              << "" << false << none;
        QTest::newRow("40310000") << np.arg(signedNp).arg(40310000) << true << false << "" << kHandled << 4 << "m"
                                  << false << none;
        QTest::newRow("40000700") << np.arg(signedNp).arg(40000700) << true << false << "" << kHandled << 8 << ""
                                  << false << none;
        // This row and the next differ in the user's answer alone apart from how "hr" is written:
        // acting gives kActed, cancelling gives kHandled. The prompt receives the document id, not
        // the server's message.
        QTest::newRow("400003, user acted") << np.arg(unsignedNp).arg(400003) << true << true << "" << kActed << 1
                                            << "g1" << false << none;
        QTest::newRow("400003, cancelled") << np.arg(signedNp).arg(400003) << true << false << "" << kHandled << 1
                                           << "g1" << false << none;
        QTest::newRow("40300200, user acted") << np.arg(signedNp).arg(40300200) << true << true << "" << kActed << 1
                                              << "g1" << false << none;
        // With this "hr" an unlisted server code leads to the tip but sends no usage record; the
        // rows with another "hr" send one.
        QTest::newRow("no permission, other code: tip, no usage")
            << np.arg(signedNp).arg(500) << true << false << "" << kHandled << -1 << "" << true << none;
        QTest::newRow("no permission, code missing")
            << QStringLiteral("{\"hr\": -786414}") << true << false << "" << kHandled << -1 << "" << true << none;
        QTest::newRow("other hr, 400003 acted") << np.arg(-5).arg(400003) << true << true << "" << kActed << 1 << "g1"
                                                << false << none;
        // 40310000 opens prompt kind 4 only together with the no-permission "hr". With -5 it falls
        // through to the tip, and the usage record holds the server code, the company id and the
        // "hr".
        QTest::newRow("other hr, 40310000: usage and tip")
            << np.arg(-5).arg(40310000) << true << true << "" << kHandled << -1 << "" << true
            << QStringList{"40310000", "88", "-5"};
        // The record shows "hr" as a signed number: 2147500037 - 4294967296 = -2147467259.
        QTest::newRow("other unsigned hr reads signed")
            << np.arg(QStringLiteral("2147500037")).arg(1) << true << false << "" << kHandled << -1 << "" << true
            << QStringList{"1", "88", "-2147467259"};
        // Hiding the window suppresses the tip but not the usage record, so the two must not
        // depend on each other.
        QTest::newRow("hidden main window") << np.arg(-5).arg(1) << true << false << "hidden" << kHandled << -1 << ""
                                            << false << QStringList{"1", "88", "-5"};
        QTest::newRow("application mode 2") << np.arg(signedNp).arg(1) << true << false << "mode2" << kHandled << -1
                                            << "" << false << none;
    }

    void openTable()
    {
        QFETCH(QString, json);
        QFETCH(bool, withDocument);
        QFETCH(bool, promptActs);
        QFETCH(QString, condition);
        QFETCH(quint32, expected);
        QFETCH(int, promptKind);
        QFETCH(QString, promptText);
        QFETCH(bool, tip);
        QFETCH(QStringList, usage);

        VHostDocument *doc = VHostCore::instance()->newDocument(m_dir.filePath("open.zel"));
        m_promptActs = promptActs;
        if (condition == "noSecurity")
            tlv::testing::disableInterface<IVDocSecurityService>();
        if (condition == "noAccount")
            tlv::testing::disableInterface<IVAccountService>();
        if (condition == "switch")
            vrt::product::setSupported(QStringLiteral("NoMsgBoxWhenNoPermission"), true);
        if (condition == "suppressed")
            tlv::testing::setMessageSuppressed(doc->fileName(), true);
        if (condition == "hidden")
            m_window->hide();
        if (condition == "mode2")
            VHostCore::instance()->setApplicationMode(2);

        // Read after the row's setup and just before the call, so any difference afterwards was
        // caused by the export itself.
        const long references = tlv::testing::outstandingReferences();
        HRESULT hr = S_OK;
        {
            // The catcher must exist before the call: a modal tip runs its own event loop inside
            // open(), and without something to close it the call would not return. The block ends
            // the catcher before the remaining checks.
            TipCatcher catcher;
            hr = open(withDocument ? doc->comDocument() : nullptr, json);
            QCOMPARE(catcher.shown(), tip);
            if (tip)
                QCOMPARE(catcher.name(), QStringLiteral("OpenFailedTip"));
        }
        QCOMPARE(static_cast<quint32>(hr), expected);
        QCOMPARE(tlv::testing::outstandingReferences(), references);
        // Comparing the count as well as the content also catches a prompt that was shown twice.
        QCOMPARE(m_prompts.size(), promptKind < 0 ? 0 : 1);
        if (promptKind >= 0) {
            QCOMPARE(m_prompts.first().kind, promptKind);
            QCOMPARE(m_prompts.first().text, promptText);
        }
        const QList<QStringList> sent = testrecords::usageRecordsOf(6, 107);
        QCOMPARE(sent.size(), usage.isEmpty() ? 0 : 1);
        if (!usage.isEmpty())
            QCOMPARE(sent.first(), usage);
    }

    void openTipNamesTheNetwork()
    {
        VHostDocument *doc = VHostCore::instance()->newDocument(m_dir.filePath("net.zel"));
        VHostCore::instance()->setLocalNetworkDisconnected(false);
        QString serverText;
        {
            // The first catcher is confined to this block, so it is gone before the second one
            // begins to wait for the next tip.
            TipCatcher catcher;
            open(doc->comDocument(), QStringLiteral("{\"hr\": -1}"));
            QVERIFY(catcher.shown());
            serverText = catcher.texts();
        }
        VHostCore::instance()->setLocalNetworkDisconnected(true);
        TipCatcher catcher;
        open(doc->comDocument(), QStringLiteral("{\"hr\": -1}"));
        QVERIFY(catcher.shown());
        // Only the network state differs between the two calls, so different texts prove that the
        // tip takes it into account. The wording itself is left open.
        QVERIFY(catcher.texts() != serverText);
    }

    void saveTable_data()
    {
        QTest::addColumn<QString>("setup");       // "plain", "blocked", "blockedNew", "backup"
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("response");    // JSON of the answer; "none": null pointer
        QTest::addColumn<unsigned int>("rights"); // the reader's rights
        QTest::addColumn<quint32>("expected");
        QTest::addColumn<QString>("tipName");     // empty: no tip
        QTest::addColumn<QString>("tipText");     // a text the tip shows
        QTest::addColumn<QStringList>("usage");   // values of 6/112; empty: none
        QTest::addColumn<QString>("shellError");  // "errorMessage" sent to the shell; "-": none

        const QString src = QStringLiteral("{\"srcFilePath\": \"/elsewhere/a.zel\", \"ignoreRetry\": true}");
        const QStringList none;
        // Empty text is the case in which nothing went wrong: the result is 0, yet the shell is
        // still told, with an empty state. An empty last column therefore means "notified without
        // an error", while "-" means not notified.
        QTest::newRow("text empty") << "plain" << "" << "none" << 0x1Fu << 0u << "" << "" << none << "";
        QTest::newRow("not json") << "plain" << "{" << "none" << 0x1Fu << kBadSaveJson << "" << "" << none << "-";
        // The blocked rows pass no server answer, and that null pointer is what leads to the
        // blocked-save tips. No usage record is sent for them, since there is no server code to
        // report.
        QTest::newRow("blocked, file present: failed save-as")
            << "blocked" << src << "none" << 0x11u << kHandled << "VxPermissionSaveFailedTipDlg" << "save as" << none
            << "-";
        // The document has no file on disk, so this is a failed save whatever path the text names.
        // The rights 0x11 include the bit 0x10, and the tip offers saving as a normal document.
        QTest::newRow("blocked, never saved: failed save, save-as offered")
            << "blockedNew" << src << "none" << 0x11u << kHandled << "VxPermissionSaveFailedTipDlg"
            << "Save as to normal document" << none << "-";
        // With the window hidden the result stays kHandled and only the tip is left out.
        QTest::newRow("blocked, hidden window") << "blockedHidden" << src << "none" << 0x01u << kHandled << "" << ""
                                               << none << "-";
        // An array has no "code" or "msg", so the record falls back to "-1" and "no msg". The
        // remaining values are the backup flag, 0 here, and the reader's rights in decimal: 0x1F
        // is 31.
        QTest::newRow("array response") << "plain" << src << "[1]" << 0x1Fu << kHandled
                                        << "VxPermissionSaveFailedTipDlg" << "" << QStringList{"-1", "no msg", "0", "31"}
                                        << "-";
        // A number can hold no members at all and is refused as a bad argument, whereas null in
        // the next row is treated like an answer without fields.
        QTest::newRow("scalar response") << "plain" << src << "7" << 0x1Fu << kBadArgument << "" << "" << none << "-";
        QTest::newRow("null response") << "plain" << src << "null" << 0x1Fu << kHandled
                                       << "VxPermissionSaveFailedTipDlg" << "" << QStringList{"-1", "no msg", "0", "31"}
                                       << "-";
        // This row and the next send the same answer and differ only in the rights: 0x1F contains
        // the bit 0x10 and gets the tip with save-as, 0x0F lacks it and gets the plain login tip.
        QTest::newRow("40000000 with save-as") << "plain" << src << "{\"code\": 40000000, \"msg\": \"x\"}" << 0x1Fu
                                               << kHandled << "SaveFailedLoginSaveAsTip" << ""
                                               << QStringList{"40000000", "x", "0", "31"} << "-";
        QTest::newRow("40000000 without save-as") << "plain" << src << "{\"code\": 40000000, \"msg\": \"x\"}" << 0x0Fu
                                                  << kHandled << "SaveFailedLoginTip" << ""
                                                  << QStringList{"40000000", "x", "0", "15"} << "-";
        QTest::newRow("400004") << "plain" << src << "{\"code\": 400004, \"msg\": \"no\"}" << 0x0Fu << kHandled
                                << "VxNoPermissionTipDlg" << "" << QStringList{"400004", "no", "0", "15"} << "-";
        QTest::newRow("40300300") << "plain" << src << "{\"code\": 40300300, \"msg\": \"no\"}" << 0x0Fu << kHandled
                                  << "VxNoPermissionTipDlg" << "" << QStringList{"40300300", "no", "0", "15"} << "-";
        // "userNotLogin" is looked for inside the message, so the prefix "e:" does no harm. The
        // search is case-sensitive: "usernotlogin" in the next row gives the ordinary login tip.
        QTest::newRow("400000 userNotLogin") << "plain" << src << "{\"code\": 400000, \"msg\": \"e:userNotLogin\"}"
                                             << 0x0Fu << kHandled << "SaveFailedReloginTip" << ""
                                             << QStringList{"400000", "e:userNotLogin", "0", "15"} << "-";
        QTest::newRow("400000 other case") << "plain" << src << "{\"code\": 400000, \"msg\": \"usernotlogin\"}" << 0x0Fu
                                           << kHandled << "SaveFailedLoginTip" << ""
                                           << QStringList{"400000", "usernotlogin", "0", "15"} << "-";
        // An empty "msg" is recorded as it is; only a missing one, as in the next row, becomes "no
        // msg".
        QTest::newRow("410004") << "plain" << src << "{\"code\": 410004, \"msg\": \"\"}" << 0x1Fu << kHandled
                                << "SaveFailedLoginTip" << "" << QStringList{"410004", "", "0", "31"} << "-";
        QTest::newRow("500002 without msg") << "plain" << src << "{\"code\": 500002}" << 0x1Fu << kHandled
                                            << "SaveFailedLoginTip" << ""
                                                   << QStringList{"500002", "no msg", "0", "31"} << "-";
        QTest::newRow("other code with msg") << "plain" << src << "{\"code\": 12, \"msg\": \"m\"}" << 0x1Fu << kHandled
                                             << "SaveFailedLoginTip" << "" << QStringList{"12", "m", "0", "31"} << "-";
        // For a backup document no tip is shown. The failure goes to the shell with a text that
        // depends on the code, and the third usage value changes from 0 to 1.
        QTest::newRow("backup 400004") << "backup" << src << "{\"code\": 400004, \"msg\": \"m\"}" << 0x1Fu << kHandled
                                       << "" << "" << QStringList{"400004", "m", "1", "31"} << "No save permission";
        QTest::newRow("backup 40000000") << "backup" << src << "{\"code\": 40000000, \"msg\": \"m\"}" << 0x1Fu
                                         << kHandled << "" << "" << QStringList{"40000000", "m", "1", "31"}
                                         << "Logon status is abnormal and cannot be saved";
    }

    void saveTable()
    {
        QFETCH(QString, setup);
        QFETCH(QString, json);
        QFETCH(QString, response);
        QFETCH(unsigned int, rights);
        QFETCH(quint32, expected);
        QFETCH(QString, tipName);
        QFETCH(QString, tipText);
        QFETCH(QStringList, usage);
        QFETCH(QString, shellError);

        // The file is left out only for "blockedNew". "blocked" and "plain" get the same document
        // here; what separates them is whether the row supplies an answer.
        VHostDocument *doc =
            protectedDocument(QStringLiteral("s%1.zel").arg(++m_serial), rights, setup != "blockedNew");
        if (setup == "backup")
            doc->setBackup(true);
        if (setup == "blockedHidden")
            m_window->hide();

        Json::Value answer;
        bool hasAnswer = response != "none";
        if (hasAnswer) {
            // A response text that does not parse is a mistake in the table, so the row stops
            // instead of testing with an empty answer.
            QVERIFY(parseJson(response, &answer));
        }
        const long references = tlv::testing::outstandingReferences();
        HRESULT hr = S_OK;
        {
            TipCatcher catcher;
            hr = save(doc->comDocument(), json, hasAnswer ? &answer : nullptr);
            // An unexpected tip fails the row just as a missing one does; the catcher closes it
            // either way, so the call still returns.
            QCOMPARE(catcher.shown(), !tipName.isEmpty());
            if (!tipName.isEmpty()) {
                QCOMPARE(catcher.name(), tipName);
                // Every string contains the empty string, so rows with no tipText only check the
                // tip's name.
                QVERIFY2(catcher.texts().contains(tipText), qPrintable(catcher.texts()));
            }
        }
        QCOMPARE(static_cast<quint32>(hr), expected);
        QCOMPARE(tlv::testing::outstandingReferences(), references);
        const QList<QStringList> sent = testrecords::usageRecordsOf(6, 112);
        QCOMPARE(sent.size(), usage.isEmpty() ? 0 : 1);
        if (!usage.isEmpty())
            QCOMPARE(sent.first(), usage);

        const QList<QJsonObject> shell = testrecords::shellNotifications();
        if (shellError == "-") {
            QVERIFY(shell.isEmpty());
        } else {
            QCOMPARE(shell.size(), 1);
            // The shell is given the path in lower case, so the expected path has to be folded in
            // the same way.
            QCOMPARE(shell.first().value("path").toString(), doc->filePath().toLower());
            const QJsonObject state = shell.first().value("state").toObject();
            if (shellError.isEmpty()) {
                QVERIFY(state.isEmpty());
            } else {
                QCOMPARE(state.value("state").toString(), QStringLiteral("Failed to save secure document backup"));
                QCOMPARE(state.value("errorMessage").toString(), shellError);
            }
        }
    }

    void saveBlockedChoosesTheFailedSaveForms()
    {
        // The failed-save form names saving, the save-as form saving as: with the file
        // missing the form is the failed save whatever "srcFilePath" says.
        VHostDocument *fresh = protectedDocument(QStringLiteral("new.zel"), 0x01, false);
        // The two catchers may overlap here because the first has already answered its tip before
        // the second is created.
        TipCatcher first;
        save(fresh->comDocument(), QStringLiteral("{\"srcFilePath\": \"x\"}"), nullptr);
        QVERIFY(first.shown());
        VHostDocument *stored = protectedDocument(QStringLiteral("old.zel"), 0x01, true);
        TipCatcher second;
        save(stored->comDocument(), QStringLiteral("{\"srcFilePath\": \"x\"}"), nullptr);
        QVERIFY(second.shown());
        // Both calls pass the same text and rights; only the presence of the file differs, so it
        // must be what selects the form.
        QVERIFY(first.texts() != second.texts());
    }

    // An unprotected document the host refused to save because a protected file of another
    // account is in the way: protection count 0, so "srcFilePath" decides. Its own path (the
    // folder and the name joined) gives the failed-save form; another the failed-save-as form.
    void saveBlockedByAProtectedFile_data()
    {
        QTest::addColumn<bool>("overOwnFile");
        QTest::newRow("own file protected meanwhile") << true;
        QTest::newRow("saved as over a protected file") << false;
    }

    void saveBlockedByAProtectedFile()
    {
        QFETCH(bool, overOwnFile);
        VHostCore *core = VHostCore::instance();
        const QString locked = m_dir.filePath(QStringLiteral("locked%1.zel").arg(++m_serial));
        // Signs in as the other account to create the protected file, gives reader "5" the rights
        // 0x01 and saves it in the protection format. The file is closed and the reader signed in
        // again before the actual case starts, so the reader meets a file it does not own.
        core->signIn(QStringLiteral("77"), QStringLiteral("owner"));
        VHostDocument *owned = core->newDocument(locked);
        QVERIFY(SUCCEEDED(owned->comDocument()->securityDocument()->rights()->setPrincipal(u"5", 2, 0x01, nullptr)));
        QCOMPARE(core->saveAs(owned, locked, core->protectionFormatCode()), S_OK);
        core->closeDocument(owned);
        core->signIn(QStringLiteral("5"), QStringLiteral("reader"), {}, QStringLiteral("88"));

        // Reuses the number taken for the locked file, so the two files of a row belong together
        // and no name repeats.
        const QString own = m_dir.filePath(QStringLiteral("plain%1.zel").arg(m_serial));
        VHostDocument *doc = core->newDocument(own);
        QCOMPARE(core->save(doc), S_OK);
        IVSecurityDocument *security = doc->comDocument()->securityDocument();
        // Confirms that the document starts unblocked, so the block found later comes from the
        // failed save.
        QVERIFY(!security->isSaveBlocked());
        if (overOwnFile) {
            // QFile::copy() does not overwrite an existing file, so the document's own file has to
            // be removed first. && keeps the copy from running if that fails.
            QVERIFY(QFile::remove(own) && QFile::copy(locked, own));
            QVERIFY(FAILED(core->save(doc)));
        } else {
            QVERIFY(FAILED(core->saveAs(doc, locked, doc->formatCode())));
        }
        // Both facts are preconditions of the case: a protection count of 0 makes the export look
        // at "srcFilePath", and the block makes it choose a blocked-save form.
        QCOMPARE(security->protectionCount(), 0);
        QVERIFY(security->isSaveBlocked());

        // The callee allocates both strings and the caller has to release them, which happens once
        // the joined text is built. The folder must end in a separator, as the two parts are
        // joined without adding one.
        BSTR folder = nullptr;
        BSTR name = nullptr;
        QVERIFY(SUCCEEDED(doc->comDocument()->folderPath(&folder)) && SUCCEEDED(doc->comDocument()->fileName(&name)));
        const QString joined = tlv::fromBstr(folder) + tlv::fromBstr(name);
        SysFreeString(folder);
        SysFreeString(name);
        // The joined path is the document's own and asks for the failed-save form; the locked
        // file's path differs from it and asks for the failed-save-as form.
        const QString tried = overOwnFile ? joined : locked;
        TipCatcher catcher;
        const QString json = QString::fromUtf8(QJsonDocument(QJsonObject{{"srcFilePath", tried}}).toJson());
        QCOMPARE(static_cast<quint32>(save(doc->comDocument(), json, nullptr)), kHandled);
        QVERIFY(catcher.shown());
        // The titles are elided at the tip's width; the messages name the form.
        QCOMPARE(catcher.texts().contains(QStringLiteral("can not be saved as security document")), !overOwnFile);
        // The pair of checks expects exactly one of the two messages, so a tip that showed both or
        // neither would fail.
        QCOMPARE(catcher.texts().contains(QStringLiteral("security document can not be saved")), overOwnFile);

        // A save that goes through ends the block.
        QVERIFY(QFile::remove(own));
        // Saving to the path just cleared cannot meet a protected file. In the first case the file
        // removed was the protected copy that caused the block.
        QCOMPARE(core->saveAs(doc, own, doc->formatCode()), S_OK);
        QVERIFY(!security->isSaveBlocked());
    }

    void saveWithoutSecurityInterface()
    {
        VHostDocument *doc = protectedDocument(QStringLiteral("n.zel"), 0x1F, true);
        tlv::testing::disableInterface<IVSecurityDocument>();
        // The text is valid and the document present, so the missing security interface alone
        // explains the result.
        QCOMPARE(static_cast<quint32>(save(doc->comDocument(), QStringLiteral("{}"), nullptr)), kHostMissing);
        // The interface is still disabled, yet the answer is the bad argument: the null document
        // is noticed first.
        QCOMPARE(static_cast<quint32>(save(nullptr, QStringLiteral("{}"), nullptr)), kBadArgument);
    }

    void wechatEntry_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("context");
        QTest::addColumn<quint32>("expected");
        // The valid types run from 1 to 4. The rows test both ends and the values just outside, 0
        // and 5; a null context is refused even with a valid type.
        QTest::newRow("type 0") << 0 << true << kHostMissing;
        QTest::newRow("type 5") << 5 << true << kHostMissing;
        QTest::newRow("null context") << 2 << false << kHostMissing;
        QTest::newRow("type 1") << 1 << true << 0u;
        QTest::newRow("type 4") << 4 << true << 0u;
    }

    void wechatEntry()
    {
        QFETCH(int, type);
        QFETCH(bool, context);
        QFETCH(quint32, expected);
        // The command is found by this exact spelling; changing it here alone would make the
        // lookup return nothing.
        VCommand *command = m_window->commands()->command(QStringLiteral("AccountEncyptionAdvanced"));
        QVERIFY(command);
        QSignalSpy triggered(command, &VCommand::triggered);
        QString flagSeen;
        // The flag is set only while the command runs, so it has to be read inside the signal. By
        // the time the export returns it has been cleared, as the checks below require.
        connect(command, &VCommand::triggered, this,
                [&] { flagSeen = command->property("security_documents_flag").toString(); });
        // The command opens the advanced dialog; whatever comes up is closed.
        TipCatcher catcher(0, 3000);
        const HRESULT hr = m_wechat(type, context ? m_window : nullptr, QStringLiteral("invite"));
        QCOMPARE(static_cast<quint32>(hr), expected);
        // A refused call must not trigger the command at all; an accepted one triggers it exactly
        // once.
        QCOMPARE(triggered.size(), expected == 0 ? 1 : 0);
        if (expected == 0) {
            QCOMPARE(flagSeen, QStringLiteral("WechatPermissionDlg"));
            QVERIFY(!command->property("security_documents_flag").isValid()
                    || command->property("security_documents_flag").toString().isEmpty());
            // value(0) returns an empty list if no record was written, so a missing record fails
            // the comparison instead of reading past the end of the list.
            QCOMPARE(testrecords::usageRecordsOf(6, 72).value(0), QStringList{QString::number(type)});
        }
        // The lambda holds references to local variables, while the command lives on with the
        // window. Without this the next trigger would write to variables that no longer exist.
        command->disconnect(this);
    }

    // Generated and mutated texts to both exports: each call returns a documented code and
    // leaves no host reference behind. The window is hidden so that no tip runs.
    void fuzzedTexts()
    {
        m_window->hide();
        VHostDocument *doc = protectedDocument(QStringLiteral("f.zel"), 0x1F, true);
        // The sets differ on purpose: kSuppressed and kActed may only come from opening,
        // kBadSaveJson only from saving. A new result code has to be added to the set of its
        // export.
        const QSet<quint32> openCodes{0u, kBadArgument, kHostMissing, kSuppressed, kHandled, kActed};
        const QSet<quint32> saveCodes{0u, kBadSaveJson, kBadArgument, kHostMissing, kHandled};
        const QStringList seeds{
            "{\"hr\": -786414, \"docguid\": \"g\", \"remoteResp\": {\"code\": 400003, \"msg\": \"userNotLogin\"}}",
            "{\"hr\": 4294180882, \"remoteResp\": {\"code\": 40310000, \"msg\": \"m\"}}",
            "{\"hr\": -1, \"remoteResp\": {\"code\": 40301701}}",
            "{\"srcFilePath\": \"/tmp/a.zel\", \"ignoreRetry\": false}",
            "{\"hr\": -2147483648, \"docguid\": null, \"remoteResp\": []}",
            "[]", "null", "0", "\"text\"", "{}"};
        // The seed is fixed and the standard defines this generator's output, so a run repeats the
        // same texts and a failure can be reproduced.
        std::mt19937 random(20261227);
        // Gives a number from 0 to n - 1. n must be greater than 0, since the remainder of a
        // division by zero is undefined.
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        // Chosen at the edges of what a JSON reader can represent: 1e400 exceeds a double,
        // 18446744073709551615 is the largest unsigned 64-bit number, -9223372036854775809 is one
        // below the smallest signed one. The texts include a lone surrogate and an embedded null
        // character.
        const QList<QString> values{"-786414", "4294180882", "1e400", "-1e400", "99999999999999999999999",
                                    "0.5", "true", "null", "\"\"", "[]", "{}", "\"\\ud800\"", "-0",
                                    "18446744073709551615", "-9223372036854775809", "\"x\\u0000y\""};
        const QList<QString> keys{"hr", "docguid", "remoteResp", "code", "msg", "srcFilePath", "ignoreRetry"};

        auto generated = [&]() -> QString {
            // Of five equally likely choices one nests deeply, one builds an object from the lists
            // above, and the other three mutate a seed.
            switch (pick(5)) {
            case 0: {
                // Deep nesting.
                const int depth = 1 + pick(3000);
                const bool arrays = pick(2);
                // For objects every brace is expanded to hold a member, so depth 2 gives
                // {"a":{"a":1}}. In the array case there is no brace to replace, and depth 2 gives
                // [[1]].
                return QString(depth, arrays ? '[' : '{').replace("{", "{\"a\":") + "1"
                       + QString(depth, arrays ? ']' : '}');
            }
            case 1: {
                QString text = "{";
                const int n = 1 + pick(5);
                for (int i = 0; i < n; ++i) {
                    if (i)
                        text += ",";
                    // Keys are drawn independently, so an object may contain the same key twice.
                    const QString &key = keys.at(pick(keys.size()));
                    QString value = values.at(pick(values.size()));
                    // About half of the "remoteResp" members become a proper object with odd
                    // values inside, which gets past the outer checks; the rest take any plain
                    // value from the list.
                    if (key == "remoteResp" && pick(2))
                        value = QStringLiteral("{\"code\": %1, \"msg\": %2}")
                                    .arg(values.at(pick(values.size())), values.at(pick(values.size())));
                    text += "\"" + key + "\": " + value;
                }
                return text + "}";
            }
            default: {
                // A mutated seed: flipped, dropped, doubled or lone-surrogate code units.
                QString text = seeds.at(pick(seeds.size()));
                const int edits = 1 + pick(6);
                // Earlier edits can remove the whole text. The loop stops then, because pick(0)
                // would divide by zero.
                for (int i = 0; i < edits && !text.isEmpty(); ++i) {
                    const int at = pick(text.size());
                    switch (pick(4)) {
                    case 0:
                        text[at] = QChar(static_cast<ushort>(random() & 0xFFFF));
                        break;
                    case 1:
                        // May ask for more characters than are left; QString::remove() stops at
                        // the end of the text.
                        text.remove(at, 1 + pick(4));
                        break;
                    case 2:
                        text.insert(at, text.mid(at, 1 + pick(8)));
                        break;
                    default:
                        // 0xD800 plus 0 to 0x7FF covers the whole surrogate range up to 0xDFFF, so
                        // halves without a partner appear.
                        text.insert(at, QChar(static_cast<ushort>(0xD800 + pick(0x800))));
                        break;
                    }
                }
                return text;
            }
            }
        };

        const long references = tlv::testing::outstandingReferences();
        for (int i = 0; i < 3000; ++i) {
            const QString text = generated();
            const quint32 opened = static_cast<quint32>(open(doc->comDocument(), text));
            QVERIFY2(openCodes.contains(opened), qPrintable(QString::number(opened, 16) + " for " + text.left(200)));
            Json::Value answer;
            // The answer comes from a second generated text, independent of the first. When it
            // does not parse, the save gets a null pointer, so the loop also exercises the
            // blocked-save path.
            const bool withAnswer = parseJson(generated(), &answer);
            const quint32 saved = static_cast<quint32>(save(doc->comDocument(), text, withAnswer ? &answer : nullptr));
            QVERIFY2(saveCodes.contains(saved), qPrintable(QString::number(saved, 16) + " for " + text.left(200)));
        }
        // Compared once after all 3000 rounds, so even a single reference kept in one round shows
        // up here.
        QCOMPARE(tlv::testing::outstandingReferences(), references);
    }

private:
    static bool parseJson(const QString &text, Json::Value *out);
};

// Reads a text into out and answers whether that worked; on false the caller must not use out. Any
// JSON value may be the root, which is how the scalar and null responses of the save table get
// through.
bool TstCorvaneExports::parseJson(const QString &text, Json::Value *out)
{
    Json::CharReaderBuilder builder;
    // The generated texts nest up to 3000 levels. Beyond 500 the reader throws instead of
    // recursing further, and the catch below turns that into false.
    builder["stackLimit"] = 500;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const std::string bytes = text.toStdString();
    std::string errors;
    try {
        return reader->parse(bytes.data(), bytes.data() + bytes.size(), out, &errors);
    } catch (...) {
        return false;
    }
}

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    // Set before the tests run, since the application name is global and the module is exercised
    // here under the name "zel".
    QCoreApplication::setApplicationName(QStringLiteral("zel"));
    TstCorvaneExports test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_corvaneexports.moc"
