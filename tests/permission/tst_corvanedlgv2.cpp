// The second-generation permission dialog on stand-in documents: its widget tree and the
// scaling of its form, the single-page titles, which account page an encrypted document
// gets, the one-time copy notice, protect and unprotect through the application hooks with
// the saved files checked, and the rollback of a failed protect.

#include <QScopeGuard>
#include <QtTest>
#include <QtWidgets>

#include "core/vxcorvaneinstance.h"
#include "deploymentfile.h"
#include "vrtshell.h"
#include "core/vxcorvanesettings.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/permission/hideencryptbuttonscope.h"
#include "dialogs/permission/vxcorvanedlgv2.h"
#include "dialogs/permission/vxpdfcorvanedlgv2.h"
#include "dialogs/permission/vxvokcorvanedlgv2.h"
#include "dialogs/permission/vxzelcorvanedlgv2.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "ivsecuritydocument.h"
#include "modalanswerer.h"
#include "textfit.h"
#include "tlvtesting.h"
#include "vdocformats.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrtrecords.h"
#include "vxapplication.h"
#include "vzelstyle.h"
#include "widgets/vtabwidgetwithbar.h"
#include "widgets/vxcorvanetitlewidgetv2.h"

namespace {

int scaled(double v)
{
    return static_cast<int>(VZELStyle::dpiScaled(v));
}

template<class T>
T *child(QObject *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("missing %s", name);
    return found;
}

// The caller's fields of the usage records sent since record `from`, each as "a,b,...".
QStringList usageSince(int from)
{
    const QList<QJsonObject> records = vrt::records::read(QStringLiteral("pelmstat"));
    QStringList sent;
    for (int i = from; i < records.size(); ++i) {
        if (records.at(i).value(QStringLiteral("key")).toString() == QLatin1String("D1S1E2"))
            sent << records.at(i).value(QStringLiteral("fields")).toString().split(QStringLiteral("#@+#")).mid(4).join(',');
    }
    return sent;
}

int usageCount()
{
    return vrt::records::read(QStringLiteral("pelmstat")).size();
}

QString titleOf(QDialog *dialog)
{
    auto *label = dialog->findChild<QLabel *>("titleLabel");
    return label ? label->text() : QString();
}

} // namespace

