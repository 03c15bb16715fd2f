// The compact permission dialog on stand-in documents: its display states and heights, the
// protection switch writing into the document and its file, the exact rollback of a failed
// save, the sign-in resumption, the document name, the copy notice and the protected copy.

#include <memory>

#include <QScopeGuard>
#include <QtTest>
#include <QtWidgets>

#include "../support/showntexts.h"
#include "core/vfileusingsetter.h"
#include "core/vxcorvaneinstance.h"
#include "core/vxcorvanesettings.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/permission/vxzelcorvanedlgv3.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "modalanswerer.h"
#include "tips/bubbleclock.h"
#include "tips/bubbledisplayrecords.h"
#include "tlvtesting.h"
#include "vdcinfoc.h"
#include "vdocformats.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrtregistry.h"
#include "vshadowborder.h"
#include "vxapplication.h"
#include "vxpluginssettings.h"
#include "vzelstyle.h"
#include "widgets/vxpermissionspecifyrightswidget.h"

namespace {

// Counts the "document information changed" notices the host sends for one document.
class InfoChangedCounter : public IVCoreNotifyFilter
{
public:
    int filterNotify(VCoreNotifyRecord *record) override
    {
        if (record && record->code == VNotifyDocumentInfoChanged)
            ++count;
        return 0;
    }
    int count = 0;
};

// The text a label shows, as assistive technology reads it: markup is rendered away.
QString shownText(QLabel *label)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

int scaled(double v)
{
    return static_cast<int>(VZELStyle::dpiScaled(v));
}

// The drawn height is the least a state has, and exactly its height when every text fits on
// its line; a row that needs more lines wraps and gets the height of its lines.
void checkHeight(const QWidget *dialog, int drawn, bool textsFit)
{
    QVERIFY2(dialog->height() >= scaled(drawn), qPrintable(QString::number(dialog->height())));
    if (textsFit)
        QCOMPARE(dialog->height(), scaled(drawn));
    for (const char *name : {"label_currentaccount", "label_owner", "label_protect_1", "label_specify1"}) {
        const QLabel *label = dialog->findChild<QLabel *>(name);
        QVERIFY2(label, name);
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        if (label->wordWrap())
            QVERIFY2(label->height() + 1 >= label->heightForWidth(label->width()), qPrintable(label->objectName()));
        else
            QVERIFY2(label->sizeHint().width() <= label->width() + 1, qPrintable(label->objectName()));
    }
}

} // namespace

class TstVxCorvaneDlgV3 : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    long m_references = 0;

    VHostCore *core() { return VHostCore::instance(); }

    // A saved word-processor document; protected by the signed-in account when asked.
    VHostDocument *document(const QString &name, bool protect, int format = vformat::ZelOpenXml)
    {
        const QString path = m_dir.filePath(name);
        VHostDocument *doc = core()->newDocument(path, format);
        if (FAILED(core()->saveAs(doc, path, protect ? core()->protectionFormatCode() : format)))
            qFatal("cannot save the test document");
        core()->setActiveDocument(doc);
        return doc;
    }

    // The operation names of the security-changed notices the module sent.
    static QStringList moduleNotices()
    {
        QStringList names;
        for (const QJsonObject &entry : tlv::testing::securityChangeLog())
            if (entry.value("operation").toString().startsWith(QLatin1String("VxCorvaneDlg")))
                names << entry.value("operation").toString();
        return names;
    }

    static int principalCount(VHostDocument *doc)
    {
        int n = 0;
        doc->comDocument()->securityDocument()->rights()->principalCount(&n);
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
    }

    void init()
    {
        core()->reset();
        tlv::testing::resetAll();
        core()->signIn("1001", "Owner", QString(), QString());
        m_references = tlv::testing::outstandingReferences();
    }

    // Rights fetches started by the dialogs end before the module goes away.
    void cleanupTestCase()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanup()
    {
        tlv::testing::resetAll();
        core()->reset();
        QCOMPARE(tlv::testing::outstandingReferences(), m_references);
    }

    // Which blocks show, the summaries and the height, by owner and list.
    void displayStates_data()
    {
        QTest::addColumn<bool>("protect");
        QTest::addColumn<bool>("owner");
        QTest::addColumn<int>("users");
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("readerRights"); // the reader's rights bits
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("textsFit");
        QTest::addColumn<bool>("groupShown");
        QTest::addColumn<bool>("personShown");
        QTest::addColumn<bool>("plusShown");
        QTest::addColumn<QString>("specifyText");
        QTest::addColumn<bool>("switchShown");
        QTest::addColumn<bool>("modifyShown"); // the manager's "Mofidy permission" link
        QTest::addColumn<bool>("applyShown");  // "apply for more permission"

        QTest::newRow("unprotected") << false << true << 1 << 0 << 0 << 314 << false << false << false << false
                                     << "add specify person" << true << false << false;
        QTest::newRow("owner only") << true << true << 1 << 0 << 0 << 340 << false << false << false << false
                                    << "add specify person" << true << false << false;
        QTest::newRow("owner, groups 2 users 1") << true << true << 1 << 2 << 0 << 340 << false << true << false << false
                                                 << "modify specify person" << true << false << false;
        QTest::newRow("owner, groups 0 users 3") << true << true << 3 << 0 << 0 << 340 << false << false << true << false
                                                 << "modify specify person" << true << false << false;
        QTest::newRow("owner, groups 1 users 2") << true << true << 2 << 1 << 0 << 340 << false << true << true << true
                                                 << "modify specify person" << true << false << false;
        QTest::newRow("reader without auth") << true << false << 2 << 0 << 0x03 << 274 << true << false << false << false
                                             << "" << false << false << true;
        QTest::newRow("reader with every basic right") << true << false << 2 << 0 << 0x1F << 274 << true << false << false
                                                       << false << "" << false << false << false;
        QTest::newRow("reader with auth") << true << false << 2 << 0 << 0x43 << 340 << true << false << true << false << ""
                                          << false << true << true;
        QTest::newRow("manager with every right") << true << false << 2 << 0 << 0x5F << 340 << true << false << true
                                                  << false << "" << false << true << false;
    }

    void displayStates()
    {
        QFETCH(bool, protect);
        QFETCH(bool, owner);
        QFETCH(int, users);
        QFETCH(int, groups);
        QFETCH(int, readerRights);
        QFETCH(int, height);
        QFETCH(bool, textsFit);
        QFETCH(bool, groupShown);
        QFETCH(bool, personShown);
        QFETCH(bool, plusShown);
        QFETCH(QString, specifyText);
        QFETCH(bool, switchShown);
        QFETCH(bool, modifyShown);
        QFETCH(bool, applyShown);

        VHostDocument *doc = document("state.docx", protect);
        IVSecurityDocument *security = doc->comDocument()->securityDocument();
        if (!owner) {
            security->rights()->setPrincipal(u"2001", 2, static_cast<unsigned int>(readerRights), nullptr);
            core()->signIn("2001", "Reader", QString(), QString());
        }
        security->setPrincipalCounts(users, groups);

        VxZelCorvaneDlgV3 dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        checkHeight(&dialog, height, textsFit);
        auto *groupSummary = dialog.findChild<VxPermissionSpecifyRightsWidget *>("specify_group_widget");
        auto *personSummary = dialog.findChild<VxPermissionSpecifyRightsWidget *>("specify_person_widget");
        QCOMPARE(groupSummary->isVisible(), groupShown);
        QCOMPARE(personSummary->isVisible(), personShown);
        QCOMPARE(dialog.findChild<QLabel *>("label_specify2")->isVisible(), plusShown);
        auto *specify = dialog.findChild<QPushButton *>("pushButton_specify");
        QCOMPARE(specify->isVisible(), !specifyText.isEmpty());
        QCOMPARE(specify->text(), specifyText);
        QCOMPARE(dialog.findChild<QPushButton *>("pushButton_protect")->isVisible(), switchShown);
        QCOMPARE(dialog.findChild<QWidget *>("specfiy_widget")->isVisible(), height != 274);
        QCOMPARE(dialog.findChild<QWidget *>("modify_permission_label")->isVisible(), modifyShown);
        QCOMPARE(dialog.findChild<QPushButton *>("pushButton_apply4more")->isVisible(), applyShown);
        if (protect && owner && users <= 1 && groups <= 0)
            QVERIFY(dialog.findChild<QLabel *>("label_owner")->text().contains("Only"));
    }

    // The creator's note and a reader's rights line each read as one sentence, with the
    // spaces between its words and the account name or the rights it holds.
    void protectLineReadsAsASentence_data()
    {
        QTest::addColumn<QString>("creator"); // signed-in creator's id
        QTest::addColumn<int>("rights");      // 0: the creator's own dialog, else a reader's rights
        QTest::addColumn<QString>("shown");
        QTest::newRow("creator with login type")
            << "1005" << 0
            << "If you have many accounts, please remember the current protected account Petra Novak(QQ), "
               "documents cannot be opened by other accounts";
        QTest::newRow("creator without login type")
            << "1001" << 0
            << "If you have many accounts, please remember the current protected account, documents cannot be "
               "opened by other accounts";
        QTest::newRow("reader") << "1001" << 0x01 << "My account have read permission";
        QTest::newRow("reader who may edit") << "1001" << 0x03 << QString::fromUtf8("My account have read、edit permission");
    }

    void protectLineReadsAsASentence()
    {
        QFETCH(QString, creator);
        QFETCH(int, rights);
        QFETCH(QString, shown);
        // The signed-in creator's name and login type as the cloud client recorded them.
        VxPluginsSettings login;
        const auto cloud = vrt::registry::userSettings(QStringLiteral("Lumivard"), QStringLiteral("zelcloud"));
        QVERIFY(cloud);
        const auto restore = qScopeGuard([&] {
            login.remove(QStringLiteral("officespace/loginwin/new"));
            cloud->remove(QStringLiteral("usercenter/1005"));
        });
        login.setValue(QStringLiteral("officespace/loginwin/new/last_login_userid"), QStringLiteral("1005"));
        login.setValue(QStringLiteral("officespace/loginwin/new/last_login_user_name"), QStringLiteral("Petra Novak"));
        cloud->setValue(QStringLiteral("usercenter/1005/loginMode"), QStringLiteral("qq:556677"));
        core()->signIn(creator, QStringLiteral("Owner"), QString(), QString());

        // A file of its own per row: the host does not let one account save over another's
        // protected file.
        VHostDocument *doc = document(QStringLiteral("sentence-%1-%2.docx").arg(creator).arg(rights), true);
        if (rights) {
            doc->comDocument()->securityDocument()->rights()->setPrincipal(u"2001", 2, rights, nullptr);
            core()->signIn("2001", "Reader", QString(), QString());
        }
        VxZelCorvaneDlgV3 dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(shownText(dialog.findChild<QLabel *>("label_protect_1")), shown);
    }

    // Only a click on the switch itself counts as the dialog's switch click; the same action
    // run from elsewhere (a resumed sign-in, a page) posts none.
    void switchClickCountedOnlyFromTheButton_data()
    {
        QTest::addColumn<bool>("viaButton");
        QTest::newRow("button") << true;
        QTest::newRow("slot") << false;
    }

    void switchClickCountedOnlyFromTheButton()
    {
        QFETCH(bool, viaButton);
        VHostDocument *doc = document("count.docx", false);
        VxZelCorvaneDlgV3 dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        VDcInfoC::instance()->clear();
        if (viaButton)
            QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_protect"), Qt::LeftButton);
        else
            dialog.onProtectedBtn();
        QVERIFY(doc->isProtected());
        QStringList actions;
        for (const VDcInfoC::Event &event : VDcInfoC::instance()->events()) {
            if (event.name.endsWith(QLatin1String("securitydialog_click")))
                actions << event.params.value("action");
        }
        QCOMPARE(actions, viaButton ? QStringList{"0"} : QStringList());
    }

    // Chosen persons the host refuses stop the protect: nothing is saved, the document keeps
    // its state and its file.
    void refusedPersonStopsTheProtect()
    {
        VHostDocument *doc = document("persons.docx", false);
        VxZelCorvaneDlgV3 dialog;
        const QVariantMap result{
            {QStringLiteral("companyId"), 0},
            {QStringLiteral("docRights"),
             QStringLiteral("{\"docrights\":[{\"principalid\":\"2002\",\"principaltype\":2,\"operationids\":[3]},"
                            "{\"principalid\":\"3001\",\"principaltype\":3,\"operationids\":[3]}]}")}};
        tlv::testing::failCall(QStringLiteral("addPrincipal"), 2, E_FAIL);
        dialog.applyAccountEncryptCore(result);
        QVERIFY(!doc->isProtected());
        QVERIFY(doc->data().principals.isEmpty());
        QVERIFY(tlv::testing::saveLog().size() == 1);
    }

    // The switch protects the document where it is: guid and creator are in the saved file, and
    // a fresh open reads them back with the creator's full control.
    void protectWritesTheFile()
    {
        VHostDocument *doc = document("plain.docx", false);
        const QString path = doc->filePath();
        InfoChangedCounter counter;
        doc->comDocument()->registerNotifyFilter(&counter);
        {
            VxZelCorvaneDlgV3 dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_protect"), Qt::LeftButton);
            QVERIFY(doc->isProtected());
            checkHeight(&dialog, 340, false);
            QVERIFY(counter.count > 0);
        }
        // The module's own notice, once, besides whatever the host's save announces.
        QCOMPARE(moduleNotices(), QStringList{"VxCorvaneDlgV3::applyAccountEncryptCore"});
        doc->comDocument()->unregisterNotifyFilter(&counter);
        core()->closeDocument(doc);

        VHostDocument *reopened = core()->openDocument(path);
        QVERIFY(reopened);
        QVERIFY(reopened->isProtected());
        QVERIFY(!reopened->docGuid().isEmpty());
        QCOMPARE(reopened->data().creatorId, 1001);
        // Saved over its own file: no owner entry (only the in-place saves add one), none from
        // the host either; the creator holds full control.
        QVERIFY(!reopened->data().owner.has_value());
        QVERIFY(reopened->data().principals.isEmpty());
        QCOMPARE(reopened->currentRights(), vformat::FullControlRights);
    }

    // A failed protecting save leaves list, modified flag and company value as they were and
    // tells nobody. The protect changes all three before the host fails: the page's rights
    // and company go into the document, and a document without a file gets its owner entry.
    // Page texts the writer refuses end the protect the same way, before any save.
    void failedSaveRollsBack_data()
    {
        QTest::addColumn<QVariant>("docRights");
        QTest::addColumn<QVariant>("docEditRights");
        QTest::addColumn<bool>("saveFails");
        const QVariant named(R"({"docrights":[{"principalid":"2001","principaltype":2,"operationids":[3]}]})");
        QTest::newRow("save fails") << named << QVariant() << true;
        QTest::newRow("list not JSON") << QVariant("{docrights") << QVariant() << false;
        QTest::newRow("list not JSON, edit rights not JSON") << QVariant("{docrights") << QVariant("{docguid") << false;
        QTest::newRow("list not JSON, edit rights without guid")
            << QVariant("{docrights") << QVariant(R"({"docrights":[]})") << false;
        QTest::newRow("list of another type") << QVariant(QVariantMap{{"docrights", 1}}) << QVariant() << false;
    }

    void failedSaveRollsBack()
    {
        QFETCH(QVariant, docRights);
        QFETCH(QVariant, docEditRights);
        QFETCH(bool, saveFails);
        core()->setActiveDocument(core()->newDocument(QString(), vformat::ZelOpenXml));
        IVDocument *d = activeDocument();
        QVERIFY(d);
        IVSecurityDocument *security = d->securityDocument();
        IVDocSecurityInfo *info = nullptr;
        QVERIFY(SUCCEEDED(queryInterface(security, &info)));
        info->setCompanyValue(4711);
        d->setModified(0);
        int principalsBefore = -1;
        security->rights()->principalCount(&principalsBefore);
        QCOMPARE(principalsBefore, 0);
        const int savesBefore = tlv::testing::saveLog().size();

        const QVariantMap result{{"companyId", qint64(5001)}, {"docRights", docRights}, {"docEditRights", docEditRights}};
        VxZelCorvaneDlgV3 dialog;
        // The host refuses when it writes the file, after the module has changed the document.
        if (saveFails)
            tlv::testing::forceNextResult("write", E_FAIL);
        dialog.applyAccountEncryptCore(result);

        int principalsAfter = -1;
        security->rights()->principalCount(&principalsAfter);
        QCOMPARE(principalsAfter, 0);
        QCOMPARE(d->isModified(), 0);
        QCOMPARE(info->fileId(), 4711);
        info->Release();
        QVERIFY(moduleNotices().isEmpty());
        const QList<QJsonObject> log = tlv::testing::saveLog();
        QCOMPARE(log.size(), savesBefore + (saveFails ? 1 : 0));
        if (saveFails)
            QVERIFY(log.last().value("hr").toDouble() < 0);
        QVERIFY(!d->securityDocument()->protectionCount());
    }

    // The page's list replaces the document's, an emptied one too: the owner stays alone and
    // the edit-rights text is not read. Only an answer that is no list leaves the document as
    // it was (or falls back to the edit-rights text).
    void pageListReplacesTheDocumentList_data()
    {
        const QString editRights = R"({"docguid":"g1","docrights":[{"principalid":"2009","principaltype":2,"operationids":[3]}]})";
        QTest::addColumn<QString>("docRights");
        QTest::addColumn<QString>("docEditRights");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("everyone removed") << R"({"docrights":[]})" << editRights << QStringList();
        QTest::newRow("no usable entry") << R"({"docrights":[{"principalid":""}]})" << editRights << QStringList();
        QTest::newRow("one named") << R"({"docrights":[{"principalid":"2003","principaltype":2,"operationids":[3]}]})"
                                   << editRights << QStringList{"2003"};
        QTest::newRow("not JSON, edit rights read") << "{docrights" << editRights << QStringList{"2009"};
        QTest::newRow("not JSON, nothing else") << "{docrights" << QString() << QStringList{"2001", "2002"};
        QTest::newRow("no array") << R"({"docrights":"2003"})" << QString() << QStringList{"2001", "2002"};
        QTest::newRow("entries not objects, one an array")
            << R"({"docrights":[1,"2005",null,[{"principalid":"2006","principaltype":2,"operationids":[3]}],)"
               R"({"principalid":"2003","principaltype":2,"operationids":[3]}]})"
            << editRights << QStringList{"2003"};
        QTest::newRow("not JSON, edit rights with odd entries")
            << "{docrights"
            << R"({"docguid":"g1","docrights":[[{"principalid":"2006"}],"2005",)"
               R"({"principalid":"2009","principaltype":2,"operationids":[3]}]})"
            << QStringList{"2009"};
    }

    void pageListReplacesTheDocumentList()
    {
        QFETCH(QString, docRights);
        QFETCH(QString, docEditRights);
        QFETCH(QStringList, expected);
        VHostDocument *doc = document("named.docx", true);
        IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
        IVPrincipalList *list = nullptr;
        QVERIFY(SUCCEEDED(rights->principalList(&list)) && list);
        for (const QString &id : {QStringLiteral("2001"), QStringLiteral("2002")})
            QVERIFY(SUCCEEDED(list->addPrincipal(reinterpret_cast<const OLECHAR *>(id.utf16()), 2, 1, 0)));
        const QString owner = QStringLiteral("1001");
        QVERIFY(SUCCEEDED(list->setOwner(reinterpret_cast<const OLECHAR *>(owner.utf16()), 2, 0xDF, 0)));
        list->setModified(1);
        list->setState(1);
        QVERIFY(SUCCEEDED(rights->setPrincipalList(list)));
        list->Release();

        VxZelCorvaneDlgV3 dialog;
        dialog.applyRightsFromResult(
            {{"companyId", qint64(0)}, {"docRights", docRights}, {"docEditRights", docEditRights}});
        QStringList named;
        for (const VPrincipalPtr &principal : doc->data().principals)
            if (principal->id != owner)
                named << principal->id;
        named.sort();
        QCOMPARE(named, expected);
        QVERIFY(doc->data().owner.has_value());
        QCOMPARE(doc->data().owner->id, owner);
    }

    // A successful protect keeps the protection bubble away until tomorrow; a failed one
    // leaves it due.
    void protectPostponesTheBubble_data()
    {
        QTest::addColumn<bool>("saveFails");
        QTest::newRow("protected") << false;
        QTest::newRow("save failed") << true;
    }

    void protectPostponesTheBubble()
    {
        QFETCH(bool, saveFails);
        // Days ahead of any postponement earlier protects made with the system clock.
        const QDateTime start = QDateTime::currentDateTime().addDays(saveFails ? 20 : 5);
        auto now = std::make_shared<QDateTime>(start);
        setBubbleClock([now] { return *now; });
        const auto restore = qScopeGuard([] { setBubbleClock({}); });
        ensureDocProtectionBubbleRecord();
        *now = start.addSecs(3600);
        VHostDocument *doc = document("bubble.docx", false);
        QVERIFY(shouldShowDocProtectionBubble());
        if (saveFails)
            tlv::testing::forceNextResult("save", E_FAIL);
        {
            VxZelCorvaneDlgV3 dialog;
            dialog.applyAccountEncryptCore(QVariantMap());
        }
        QCOMPARE(doc->isProtected(), !saveFails);
        QCOMPARE(shouldShowDocProtectionBubble(), saveFails);
        *now = start.addDays(1).addSecs(3601);
        QVERIFY(shouldShowDocProtectionBubble());
    }

    // The advanced page's company value goes with the protect; a failed protect leaves the
    // document's own value.
    void advancedProtectCompanyValue_data()
    {
        QTest::addColumn<bool>("saveFails");
        QTest::newRow("protected") << false;
        QTest::newRow("save failed") << true;
    }

    void advancedProtectCompanyValue()
    {
        QFETCH(bool, saveFails);
        VHostDocument *doc = document("company.docx", false);
        doc->data().fileId = 4242;
        if (saveFails)
            tlv::testing::forceNextResult("save", E_FAIL);
        {
            VxZelCorvaneDlgV3 dialog;
            dialog.onApplyAccountEncryptBtnClicked(true, 7777);
        }
        QCOMPARE(doc->isProtected(), !saveFails);
        QCOMPARE(doc->data().fileId, saveFails ? qint64(4242) : qint64(7777));
    }

    // The protected-file count is brought up to date before the hook saves the document.
    void hookSeesTheRecountedFiles()
    {
        struct CountingDialog : VxZelCorvaneDlgV3
        {
            HRESULT prepareEncryptCopy(bool onlyAdd) override
            {
                VFileUsingSetter *setter = VxCorvaneInstance::instance()->fileUsingSetter();
                seen = setter->readCounts().value(setter->entryName(), -1);
                return VxZelCorvaneDlgV3::prepareEncryptCopy(onlyAdd);
            }
            int seen = -2;
        };
        document("counted-1.docx", true);
        document("counted-2.docx", true);
        document("counted-3.docx", false);
        VFileUsingSetter *setter = VxCorvaneInstance::instance()->fileUsingSetter();
        QVERIFY(setter);
        setter->setFileCount(9);
        CountingDialog dialog;
        dialog.applyAccountEncryptCore(QVariantMap());
        QCOMPARE(dialog.seen, 2);
    }

    // Signed out, the switch asks for a sign-in; the sign-in runs the protect once.
    void signInResumesTheSwitchOnce()
    {
        VHostDocument *doc = document("later.docx", false);
        core()->signOut();
        VxZelCorvaneDlgV3 dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_protect"), Qt::LeftButton);
        QWidget *prompt = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->inherits("VxSignInDialog") && w->isVisible())
                prompt = w;
        }
        QVERIFY(prompt);
        prompt->close();
        QVERIFY(!doc->isProtected());
        const int savesBefore = tlv::testing::saveLog().size();

        core()->signIn("1001", "Owner", QString(), QString());
        QTRY_VERIFY(doc->isProtected());
        auto protectSaves = [savesBefore] {
            int count = 0;
            const QList<QJsonObject> log = tlv::testing::saveLog();
            for (int i = savesBefore; i < log.size(); ++i)
                count += log.at(i).value("format").toInt() == vformat::ZelProtected ? 1 : 0;
            return count;
        };
        // Whatever the sign-in still has queued runs now: a second protect would show here.
        QVERIFY(!QTest::qWaitFor([&] { return protectSaves() > 1; }, 200));
        QCOMPARE(protectSaves(), 1);
    }

    void documentName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("twoLines");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("short") << "short.docx" << false << false;
        QTest::newRow("long") << QString("a very long document name that needs a second line because it keeps "
                                         "going and going well past the label.docx")
                              << true << false;
        QTest::newRow("hebrew") << QString::fromUtf8("מסמך.docx") << false << true;
        QTest::newRow("arabic") << QString::fromUtf8("تقرير.docx") << false << true;
        // Shown as written, never read as markup.
        QTest::newRow("markup") << QString("<b>bold <img src=x>.docx") << false << false;
    }

    void documentName()
    {
        QFETCH(QString, name);
        QFETCH(bool, twoLines);
        QFETCH(bool, rightToLeft);
        if (name.contains(QLatin1Char('<'))) {
            // The host saves no such file name; the document keeps it until its first save.
            core()->setActiveDocument(core()->newDocument(m_dir.filePath(name), vformat::ZelOpenXml));
        } else {
            document(name, false);
        }
        VxZelCorvaneDlgV3 dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *label = dialog.findChild<QLabel *>("label_documentname");
        const QString text = label->text();
        QCOMPARE(text.contains('\n'), twoLines);
        QCOMPARE(text.startsWith(QChar(0x200E)), rightToLeft);
        QVERIFY(label->width() <= scaled(428));
        if (!twoLines) {
            QCOMPARE(text.mid(rightToLeft ? 1 : 0), name);
            QCOMPARE(shownText(label).mid(rightToLeft ? 1 : 0), name);
        }
    }

    // The drop shadow's corners follow the display scale.
    void shadowRadiusIsScaled()
    {
        document("shadow.docx", false);
        VxZelCorvaneDlgV3 dialog;
        auto *shadow = dialog.findChild<VShadowBorder *>();
        QVERIFY(shadow);
        QCOMPARE(shadow->radius(), scaled(4));
        QVERIFY(shadow->radius() > 0);
    }

    // The account name from the host is shown as written.
    void accountNameIsNoMarkup()
    {
        const QString name = QStringLiteral("<b>Ev</b><img src=\"file:///etc/hostname\">") + QString(40, QLatin1Char('v'));
        core()->signIn("1001", name, QString(), QString());
        document("account.docx", false);
        VxZelCorvaneDlgV3 dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The long name gives way to the title row: it is elided, and the whole of it is the
        // tool tip. Either way the markup is what is shown, never rendered.
        QLabel *label = dialog.findChild<QLabel *>("loginUserName");
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        const QString shown = shownText(label);
        QVERIFY2(shown.endsWith(QChar(0x2026)) && name.startsWith(shown.chopped(1)), qPrintable(shown));
        QCOMPARE(shownToolTip(label->toolTip()), name);
    }

    // The account line shows the account record's picture (here the one the host keeps for the
    // account), cut round; signed out, the signed-out picture.
    void accountLineShowsThePicture()
    {
        const QString root = core()->rootPath();
        QVERIFY(!root.isEmpty());
        QVERIFY(QDir().mkpath(root + QStringLiteral("/avatars")));
        const QString file = root + QStringLiteral("/avatars/1001.png");
        QImage red(64, 64, QImage::Format_ARGB32);
        red.fill(QColor(220, 20, 20));
        QVERIFY(red.save(file));
        const auto remove = qScopeGuard([file] { QFile::remove(file); });
        core()->signIn("1001", "Owner", QString(), QString());
        document("picture.docx", false);
        const auto centre = [](const QImage &image) { return image.pixelColor(image.width() / 2, image.height() / 2); };
        {
            VxZelCorvaneDlgV3 dialog;
            const QImage shown = dialog.findChild<QLabel *>("loginUserPic")->pixmap(Qt::ReturnByValue).toImage();
            QVERIFY(!shown.isNull());
            QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);
            QVERIFY2(centre(shown).red() > 180 && centre(shown).green() < 80, qPrintable(centre(shown).name()));
        }
        core()->signOut();
        VxZelCorvaneDlgV3 dialog;
        const QImage shown = dialog.findChild<QLabel *>("loginUserPic")->pixmap(Qt::ReturnByValue).toImage();
        QVERIFY(!shown.isNull());
        QVERIFY(!(centre(shown).red() > 180 && centre(shown).green() < 80));
    }

    // Each notice once per account; the two keys are independent.
    void copyNoticeOncePerKey()
    {
        for (const char *key : {"oldAccountEncryptGenerateCopyUserList1", "oldAccountEncryptGenerateCopyUserList2"})
            VxCorvaneSettings().remove(QLatin1String(key));
        document("notice.docx", false);
        VxZelCorvaneDlgV3 dialog;
        ModalAnswerer answerer;
        answerer.setTimeout(3000);

        answerer.pressText("i know");
        dialog.showCopyForProtectionNotice(false);
        QVERIFY2(answerer.answered(), qPrintable(answerer.error()));

        ModalAnswerer none;
        none.setTimeout(300);
        none.pressText("i know");
        dialog.showCopyForProtectionNotice(false);
        QTRY_VERIFY(!none.error().isEmpty());
        QVERIFY(!none.answered());

        ModalAnswerer other;
        other.setTimeout(3000);
        other.pressText("i know");
        dialog.showCopyForProtectionNotice(true);
        QVERIFY2(other.answered(), qPrintable(other.error()));

        VxCorvaneSettings settings;
        QCOMPARE(settings.value("oldAccountEncryptGenerateCopyUserList2").toString(), QString(",1001,"));
        QCOMPARE(settings.value("oldAccountEncryptGenerateCopyUserList1").toString(), QString(",1001,"));
    }

    // A plain-text document is protected as a copy next to it; an existing copy is kept and the
    // document itself is protected in place.
    void unprotectableFormatIsCopied()
    {
        VxCorvaneSettings().remove("oldAccountEncryptGenerateCopyUserList2");
        VHostDocument *doc = document("minutes.final.txt", false, vformat::ZelPlainText);
        const QString copy = m_dir.filePath("minutes.docx");
        QFile::remove(copy);
        {
            VxZelCorvaneDlgV3 dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            ModalAnswerer notice;
            notice.pressText("i know");
            QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_protect"), Qt::LeftButton);
            QVERIFY2(notice.answered(), qPrintable(notice.error()));
        }
        QVERIFY(QFile::exists(copy));
        // The copy is written by the save routine, with every field of its record.
        QJsonObject copySave;
        for (const QJsonObject &entry : tlv::testing::saveLog())
            if (QFileInfo(entry.value("path").toString()) == QFileInfo(copy))
                copySave = entry;
        QCOMPARE(copySave.value("record").toString(), QString("ZelSaveParams"));
        for (int field : {3, 5, 6, 7, 14})
            QCOMPARE(tlv::testing::saveField(copySave, field), qint64(1));
        QCOMPARE(tlv::testing::saveField(copySave, 2), qint64(vformat::ZelProtected));
        QCOMPARE(tlv::testing::saveField(copySave, 10), qint64(0));
        VHostDocument *copied = core()->openDocument(copy);
        QVERIFY(copied && copied->isProtected());
        core()->closeDocument(copied);
        core()->closeDocument(doc);

        // The copy exists now: the second document is protected where it is.
        VHostDocument *second = document("minutes.second.txt", false, vformat::ZelPlainText);
        QFile existing(copy);
        QVERIFY(existing.open(QIODevice::ReadOnly));
        const QByteArray before = existing.readAll();
        existing.close();
        {
            VxZelCorvaneDlgV3 dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_protect"), Qt::LeftButton);
        }
        QVERIFY(second->isProtected());
        QCOMPARE(second->filePath(), m_dir.filePath("minutes.second.txt"));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), before);
    }

    // Unprotect refused or failed: the document stays protected on disk and in memory, and
    // nobody is told it changed. The module's own refusals (an account that did not create the
    // document: a personal one without full control, or a company account even with full
    // control, which the host's wall would let through) show its message and try no save.
    void unprotectRefusals_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("confirmation refused") << "cancel";
        QTest::newRow("save before unprotecting fails") << "save fails";
        QTest::newRow("not the creator") << "not creator";
        QTest::newRow("company account with full control, not the creator") << "company";
    }

    void unprotectRefusals()
    {
        QFETCH(QString, refusal);
        VHostDocument *doc = document("kept.docx", true);
        const QString path = doc->filePath();
        const bool moduleRefuses = refusal == "not creator" || refusal == "company";
        if (refusal == "not creator") {
            doc->comDocument()->securityDocument()->rights()->setPrincipal(u"2001", 2, 0x43, nullptr);
            core()->signIn("2001", "Other", QString(), QString());
        } else if (refusal == "company") {
            doc->comDocument()->securityDocument()->rights()->setPrincipal(u"2001", 2, 0xDF, nullptr);
            core()->signIn("2001", "Other", QString(), QStringLiteral("5001"));
            QCOMPARE(doc->currentRights(), 0xDFu);
        }
        const int savesBefore = tlv::testing::saveLog().size();
        {
            VxZelCorvaneDlgV3 dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            ModalAnswerer confirm;
            confirm.pressText(refusal == "cancel" ? "Cancel" : "Ok");
            ModalAnswerer writerOnly;
            QStringList shown;
            if (moduleRefuses) {
                // After the confirmation, the message box that only the writer may unprotect.
                confirm.run([&writerOnly, &shown](QWidget *dialog) {
                    writerOnly.setDialogName(QStringLiteral("NativeMsgBox"));
                    writerOnly.run([&shown](QWidget *box) {
                        for (QLabel *label : box->findChildren<QLabel *>())
                            shown << label->text();
                        ModalAnswerer::pressNow(QStringLiteral("OK"));
                    });
                    QMetaObject::invokeMethod(dialog, [dialog] {
                        for (QPushButton *b : dialog->findChildren<QPushButton *>())
                            if (b->text() == QLatin1String("Ok"))
                                b->click();
                    }, Qt::QueuedConnection);
                });
            }
            if (refusal == "save fails")
                tlv::testing::forceNextResult("save", E_FAIL);
            dialog.onApplyAccountDecryptClicked();
            QVERIFY2(confirm.answered(), qPrintable(confirm.error()));
            if (moduleRefuses) {
                QVERIFY2(writerOnly.answered(), qPrintable(writerOnly.error()));
                QVERIFY2(shown.contains(QStringLiteral("You are not the writer of the document and cannot decrypt it.")),
                         qPrintable(shown.join('|')));
            }
        }
        QVERIFY(doc->isProtected());
        QVERIFY(!moduleNotices().contains("VxCorvaneDlgV3::onApplyAccountDecryptClicked"));
        int written = 0;
        const QList<QJsonObject> log = tlv::testing::saveLog();
        for (int i = savesBefore; i < log.size(); ++i)
            written += log.at(i).value("hr").toDouble() >= 0 ? 1 : 0;
        QCOMPARE(written, 0);
        // The module refused before the host was asked to save anything.
        if (moduleRefuses)
            QCOMPARE(log.size(), savesBefore);
        core()->closeDocument(doc);
        core()->signIn("1001", "Owner", QString(), QString());
        VHostDocument *reopened = core()->openDocument(path);
        QVERIFY(reopened && reopened->isProtected());
    }

    // With the host's security flag set the switch only explains: nothing is written, saved
    // or announced.
    void securityFlagRefusesTheProtect()
    {
        VHostDocument *doc = document("flagged.docx", false);
        doc->data().securityFlag = 1;
        const int savesBefore = tlv::testing::saveLog().size();
        {
            VxZelCorvaneDlgV3 dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            ModalAnswerer tip;
            tip.setDialogName(QStringLiteral("OpenProtectionFailedTip"));
            tip.closeWindow();
            QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_protect"), Qt::LeftButton);
            QVERIFY2(tip.answered(), qPrintable(tip.error()));
        }
        QVERIFY(!doc->isProtected());
        QCOMPARE(tlv::testing::saveLog().size(), savesBefore);
        QCOMPARE(principalCount(doc), 0);
        QVERIFY(moduleNotices().isEmpty());
    }

    // Only-add-permission mode asks nothing: a document that is no security document loses
    // its rights, the counts become one user and no group, and the dialog closes.
    void onlyAddModeUnprotectAsksNothing()
    {
        VHostDocument *doc = document("only-add.docx", false);
        IVSecurityDocument *security = doc->comDocument()->securityDocument();
        security->rights()->setPrincipal(u"2001", 2, 0x03, nullptr);
        security->setPrincipalCounts(3, 2);
        VxCorvaneInstance::instance()->setProperty("VxCorvaneInstance_OnlyAddPermission", true);
        const auto restore = qScopeGuard(
            [] { VxCorvaneInstance::instance()->setProperty("VxCorvaneInstance_OnlyAddPermission", false); });
        VxZelCorvaneDlgV3 dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy exported(&dialog, &VxCorvaneDlgV3::fileExport);
        ModalAnswerer none;
        none.setTimeout(300);
        none.pressText("Ok");
        dialog.onApplyAccountDecryptClicked();
        QTRY_VERIFY(!none.error().isEmpty());
        QVERIFY(!none.answered());
        QCOMPARE(exported.count(), 0);
        QCOMPARE(principalCount(doc), 0);
        int users = 0;
        int groups = 0;
        QVERIFY(documentPrincipalCounts(&users, &groups));
        QCOMPARE(users, 1);
        QCOMPARE(groups, 0);
        QTRY_VERIFY(!dialog.isVisible());
    }

    // Unprotect by the owner after the confirmation: the saved file is open again.
    void unprotectOpensTheFile()
    {
        VHostDocument *doc = document("open.docx", true);
        const QString path = doc->filePath();
        // A document with an evidence record: the decrypt clears the evidence flag.
        doc->data().evidence = VEvidence{QStringLiteral("ev-1"), QStringLiteral("2026-05-04T09:30:00Z")};
        doc->comDocument()->securityDocument()->setEvidenceFlag(1);
        {
            VxZelCorvaneDlgV3 dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            ModalAnswerer confirm;
            confirm.pressText("Ok");
            QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_protect"), Qt::LeftButton);
            QVERIFY2(confirm.answered(), qPrintable(confirm.error()));
            checkHeight(&dialog, 314, false);
        }
        QVERIFY(!doc->isProtected());
        QCOMPARE(doc->evidenceFlag(), 0);
        core()->closeDocument(doc);
        VHostDocument *reopened = core()->openDocument(path);
        QVERIFY(reopened);
        QVERIFY(!reopened->isProtected());
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstVxCorvaneDlgV3 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vxcorvanedlgv3.moc"