class TstCorvaneDlgV2 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    VHostCore *core() { return VHostCore::instance(); }

    VHostDocument *document(const QString &name, bool protect, int format = vformat::ZelOpenXml)
    {
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        VHostDocument *doc = core()->newDocument(path, format);
        if (FAILED(core()->saveAs(doc, path, protect ? core()->protectionFormatCode() : format)))
            qFatal("cannot save the test document");
        core()->setActiveDocument(doc);
        return doc;
    }

    static void setOnlyAdd(bool on)
    {
        VxCorvaneInstance::instance()->setProperty("VxCorvaneInstance_OnlyAddPermission", on);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
        VxCorvaneSettings().remove(QStringLiteral("isShowEvidenceTip"));
        // The evidence service deployed on plain http, as the stand-in services run.
        QVERIFY(writeDeploymentFile("[web]\nevidence=http://127.0.0.1:9/\n"));
    }

    void init()
    {
        core()->reset();
        tlv::testing::resetAll();
        core()->signIn("1001", "Owner", QString(), QString());
        setOnlyAdd(false);
        VxCorvaneInstance::instance()->setSecurityCenterEntry(-1);
    }

    void cleanup()
    {
        setOnlyAdd(false);
        tlv::testing::resetAll();
        core()->reset();
    }

    void cleanupTestCase()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The form's tree: classes, parents and the pages of the containers in their order.
    void objectTree()
    {
        document("tree.docx", false);
        VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex::Account, QString());
        QCOMPARE(dialog.objectName(), QStringLiteral("DlgDocSecurityV2"));
        auto *tabs = child<VTabWidgetWithBar>(&dialog, "tabWidget");
        QVERIFY(tabs);
        QCOMPARE(tabs->parentWidget(), &dialog);
        const QStringList tabPages{"AccountEncrypt", "PasswordEncrypt", "DocAuthenticate", "HardwareEncrypty"};
        QCOMPARE(tabs->count(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(tabs->widget(i)->objectName(), tabPages.at(i));
        QCOMPARE(QCoreApplication::translate("DlgDocSecurityV2", "Docment Authenticate"), tabs->tabText(2));
        QVERIFY(tabs->tabBar()->isHidden());

        auto pagesOf = [&](const char *name) {
            QStringList names;
            auto *stack = child<QStackedWidget>(&dialog, name);
            for (int i = 0; stack && i < stack->count(); ++i)
                names << stack->widget(i)->objectName();
            return names;
        };
        QCOMPARE(pagesOf("accountEncryptPageContent"),
                 QStringList({"accountencryptPage", "AccountForbiddenForNotAutherPage", "AccountForbiddenForShareDocPage",
                              "logoutPage", "AccountForbiddenForHardwarePage"}));
        QCOMPARE(pagesOf("passwordEncryptContent"), QStringList({"passwordEncryptionPage", "pwdForbiddenForHardwarePage"}));
        QCOMPARE(pagesOf("stackedWidget"), QStringList({"unAuthorizedPage", "authorizedPage"}));
        QCOMPARE(pagesOf("cryptCenterSwitchContent"), QStringList({"encryptCenterPage"}));

        const QList<QPair<const char *, const char *>> classes{
            {"titleWidget", "VxCorvaneTitleWidgetV2"},           {"leftListWidget", "QListWidget"},
            {"enterSafeCenterLnk", "UserLineLinkLabel"},          {"authenticateDNA", "UserLineLinkLabel"},
            {"lineEditOpenFilePassword", "VxPwdLineEditReveal"},  {"lineEditPasswordHint", "VxCustomBorderLineEdit"},
            {"hardware_security_widget", "VxHardwareEncryptionWidgetV2"}, {"unAuthenticateTpye", "QLabel"},
            {"lable_documentcreator", "QLabel"},                  {"labelOpenPermisstion", "QLabel"}};
        for (const auto &entry : classes) {
            QWidget *w = child<QWidget>(&dialog, entry.first);
            QVERIFY2(w, entry.first);
            QCOMPARE(QString(w->metaObject()->className()), QString(entry.second));
        }
        // Widgets sit on their page: the document card is on the account page's card stack.
        QCOMPARE(child<QWidget>(&dialog, "documentIcon")->parentWidget(), child<QWidget>(&dialog, "encryptCenterPage"));
        QCOMPARE(child<QWidget>(&dialog, "copyBnt")->parentWidget(), child<QWidget>(&dialog, "authenticateWidget"));
        // Limits the form gives the edits.
        QCOMPARE(child<QLineEdit>(&dialog, "lineEditEditFilePermission")->maxLength(), 15);
        QCOMPARE(child<QLineEdit>(&dialog, "lineEditEditFilePermissionAgain")->maxLength(), 15);
        QCOMPARE(child<QLineEdit>(&dialog, "lineEditPasswordHint")->maxLength(), 127);
        QVERIFY(child<QLineEdit>(&dialog, "lineEditOpenFilePassword")->maxLength() > 127);
        // The creator lines hold exactly their two labels.
        for (const char *line : {"horizontalLayout_documentcreator", "horizontalLayout_encryptor"}) {
            auto *layout = dialog.findChild<QHBoxLayout *>(line);
            QVERIFY2(layout && layout->count() == 2, line);
        }
        // Only the word processor lists the authentication page; no hardware row for an
        // unencrypted document.
        QCOMPARE(child<QListWidget>(&dialog, "leftListWidget")->count(), 3);
    }

    // Scaled sizes at the process's factor: widths truncated, bounded maxima scaled with their
    // minima, minimum never above maximum.
    void scaling()
    {
        document("scale.docx", false);
        VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex::Account, QString());
        auto *open = child<QLineEdit>(&dialog, "lineEditOpenFilePassword");
        // The form's width is the most a password field takes; it gives up to 47 of it to
        // labels that need the room.
        QCOMPARE(open->minimumWidth(), scaled(100));
        QCOMPARE(open->maximumWidth(), scaled(147));
        QCOMPARE(open->height(), scaled(28));
        auto *apply = child<QPushButton>(&dialog, "applyPasswordEncryptionBtn");
        QCOMPARE(apply->minimumWidth(), scaled(164));
        QCOMPARE(apply->minimumHeight(), scaled(44));
        QCOMPARE(apply->maximumHeight(), scaled(44));
        for (const char *name : {"startCheckBtn", "checkAgainBtn", "applyKeyBtn"}) {
            auto *button = child<QPushButton>(&dialog, name);
            QCOMPARE(button->minimumHeight(), scaled(40));
            QCOMPARE(button->maximumHeight(), scaled(40));
        }
        auto *tabs = child<QWidget>(&dialog, "tabWidget");
        QCOMPARE(tabs->minimumSize(), VZELStyle::dpiScaledSize(QSize(560, 420)));
        QCOMPARE(tabs->maximumSize(), VZELStyle::dpiScaledSize(QSize(565, 420)));
        QCOMPARE(child<QWidget>(&dialog, "titleWidget")->maximumHeight(), scaled(40));
        QCOMPARE(child<QWidget>(&dialog, "loginBtn")->size().isValid(), true);
        QCOMPARE(child<QWidget>(&dialog, "loginBtn")->minimumSize(), QSize(scaled(140), scaled(40)));
        QCOMPARE(child<QWidget>(&dialog, "loginBtn")->maximumSize(), QSize(scaled(140), scaled(40)));
        QCOMPARE(dialog.findChild<QHBoxLayout *>("horizontalLayout_2")->spacing(), scaled(5));
        QCOMPARE(dialog.findChild<QVBoxLayout *>("verticalLayout_8")->contentsMargins().left(),
                 VZELStyle::dpiScaledMargins(QMargins(30, 26, 0, 0)).left());
        QCOMPARE(dialog.minimumWidth(), scaled(562));
        // The unbounded maximum of a label stays unbounded.
        QCOMPARE(child<QWidget>(&dialog, "lable_documentdate")->maximumWidth(), QWIDGETSIZE_MAX);
        // Every widget of the form keeps its minimum within its maximum.
        for (QWidget *w : dialog.findChildren<QWidget *>()) {
            if (w->objectName().isEmpty())
                continue;
            QVERIFY2(w->minimumWidth() <= w->maximumWidth(), qPrintable(w->objectName()));
            QVERIFY2(w->minimumHeight() <= w->maximumHeight(), qPrintable(w->objectName()));
        }
    }

    // Single-page mode (the setting's default): the left column is hidden and the title names
    // the page; the hardware page keeps the title bar's own text.
    void singlePageTitles_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("hardwareDocument");
        QTest::addColumn<QString>("title");
        QTest::newRow("account") << 0 << false << "Encrypt by Account";
        QTest::newRow("password") << 1 << false << "Encrypt by Password";
        QTest::newRow("hardware asked, not encrypted") << 3 << false << "Encrypt by Account";
        QTest::newRow("hardware") << 3 << true << "Document Security";
    }

    void singlePageTitles()
    {
        QFETCH(int, page);
        QFETCH(bool, hardwareDocument);
        QFETCH(QString, title);
        VHostDocument *doc = document("title.docx", false);
        if (hardwareDocument)
            doc->comDocument()->setHardwareEncrypted(1);
        VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex(page), QString());
        QCOMPARE(titleOf(&dialog), title);
        QVERIFY(child<QWidget>(&dialog, "leftContentWidget")->isHidden());
        QCOMPARE(dialog.width(), scaled(562));
        QCOMPARE(dialog.isHardwarePageHidden(), !hardwareDocument);
    }

    // The hardware page's key button switches the encryption and marks the document changed:
    // off at once, on only once the tip is confirmed.
    void applyKeySwitchesHardwareEncryption_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<QString>("tipAnswer");
        QTest::addColumn<bool>("encryptedAfter");
        QTest::newRow("encrypted: off at once") << true << QString() << false;
        QTest::newRow("plain, tip confirmed") << false << "Confirm Encryption" << true;
        QTest::newRow("plain, tip cancelled") << false << "Cancel" << false;
    }
    void applyKeySwitchesHardwareEncryption()
    {
        QFETCH(bool, encrypted);
        QFETCH(QString, tipAnswer);
        QFETCH(bool, encryptedAfter);
        VHostDocument *doc = document("key.docx", false);
        IVDocument *com = doc->comDocument();
        com->setHardwareEncrypt(encrypted ? 1 : 0);
        doc->setModified(false);
        VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex::Hardware, QString());
        ModalAnswerer answerer;
        if (!tipAnswer.isEmpty())
            answerer.pressText(tipAnswer);
        child<QPushButton>(&dialog, "applyKeyBtn")->click();
        if (!tipAnswer.isEmpty())
            QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
        QCOMPARE(com->hardwareEncryptCount() > 0, encryptedAfter);
        QCOMPARE(doc->isModified(), encrypted != encryptedAfter);
    }

    // Which account sub-page and which button an encrypted document gets, by security state
    // and only-add mode.
    void encryptedDocumentTable_data()
    {
        QTest::addColumn<bool>("secured");
        QTest::addColumn<bool>("rightsEnabled");
        QTest::addColumn<bool>("onlyAdd");
        QTest::addColumn<bool>("encrypted");
        QTest::newRow("plain") << false << false << false << false;
        QTest::newRow("plain, only add") << false << false << true << false;
        QTest::newRow("rights enabled") << false << true << false << false;
        QTest::newRow("rights enabled, only add") << false << true << true << true;
        QTest::newRow("secured") << true << false << false << true;
        QTest::newRow("secured, only add") << true << false << true << true;
    }

    void encryptedDocumentTable()
    {
        QFETCH(bool, secured);
        QFETCH(bool, rightsEnabled);
        QFETCH(bool, onlyAdd);
        QFETCH(bool, encrypted);
        VHostDocument *doc = document("table.docx", secured);
        if (rightsEnabled)
            doc->comDocument()->securityDocument()->rights()->setEnabled(1);
        setOnlyAdd(onlyAdd);
        VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex::Account, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(child<QStackedWidget>(&dialog, "accountEncryptPageContent")->currentWidget()->objectName(),
                 QStringLiteral("accountencryptPage"));
        QCOMPARE(child<QWidget>(&dialog, "accountDecrypt")->isVisible(), encrypted);
        QCOMPARE(child<QWidget>(&dialog, "applyAccountEncryptBtn")->isVisible(), !encrypted);
        QCOMPARE(child<QLabel>(&dialog, "label_document_stat")->text().contains("Unencrypted"), !encrypted);
        const QString heading = child<QLabel>(&dialog, "label_encryptbyaccount")->text();
        QCOMPARE(heading, encrypted ? QStringLiteral("ZEL account decryption") : QStringLiteral("ZEL account encryption"));
        // Only-add mode hides the authentication row and the WeChat link.
        auto *list = child<QListWidget>(&dialog, "leftListWidget");
        QCOMPARE(list->item(2)->isHidden(), onlyAdd);
        QCOMPARE(child<QWidget>(&dialog, "wechatPermission")->isHidden(), onlyAdd);
    }

    // Once per account and kind; the commas keep id 5 from matching a stored 15.
    void copyNoticeOncePerAccountAndKind()
    {
        for (const char *key : {"oldAccountEncryptGenerateCopyUserList1", "oldAccountEncryptGenerateCopyUserList2"})
            VxCorvaneSettings().setValue(QLatin1String(key), QStringLiteral(",15,"));
        core()->signIn("5", "Five", QString(), QString());
        document("notice.docx", false);
        VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex::Account, QString());

        ModalAnswerer first;
        first.setTimeout(3000);
        first.pressText("I already know");
        dialog.showCopyForEncryptionNotice(true);
        QVERIFY2(first.answered(), qPrintable(first.error()));

        ModalAnswerer none;
        none.setTimeout(300);
        none.pressText("I already know");
        dialog.showCopyForEncryptionNotice(true);
        QTRY_VERIFY(!none.error().isEmpty());
        QVERIFY(!none.answered());

        ModalAnswerer other;
        other.setTimeout(3000);
        other.pressText("I already know");
        dialog.showCopyForEncryptionNotice(false);
        QVERIFY2(other.answered(), qPrintable(other.error()));

        VxCorvaneSettings settings;
        QCOMPARE(settings.value("oldAccountEncryptGenerateCopyUserList1").toString(), QString(",15,,5,"));
        QCOMPARE(settings.value("oldAccountEncryptGenerateCopyUserList2").toString(), QString(",15,,5,"));
    }

    // The protect button saves the document protected over its own file; a fresh open reads
    // the creator's full control back. A save over the document's own file gives it no owner
    // entry (only the in-place saves do), and the host adds none.
    void protectWritesTheFile()
    {
        VHostDocument *doc = document("plan.docx", false);
        const QString path = doc->filePath();
        {
            VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex::Account, QString());
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QTest::mouseClick(child<QPushButton>(&dialog, "applyAccountEncryptBtn"), Qt::LeftButton);
            QVERIFY(doc->isProtected());
            QVERIFY(child<QWidget>(&dialog, "accountDecrypt")->isVisible());
            QVERIFY(!qApp->property("VxCorvane_hideEncryptBtn").toBool());
        }
        core()->closeDocument(doc);
        VHostDocument *reopened = core()->openDocument(path);
        QVERIFY(reopened && reopened->isProtected());
        QCOMPARE(reopened->data().creatorId, 1001);
        QVERIFY(!reopened->data().owner.has_value());
        QVERIFY(reopened->data().principals.isEmpty());
        QCOMPARE(reopened->currentRights(), vformat::FullControlRights);
    }

    // The advanced page's answer with everybody removed: the saved file lists only its owner.
    void emptiedPageListIsSaved()
    {
        VHostDocument *doc = document("emptied.docx", true);
        IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
        QVERIFY(SUCCEEDED(rights->setPrincipal(u"2001", 2, 0x03, nullptr)));
        IVPrincipalList *list = nullptr;
        QVERIFY(SUCCEEDED(rights->principalList(&list)) && list);
        QVERIFY(SUCCEEDED(list->setOwner(u"1001", 2, 0xDF, 0)));
        list->setModified(1);
        list->setState(1);
        QVERIFY(SUCCEEDED(rights->setPrincipalList(list)));
        list->Release();
        const QString path = doc->filePath();
        {
            VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex::Account, QString());
            dialog.applyAccountEncryption({{"companyId", qint64(0)}, {"docRights", R"({"docrights":[]})"}});
        }
        core()->closeDocument(doc);
        VHostDocument *reopened = core()->openDocument(path);
        QVERIFY(reopened && reopened->isProtected());
        QStringList ids;
        for (const VPrincipalPtr &p : reopened->data().principals)
            ids << p->id;
        QVERIFY2(!ids.contains(QStringLiteral("2001")), qPrintable(ids.join(' ')));
        QVERIFY(reopened->data().owner.has_value());
        QCOMPARE(reopened->data().owner->id, QStringLiteral("1001"));
    }

    // A failed save, and a page list the writer refused or whose entry the host did not take,
    // roll the principal list, the modified flag and the company value back; a refused list is
    // not saved at all.
    void failedProtectRollsBack_data()
    {
        QTest::addColumn<QVariant>("docRights");
        QTest::addColumn<bool>("saveFails");
        // How the host fails adding the page's entry: refused, or success answered with nothing
        // added and no entry handed out; empty: it does not.
        QTest::addColumn<QString>("entryFault");
        const QVariant named(R"({"docrights":[{"principalid":"2001","principaltype":2,"operationids":[3]}]})");
        QTest::newRow("save fails") << named << true << QString();
        QTest::newRow("list not JSON") << QVariant(R"({"docrights":[{"principalid":"2001")") << false << QString();
        QTest::newRow("no list") << QVariant(R"({"docrights":{"principalid":"2001"}})") << false << QString();
        QTest::newRow("list of another type") << QVariant(QVariantList{QVariant(2001)}) << false << QString();
        QTest::newRow("entry refused") << named << false << QStringLiteral("refused");
        QTest::newRow("entry said added") << named << false << QStringLiteral("said added");
    }

    void failedProtectRollsBack()
    {
        QFETCH(QVariant, docRights);
        QFETCH(bool, saveFails);
        QFETCH(QString, entryFault);
        core()->setActiveDocument(core()->newDocument(QString(), vformat::ZelOpenXml));
        IVDocument *d = activeDocument();
        IVSecurityDocument *security = d->securityDocument();
        IVDocSecurityInfo *info = nullptr;
        QVERIFY(SUCCEEDED(queryInterface(security, &info)));
        info->setCompanyValue(4711);
        d->setModified(0);
        const QVariantMap result{{"companyId", qint64(5001)}, {"docRights", docRights}};
        VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex::Account, QString());
        const int savesBefore = tlv::testing::saveLog().size();
        if (saveFails)
            tlv::testing::forceNextResult("write", E_FAIL);
        if (!entryFault.isEmpty())
            tlv::testing::forceNextResult("addPrincipal", entryFault == QLatin1String("refused") ? E_FAIL : S_OK);
        dialog.applyAccountEncryption(result);
        QCOMPARE(tlv::testing::saveLog().size(), savesBefore + (saveFails ? 1 : 0));
        int principals = -1;
        security->rights()->principalCount(&principals);
        QCOMPARE(principals, 0);
        QCOMPARE(d->isModified(), 0);
        QCOMPARE(info->fileId(), 4711);
        info->Release();
        QVERIFY(!activeDocument()->securityDocument()->protectionCount());
    }

    // Unprotect saves in the open format: over its own file for a .docx, into the converted
    // path otherwise, over its own file when that path exists already.
    void unprotectSaves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("convertedExists");
        QTest::addColumn<QString>("expected");
        QTest::newRow("docx over itself") << "own.docx" << int(vformat::ZelOpenXml) << false << "own.docx";
        QTest::newRow("doc converted") << "Q3.final.doc" << int(vformat::ZelDocument) << false << "Q3.final.docx";
        QTest::newRow("converted exists") << "kept.doc" << int(vformat::ZelDocument) << true << "kept.doc";
    }

    void unprotectSaves()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        QFETCH(bool, convertedExists);
        QFETCH(QString, expected);
        VHostDocument *doc = document(name, true, format);
        const QString converted = m_dir.filePath(QFileInfo(name).completeBaseName() + ".docx");
        if (!name.endsWith(".docx")) {
            QFile::remove(converted);
            if (convertedExists) {
                QFile f(converted);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("other");
            }
        }
        VxCorvaneInstance::instance()->setEncryptionApplied(false);
        VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex::Account, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ModalAnswerer confirm;
        confirm.pressText("Ok");
        QTest::mouseClick(child<QWidget>(&dialog, "accountDecrypt"), Qt::LeftButton);
        QVERIFY2(confirm.answered(), qPrintable(confirm.error()));
        QVERIFY(!doc->isProtected() || !activeDocument()->securityDocument()->protectionCount());
        // The instance hears that the protection changed: no encryption offer follows.
        QVERIFY(VxCorvaneInstance::instance()->isEncryptionApplied());
        // The page's texts change to the unprotected ones, which need more lines: none is cut.
        const QString cut = TextFit::report(&dialog, QTest::currentDataTag());
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        if (convertedExists) {
            QFile f(converted);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("other"));
        }
        VHostDocument *reopened = core()->openDocument(m_dir.filePath(expected));
        QVERIFY(reopened);
        QVERIFY(!reopened->isProtected());
    }

    // Unprotect by an account that did not create the document: the module refuses with its
    // message and asks the host for no save, also for a company account with full control,
    // which the host's wall would let through.
    void unprotectRefusedByTheModule_data()
    {
        QTest::addColumn<QString>("companyId");
        QTest::addColumn<unsigned>("rights");
        QTest::newRow("personal account without full control") << QString() << 0x43u;
        QTest::newRow("company account with full control") << "5001" << 0xDFu;
    }

    void unprotectRefusedByTheModule()
    {
        QFETCH(QString, companyId);
        QFETCH(unsigned, rights);
        VHostDocument *doc = document("other.docx", true);
        QVERIFY(SUCCEEDED(doc->comDocument()->securityDocument()->rights()->setPrincipal(u"2001", 2, rights, nullptr)));
        core()->signIn("2001", "Other", QString(), companyId);
        QCOMPARE(doc->currentRights(), rights);
        const int savesBefore = tlv::testing::saveLog().size();
        VxCorvaneInstance::instance()->setEncryptionApplied(false);
        VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex::Account, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ModalAnswerer confirm;
        ModalAnswerer writerOnly;
        QStringList shown;
        confirm.run([&writerOnly, &shown](QWidget *ask) {
            writerOnly.setDialogName(QStringLiteral("NativeMsgBox"));
            writerOnly.run([&shown](QWidget *box) {
                for (QLabel *label : box->findChildren<QLabel *>())
                    shown << label->text();
                ModalAnswerer::pressNow(QStringLiteral("OK"));
            });
            QMetaObject::invokeMethod(ask, [ask] {
                for (QPushButton *b : ask->findChildren<QPushButton *>())
                    if (b->text() == QLatin1String("Ok"))
                        b->click();
            }, Qt::QueuedConnection);
        });
        dialog.onApplyAccountDecryptClicked();
        QVERIFY2(confirm.answered(), qPrintable(confirm.error()));
        QVERIFY2(writerOnly.answered(), qPrintable(writerOnly.error()));
        QVERIFY2(shown.contains(QStringLiteral("You are not the writer of the document and cannot decrypt it.")),
                 qPrintable(shown.join('|')));
        QCOMPARE(tlv::testing::saveLog().size(), savesBefore);
        QVERIFY(doc->isProtected());
        QVERIFY(!VxCorvaneInstance::instance()->isEncryptionApplied());
    }

    // Opened on the authentication page before the notice was ever answered: the dialog
    // opens on the account page, then moves to the authentication page and shows the notice
    // with its box ticked; closing it stores the ticked state.
    // The guide link opens the evidence service's user guide at its deployed address.
    void authenticationGuideOpens_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("authenticated card") << "authenticateSecret";
        QTest::newRow("unauthenticated card") << "unauthenticateSecret";
    }

    void authenticationGuideOpens()
    {
        QFETCH(QString, link);
        const QString path = m_dir.filePath(QStringLiteral("guide.docx"));
        VHostDocument *doc = core()->newDocument(path, 12);
        QVERIFY(SUCCEEDED(core()->saveAs(doc, path, 12)));
        core()->setActiveDocument(doc);
        // Opened on the account page: the authentication notice stays out of the way.
        VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex::Account, QString());
        auto *label = dialog.findChild<QLabel *>(link);
        QVERIFY(label);
        vrt::shell::setScripted(true);
        vrt::shell::clearOpenedUrls();
        QMetaObject::invokeMethod(label, "labelClicked");
        // The suite's account service opens the page for the module, a moment later.
        QTRY_COMPARE(vrt::shell::openedUrls(), QStringList{QStringLiteral("http://127.0.0.1:9/bc/pc/user-guide")});
        vrt::shell::setScripted(false);
    }

    void authenticationNoticeOnFirstVisit()
    {
        document("auth.docx", false);
        ModalAnswerer answerer;
        answerer.setTimeout(10000);
        // Every text of the notice whole, its agreement line and check box row included.
        QString noticeCut;
        bool pressed = false;
        answerer.run([&](QWidget *notice) {
            noticeCut = TextFit::report(notice, QStringLiteral("notice"));
            pressed = ModalAnswerer::pressNow(QStringLiteral("i know"));
        });
        VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex::DocumentAuthenticate, QString());
        QCOMPARE(dialog.pageIndex(), TabPageIndex::Account);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(answerer.answered(), 10000);
        QVERIFY(pressed);
        QVERIFY2(noticeCut.isEmpty(), qPrintable(noticeCut));
        QCOMPARE(VxCorvaneSettings().value("isShowEvidenceTip").toInt(), int(Qt::Checked));
        QCOMPARE(child<QTabWidget>(&dialog, "tabWidget")->currentWidget()->objectName(), QStringLiteral("DocAuthenticate"));
        QCOMPARE(child<QStackedWidget>(&dialog, "stackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("unAuthorizedPage"));
        QCOMPARE(child<QLabel>(&dialog, "unAuthenticateTpye")->text(), QStringLiteral("(unauthorized)"));
        QCOMPARE(child<QPushButton>(&dialog, "authenticateBnt")->text(), QStringLiteral("Start authenticate"));
    }

    // A file name is shown as it is on the account and authentication pages: markup in it
    // does not change how the dialog looks.
    void documentNamesArePlainText()
    {
        const QString name = QStringLiteral("<font size=7 color=red>x.docx");
        document(name, false);
        ModalAnswerer answerer;
        answerer.setTimeout(10000);
        answerer.pressText("i know");
        VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex::Account, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *documentName = child<QLabel>(&dialog, "label_documentname");
        QCOMPARE(documentName->textFormat(), Qt::PlainText);
        QVERIFY2(documentName->text().contains(QStringLiteral("<font")), qPrintable(documentName->text()));
        dialog.setCurrentTabPageIndex(TabPageIndex::DocumentAuthenticate);
        auto *unauthenticated = child<QLabel>(&dialog, "unAuthenticateName");
        QTRY_VERIFY(unauthenticated->text().contains(QStringLiteral("<font")));
        QCOMPARE(unauthenticated->textFormat(), Qt::PlainText);
    }

    // The scope around a prepared copy hides the encrypt button meanwhile and gives the
    // instance back its save-as-retry and file-export flags as they were.
    void hideButtonScopeKeepsTheFlags_data()
    {
        QTest::addColumn<bool>("retry");
        QTest::addColumn<bool>("exportPending");
        QTest::newRow("both off") << false << false;
        QTest::newRow("retry on") << true << false;
        QTest::newRow("export on") << false << true;
    }

    void hideButtonScopeKeepsTheFlags()
    {
        QFETCH(bool, retry);
        QFETCH(bool, exportPending);
        VxCorvaneInstance *instance = VxCorvaneInstance::instance();
        instance->setSaveAsRetryPending(retry);
        instance->setFileExportPending(exportPending);
        {
            HideEncryptButtonScope scope;
            QVERIFY(qApp->property("VxCorvane_hideEncryptBtn").toBool());
            instance->setSaveAsRetryPending(!retry);
            instance->setFileExportPending(!exportPending);
        }
        QVERIFY(!qApp->property("VxCorvane_hideEncryptBtn").toBool());
        QCOMPARE(instance->isSaveAsRetryPending(), retry);
        QCOMPARE(instance->isFileExportPending(), exportPending);
        instance->setSaveAsRetryPending(false);
        instance->setFileExportPending(false);
    }

    // The authentication page per evidence state: only a confirmed authentication shows the
    // authenticated page; evidence the service did not confirm has the unauthenticated page
    // with its own tag, text and button.
    void authenticationPagePerState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("button");
        QTest::newRow("none") << int(EvidenceNone) << "unAuthorizedPage" << "(unauthorized)" << "Start authenticate";
        QTest::newRow("authenticated") << int(EvidenceAuthenticated) << "authorizedPage" << "" << "";
        QTest::newRow("tampered") << int(EvidenceTampered) << "unAuthorizedPage" << "(Has been tampered with)"
                                  << "again authenticate";
        QTest::newRow("not verified") << int(EvidenceNotVerified) << "unAuthorizedPage" << "(not verified)"
                                      << "again authenticate";
    }

    void authenticationPagePerState()
    {
        QFETCH(int, state);
        QFETCH(QString, page);
        QFETCH(QString, tag);
        QFETCH(QString, button);
        VxCorvaneSettings().setValue(QStringLiteral("isShowEvidenceTip"), 1);
        VHostDocument *doc = document("state.docx", true);
        const QString dna = QStringLiteral("0123456789abcdef").repeated(4);
        if (state != EvidenceNone) {
            const QString id = QStringLiteral("ZAv2state%1").arg(state);
            doc->data().evidence = VEvidence{id, QStringLiteral("2026-12-05T09:07:00Z")};
            VxEvidenceDocInstance::instance()->setEvidenceInfo(
                id, VxEvidenceDocInfo{QStringLiteral("2026-12-05 09:07"), dna, QStringLiteral("1001"), state, false});
        }
        VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex::DocumentAuthenticate, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_COMPARE(child<QTabWidget>(&dialog, "tabWidget")->currentWidget()->objectName(), QStringLiteral("DocAuthenticate"));
        QTRY_COMPARE(child<QStackedWidget>(&dialog, "stackedWidget")->currentWidget()->objectName(), page);
        if (page == QLatin1String("authorizedPage")) {
            // 64 characters: 36 on the first line, 28 on the second.
            QCOMPARE(child<QLabel>(&dialog, "authenticateDNA")->text(), dna.left(36) + QLatin1Char('\n') + dna.mid(36));
            return;
        }
        QCOMPARE(child<QLabel>(&dialog, "unAuthenticateTpye")->text(), tag);
        QCOMPARE(child<QPushButton>(&dialog, "authenticateBnt")->text(), button);
        QVERIFY(!child<QLabel>(&dialog, "authenticateTextLabel")->text().isEmpty());
        QVERIFY(!child<QWidget>(&dialog, "authorizedPage")->isVisible());
    }

    // The password page against the document: the check's messages and focus, the 15-character
    // rule, and what Apply writes.
    void passwordPage_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("openAgain");
        QTest::addColumn<QString>("modify");
        QTest::addColumn<QString>("modifyAgain");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("written");
        QTest::newRow("nothing entered") << "" << "" << "" << "" << "" << "Please enter open/edit file password"
                                         << "lineEditOpenFilePassword" << "";
        QTest::newRow("open differs") << "" << "abc" << "abd" << "" << "" << "Inconsistent password input twice"
                                      << "lineEditOpenFilePasswordAgain" << "";
        QTest::newRow("modify differs") << "" << "abc" << "abc" << "x" << "y" << "Inconsistent password input twice"
                                        << "lineEditEditFilePermissionAgain" << "";
        QTest::newRow("too long for the compatible type")
            << "" << "0123456789abcdef" << "0123456789abcdef" << "" << "" << "" << "lineEditOpenFilePassword" << "";
        QTest::newRow("set") << "" << "s3cret" << "s3cret" << "" << "" << "" << "" << "s3cret";
        QTest::newRow("emptied removes") << "old" << "" << "" << "" << "" << "" << "" << "";
    }

    void passwordPage()
    {
        QFETCH(QString, existing);
        QFETCH(QString, open);
        QFETCH(QString, openAgain);
        QFETCH(QString, modify);
        QFETCH(QString, modifyAgain);
        QFETCH(QString, error);
        QFETCH(QString, focused);
        QFETCH(QString, written);
        document("secret.docx", false);
        IVDocumentPasswords *passwords = nullptr;
        QVERIFY(SUCCEEDED(activeDocument()->queryService(IVDocumentPasswords::iid(), reinterpret_cast<void **>(&passwords))));
        if (!existing.isEmpty()) {
            BSTR text = tlv::allocBstr(existing);
            passwords->setOpenPassword(text);
            SysFreeString(text);
        }
        VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex::Password, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *openEdit = child<QLineEdit>(&dialog, "lineEditOpenFilePassword");
        QCOMPARE(openEdit->text(), existing);
        openEdit->setText(open);
        child<QLineEdit>(&dialog, "lineEditOpenFilePasswordAgain")->setText(openAgain);
        child<QLineEdit>(&dialog, "lineEditEditFilePermission")->setText(modify);
        child<QLineEdit>(&dialog, "lineEditEditFilePermissionAgain")->setText(modifyAgain);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        const bool refused = !focused.isEmpty();
        ModalAnswerer tip;
        tip.setTimeout(3000);
        tip.pressText("OK");
        QTest::mouseClick(child<QPushButton>(&dialog, "applyPasswordEncryptionBtn"), Qt::LeftButton);
        QCOMPARE(child<QLabel>(&dialog, "labelPasswordErrorHint")->text(), error);
        QCOMPARE(accepted.count(), refused ? 0 : 1);
        if (refused)
            QCOMPARE(dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString(), focused);
        if (!refused)
            QCOMPARE(QString::fromUtf16(passwords->openPassword(-1)), written);
        else
            QCOMPARE(QString::fromUtf16(passwords->openPassword(-1)), existing);
        passwords->Release();
    }

    // A presentation whose passwords changed is marked changed by the dialog itself (the host's
    // setters leave the modified state alone); unchanged passwords mark nothing. Without the
    // document's password service the page writes and marks nothing.
    void presentationPasswordsMarkItChanged_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<bool>("service");
        QTest::addColumn<bool>("modified");
        QTest::newRow("set") << "s3cret" << true << true;
        QTest::newRow("unchanged") << "old" << true << false;
        QTest::newRow("no password service") << "s3cret" << false << false;
    }

    void presentationPasswordsMarkItChanged()
    {
        QFETCH(QString, open);
        QFETCH(bool, service);
        QFETCH(bool, modified);
        QCoreApplication::setApplicationName(QStringLiteral("vok"));
        core()->setAppName(QStringLiteral("vok"));
        auto restore = qScopeGuard([] { QCoreApplication::setApplicationName(QStringLiteral("zel")); });
        VHostDocument *doc = document("slides.pptx", false, vformat::VokOpenXml);
        IVDocumentPasswords *passwords = nullptr;
        QVERIFY(SUCCEEDED(doc->comDocument()->queryService(IVDocumentPasswords::iid(), reinterpret_cast<void **>(&passwords))));
        BSTR text = tlv::allocBstr(QStringLiteral("old"));
        passwords->setOpenPassword(text);
        SysFreeString(text);
        passwords->Release();
        doc->setModified(false);
        if (!service)
            tlv::testing::forceNextResult("queryService", E_NOINTERFACE);
        VxVokCorvaneDlgV2 dialog(nullptr, TabPageIndex::Password, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The page shows the document's password only when it could read it.
        QCOMPARE(child<QLineEdit>(&dialog, "lineEditOpenFilePassword")->text(), service ? QStringLiteral("old") : QString());
        child<QLineEdit>(&dialog, "lineEditOpenFilePassword")->setText(open);
        child<QLineEdit>(&dialog, "lineEditOpenFilePasswordAgain")->setText(open);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QTest::mouseClick(child<QPushButton>(&dialog, "applyPasswordEncryptionBtn"), Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
        QVERIFY(doc->data().openPassword.matches(service ? open : QStringLiteral("old")));
        QCOMPARE(doc->isModified(), modified);
    }

    // The usage records of the pages: what showing the start page sends, then what the row
    // a user picks sends (the page's own record bare, then the tab's), and the password
    // page's apply and encryption-type link.
    void pageRecords_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("sent");
        const int account = int(TabPageIndex::Account);
        const int password = int(TabPageIndex::Password);
        QTest::newRow("password row") << account << "row 1" << QStringList{"6,90,1"} << QStringList{"6,2", "6,94"};
        QTest::newRow("account row") << password << "row 0" << QStringList{"6,91"} << QStringList{"6,1", "6,93"};
        // The hardware row is listed for a hardware-encrypted document only.
        QTest::newRow("hardware row") << account << "row 3" << QStringList{"6,90,1"} << QStringList{"6,3"};
        QTest::newRow("apply password") << password << "apply" << QStringList{"6,91"} << QStringList{"6,99"};
    }

    void pageRecords()
    {
        QFETCH(int, start);
        QFETCH(QString, action);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, sent);
        VHostDocument *doc = document("records.docx", false);
        if (action == QLatin1String("row 3"))
            doc->comDocument()->setHardwareEncrypted(1);
        int from = usageCount();
        VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex(start), QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(usageSince(from), shown);
        from = usageCount();
        if (action.startsWith(QLatin1String("row "))) {
            child<QListWidget>(&dialog, "leftListWidget")->setCurrentRow(action.mid(4).toInt());
        } else {
            child<QLineEdit>(&dialog, "lineEditOpenFilePassword")->setText(QStringLiteral("s3cret"));
            child<QLineEdit>(&dialog, "lineEditOpenFilePasswordAgain")->setText(QStringLiteral("s3cret"));
            QTest::mouseClick(child<QPushButton>(&dialog, "applyPasswordEncryptionBtn"), Qt::LeftButton);
        }
        QCOMPARE(usageSince(from), sent);
    }

    // The presentation lists no hardware row, even for a hardware-encrypted document; the
    // PDF viewer's password page applies nothing.
    void applicationVariants()
    {
        QCoreApplication::setApplicationName(QStringLiteral("vok"));
        VHostDocument *doc = document("slides.docx", false);
        doc->comDocument()->setHardwareEncrypted(1);
        {
            VxVokCorvaneDlgV2 dialog(nullptr, TabPageIndex::Hardware, QString());
            QVERIFY(dialog.isHardwarePageHidden());
            QCOMPARE(dialog.pageIndex(), TabPageIndex::Account);
            QCOMPARE(child<QListWidget>(&dialog, "leftListWidget")->count(), 2);
            QCOMPARE(dialog.supportedSuffixes().size(), 8);
        }
        QCoreApplication::setApplicationName(QStringLiteral("pdf"));
        {
            VxPdfCorvaneDlgV2 dialog(nullptr, TabPageIndex::Password, QString());
            QCOMPARE(dialog.supportedSuffixes(), QStringList{"pdf"});
            QSignalSpy accepted(&dialog, &QDialog::accepted);
            dialog.onApplyPasswordEncryptionBtn();
            QCOMPARE(accepted.count(), 0);
        }
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstCorvaneDlgV2 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_corvanedlgv2.moc"
