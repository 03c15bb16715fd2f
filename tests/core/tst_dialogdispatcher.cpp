// Which dialog a protection click opens: the dispatcher over (application, page, entrance,
// authenticate request, infoNum) in one product/settings configuration per run
// (CORVANE_DISPATCH_CONFIG: "old" product line, "new" with every switch on, "off" with the
// switches off), the start-tab map, and raising an open dialog without a usage record.

#include <QtTest>

#include "core/vxcorvanecommand.h"
#include "core/vxcorvanecommand_accountencyptionadvanced.h"
#include "core/vxcorvanedialogdispatcher.h"
#include "core/vxcorvaneinstance.h"
#include "core/vxcorvanesettings.h"
#include "dialogs/permission/vxcorvanedlg.h"
#include "dialogs/permission/vxcorvanedlgv2.h"
#include "dialogs/permission/vxuxcorvanedlgv3.h"
#include "dialogs/permission/vxvokcorvanedlgv3.h"
#include "dialogs/permission/vxzelcorvanedlgv2.h"
#include "dialogs/protection/vxpasswordencrydlg.h"
#include "modalanswerer.h"
#include "tlvtesting.h"
#include "vcacheinfoforfiledialog.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrtproduct.h"
#include "vrtrecords.h"
#include "vxapplication.h"
#include "vxmainwindow.h"

namespace {
// The class of an opened dialog; two third-generation variants have no meta-object of their own.
QString dialogClassOf(QWidget *dialog)
{
    if (dynamic_cast<VxVokCorvaneDlgV3 *>(dialog))
        return QStringLiteral("VxVokCorvaneDlgV3");
    if (dynamic_cast<VxUxCorvaneDlgV3 *>(dialog))
        return QStringLiteral("VxUxCorvaneDlgV3");
    return QString::fromLatin1(dialog->metaObject()->className());
}

QString config()
{
    return qEnvironmentVariable("CORVANE_DISPATCH_CONFIG", QStringLiteral("new"));
}

// Usage records (group, sub, ...) sent so far.
int usageCount(int group, int sub)
{
    int n = 0;
    const QString tail = QStringLiteral("#@+#%1#@+#%2").arg(group).arg(sub);
    for (const QJsonObject &record : vrt::records::read(QStringLiteral("pelmstat"))) {
        const QString fields = record.value("fields").toString();
        if (record.value("key").toString() == "D1S1E2" && (fields.endsWith(tail) || fields.contains(tail + "#@+#")))
            ++n;
    }
    return n;
}

// Click records ("click", a, b) sent so far.
int clickCount(int a, int b)
{
    int n = 0;
    const QString tail = QStringLiteral("#@+#click#@+#%1#@+#%2").arg(a).arg(b);
    for (const QJsonObject &record : vrt::records::read(QStringLiteral("pelmstat")))
        if (record.value("key").toString() == "D1S1E1" && record.value("fields").toString().endsWith(tail))
            ++n;
    return n;
}
} // namespace

class TstDialogDispatcher : public QObject
{
    Q_OBJECT

private:
    VxMainWindow *m_window = nullptr;

private slots:
    void initTestCase()
    {
        VxApplication::instance()->initCore();
        VHostCore::instance()->newDocument(QDir::temp().filePath("dispatch.zel"));
        if (config() == "old")
            vrt::product::setVersionID(2);
        if (config() == "off") {
            VxCorvaneSettings settings;
            for (const char *key : {"isAllowOpenV3dlg", "isAllowOpenNewPwDlg", "isAllowOpenNewAuthentDlg"})
                settings.setValue(QLatin1String(key), QStringLiteral("false"));
            settings.sync();
        }
        m_window = new VxMainWindow;
        m_window->show();
    }

    void cleanupTestCase()
    {
        delete m_window;
        QCoreApplication::setApplicationName("zel");
    }

    void dispatch_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("entrance");
        QTest::addColumn<bool>("authenticate");
        QTest::addColumn<int>("infoNum");
        QTest::addColumn<QString>("dialogClass");
        // Page number (first generation), TabPageIndex (second), entry source (password).
        QTest::addColumn<int>("argument");

        const QString c = config();
        auto row = [&](const char *cfg, const char *name, const char *app, const char *page, int entrance,
                       bool auth, int infoNum, const char *cls, int arg) {
            if (c == QLatin1String(cfg))
                QTest::newRow(name) << app << page << entrance << auth << infoNum << cls << arg;
        };
        row("old", "zel account", "zel", "Account", -1, false, -1, "VxZelCorvaneDlg", 1);
        row("old", "vok password", "vok", "Password", -1, false, -1, "VxVokCorvaneDlg", 2);
        row("old", "ux hardware", "ux", "Hardware", -1, false, -1, "VxUxCorvaneDlg", 3);
        row("old", "ux authenticate page", "ux", "DocumentAuthenticate", -1, true, -1, "VxUxCorvaneDlg", 1);
        row("old", "pdf opens nothing", "pdf", "Account", -1, false, -1, "", -1);
        row("old", "other app", "calc", "Account", -1, false, -1, "", -1);

        row("new", "zel account v3", "zel", "Account", -1, false, -1, "VxZelCorvaneDlgV3", -1);
        row("new", "vok account v3", "vok", "Account", 1, false, -1, "VxVokCorvaneDlgV3", -1);
        row("new", "ux bubble entrance v3", "ux", "Hardware", 4, false, -1, "VxUxCorvaneDlgV3", -1);
        row("new", "pdf account v2", "pdf", "Account", -1, false, -1, "VxPdfCorvaneDlgV2", 0);
        row("new", "zel password infoNum 2", "zel", "Password", -1, false, 2, "VxZelPasswordEncryDlg", 1);
        row("new", "ux password", "ux", "Password", -1, false, 7, "VxUxPasswordEncryDlg", 2);
        row("new", "pdf password v2", "pdf", "Password", -1, false, -1, "VxPdfCorvaneDlgV2", 1);
        row("new", "zel authentication", "zel", "DocumentAuthenticate", -1, true, -1, "VxZelAuthenticateDlg", -1);
        row("new", "vok authenticate request v2", "vok", "DocumentAuthenticate", -1, true, -1, "VxVokCorvaneDlgV2", 2);
        row("new", "zel hardware v2", "zel", "Hardware", -1, false, -1, "VxZelCorvaneDlgV2", 3);
        row("new", "other app", "calc", "Account", -1, false, -1, "", -1);

        row("off", "zel account v2", "zel", "Account", -1, false, -1, "VxZelCorvaneDlgV2", 0);
        row("off", "vok password v2", "vok", "Password", -1, false, 2, "VxVokCorvaneDlgV2", 1);
        row("off", "zel authenticate v2", "zel", "DocumentAuthenticate", -1, true, -1, "VxZelCorvaneDlgV2", 2);
        row("off", "ux empty page", "ux", "", -1, false, -1, "VxUxCorvaneDlgV2", 0);
    }

    void dispatch()
    {
        QFETCH(QString, app);
        QFETCH(QString, page);
        QFETCH(int, entrance);
        QFETCH(bool, authenticate);
        QFETCH(int, infoNum);
        QFETCH(QString, dialogClass);
        QFETCH(int, argument);

        QCoreApplication::setApplicationName(app);
        setCorvaneEntranceCode(entrance);
        setAuthenticateRequested(authenticate);
        VxCorvaneCommand command(m_window, nullptr);

        QString opened;
        int seen = -1;
        QString url = QStringLiteral("/webdlg/x.html");
        ModalAnswerer answerer;
        answerer.run([&](QWidget *dialog) {
            opened = dialogClassOf(dialog);
            if (auto *v1 = qobject_cast<VxCorvaneDlg *>(dialog)) {
                seen = v1->page();
                url = v1->enterpriseWebPageUrl();
            } else if (auto *v2 = qobject_cast<VxCorvaneDlgV2 *>(dialog)) {
                seen = int(v2->page());
                url = v2->enterpriseWebPageUrl();
            } else if (auto *pw = qobject_cast<VxPasswordEncryDlg *>(dialog)) {
                seen = pw->entrySource();
            }
            QCOMPARE(dialog->parentWidget(), m_window);
            qobject_cast<QDialog *>(dialog)->reject();
        });
        const int result = openCorvaneDialog(m_window, page, true, &command, QStringLiteral("/webdlg/x.html"), infoNum);
        QCOMPARE(result, 0);
        QCOMPARE(opened, dialogClass);
        QCOMPARE(seen, argument);
        QCOMPARE(url, QStringLiteral("/webdlg/x.html"));
        // The third generation clears the entrance, the authentication and second-generation
        // branches the authenticate request.
        if (dialogClass.endsWith("DlgV3"))
            QCOMPARE(corvaneEntranceCode(), 0);
        else if (dialogClass == "VxZelAuthenticateDlg" || dialogClass.contains("CorvaneDlgV2"))
            QVERIFY(!isAuthenticateRequested());
        else
            QCOMPARE(corvaneEntranceCode(), entrance);
        QVERIFY(!ModalAnswerer::activeModal());
    }

    void startTab_data()
    {
        QTest::addColumn<int>("infoNum");
        QTest::addColumn<int>("entrance");
        QTest::addColumn<bool>("redirect");
        QTest::addColumn<int>("tab");
        QTest::newRow("tab button") << -1 << 1 << false << 2;
        QTest::newRow("status bar") << -1 << 2 << false << 4;
        QTest::newRow("keyword bubble") << -1 << 6 << false << 7;
        QTest::newRow("password transfer") << -1 << 7 << false << 8;
        QTest::newRow("password dialog") << -1 << 12 << false << 5;
        QTest::newRow("infoNum 2 no entrance") << 2 << -1 << false << 10;
        QTest::newRow("infoNum 5 entrance 0") << 5 << 0 << false << 3;
        QTest::newRow("infoNum 18") << 18 << -1 << false << 1;
        QTest::newRow("infoNum 23") << 23 << 0 << false << 11;
        QTest::newRow("infoNum loses to entrance") << 2 << 1 << false << 2;
        QTest::newRow("infoNum unknown") << 40 << -1 << false << 0;
        QTest::newRow("redirect bubble") << -1 << 4 << true << 1;
        QTest::newRow("redirect wechat") << -1 << 5 << true << 2;
        QTest::newRow("redirect other") << 2 << -1 << true << 0;
        QTest::newRow("bubble without redirect") << -1 << 4 << false << 0;
    }

    void startTab()
    {
        QFETCH(int, infoNum);
        QFETCH(int, entrance);
        QFETCH(bool, redirect);
        QFETCH(int, tab);
        QCOMPARE(startTabForEntrance(infoNum, entrance, redirect), tab);
    }

    void entranceNames()
    {
        QCOMPARE(entranceCodeOfName("in_secury_tab_button"), 1);
        QCOMPARE(entranceCodeOfName("bottom_statebar_button"), 2);
        QCOMPARE(entranceCodeOfName("WechatPermissionDlg"), 5);
        QCOMPARE(entranceCodeOfName("PasswordEncryDlg"), 12);
        QCOMPARE(entranceCodeOfName("somewhere"), -1);

        // A name outside the table keeps the previous code.
        QCoreApplication::setApplicationName("calc");
        VxCorvaneCommand command(m_window, nullptr);
        setCorvaneEntranceCode(6);
        command.setProperty("security_documents_flag", "somewhere");
        command.onTriggered();
        QCOMPARE(corvaneEntranceCode(), 6);
        command.setProperty("security_documents_flag", "bottom_statebar_button");
        command.onTriggered();
        QCOMPARE(corvaneEntranceCode(), 2);
    }

    void clickActivation_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("async");
        QTest::addColumn<bool>("retry");
        QTest::addColumn<bool>("onlyAdd");
        QTest::addColumn<int>("clickSub"); // the click record (2, n)
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<bool>("waitsForCache");
        QTest::addColumn<bool>("onlyAddPending");
        QTest::newRow("account, at once") << "Account" << false << false << false << 3 << true << false << false;
        QTest::newRow("only-add without async: at once")
            << "Account" << false << true << true << 3 << true << false << false;
        QTest::newRow("password, next turn") << "Password" << true << false << false << 4 << false << false << false;
        QTest::newRow("no page, retry waits for the save-as cache")
            << "" << true << true << false << 5 << false << true << false;
        QTest::newRow("hardware, only-add retry waits and marks")
            << "Hardware" << true << true << true << 5 << false << true << true;
    }
    void clickActivation()
    {
        if (config() != "new")
            QSKIP("one configuration is enough");
        QFETCH(QString, page);
        QFETCH(bool, async);
        QFETCH(bool, retry);
        QFETCH(bool, onlyAdd);
        QFETCH(int, clickSub);
        QFETCH(bool, atOnce);
        QFETCH(bool, waitsForCache);
        QFETCH(bool, onlyAddPending);
        // No dialog of its own: the activation records and returns.
        QCoreApplication::setApplicationName("calc");
        VxCorvaneInstance *instance = VxCorvaneInstance::instance();
        QVERIFY(instance);
        instance->setOnlyAddPermissionPending(false);
        VxCorvaneCommand command(m_window, nullptr);
        command.setProperty("defaultPage", page);
        command.setProperty("asyncActivation", async);
        command.setProperty("retrySaveAsFlag", retry);
        command.setProperty("onlyAddPermission", onlyAdd);
        const int clicks = clickCount(2, clickSub);
        const int activations = usageCount(2, 1);
        const int onlyAddActivations = usageCount(5, 20);

        command.onTriggered();
        QCOMPARE(clickCount(2, clickSub), clicks + 1);
        QCOMPARE(usageCount(2, 1), activations + (atOnce ? 1 : 0));
        QCOMPARE(instance->isOnlyAddPermissionPending(), onlyAddPending);
        if (waitsForCache) {
            QTest::qWait(30); // nothing is to happen before the cache signal
            QCOMPARE(usageCount(2, 1), activations);
            emit VCacheInfoForFileDialog::instance().saveAsCacheUpdated();
        }
        QTRY_COMPARE(usageCount(2, 1), activations + 1);
        QCOMPARE(usageCount(5, 20), onlyAddActivations + (onlyAddPending ? 1 : 0));
        // One activation per click: the cache signal is no longer followed.
        emit VCacheInfoForFileDialog::instance().saveAsCacheUpdated();
        QTest::qWait(30); // nothing is to happen: a second activation would be queued by now
        QCOMPARE(usageCount(2, 1), activations + 1);
        QCoreApplication::setApplicationName("zel");
    }

    void exportAfterTheDialog_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("onlyAdd");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<int>("exportedRecords"); // usage records (6, 84)
        QTest::newRow("word processor saves, only-add") << "zel" << true << false << 1;
        QTest::newRow("word processor save fails, only-add") << "zel" << true << true << 0;
        QTest::newRow("word processor saves, plain export") << "zel" << false << false << 0;
        QTest::newRow("other application fails, only-add") << "calc" << true << false << 0;
    }
    void exportAfterTheDialog()
    {
        if (config() != "new")
            QSKIP("one configuration is enough");
        QFETCH(QString, app);
        QFETCH(bool, onlyAdd);
        QFETCH(bool, saveFails);
        QFETCH(int, exportedRecords);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = core->newDocument(dir.filePath("export.zel"));
        doc->setContent("exported");
        core->setActiveDocument(doc);
        const QString target = dir.filePath("exported.zel");
        core->setSaveAsChooser([target](VHostDocument *) { return target; });
        if (saveFails)
            tlv::testing::forceNextResult("saveAsDefault", E_FAIL);
        QCoreApplication::setApplicationName(app);
        VxCorvaneInstance *instance = VxCorvaneInstance::instance();
        instance->setOnlyAddPermissionPending(onlyAdd);
        const int exports = usageCount(3, 26);
        const int exported = usageCount(6, 84);

        VxCorvaneCommand command(m_window, nullptr);
        command.onFileExport();
        QCOMPARE(usageCount(3, 26), exports + 1);
        QCOMPARE(usageCount(6, 84), exported + exportedRecords);
        QVERIFY(!instance->isOnlyAddPermissionPending());
        // Only the word processor's own save-as writes the file.
        QCOMPARE(QFile::exists(target), app == "zel" && !saveFails);
        core->setSaveAsChooser(nullptr);
        QCoreApplication::setApplicationName("zel");
    }

    void openDialogIsRaisedWithoutUsageRecord()
    {
        if (config() != "new")
            QSKIP("one configuration is enough");
        QCoreApplication::setApplicationName("zel");
        VxCorvaneCommand command(m_window, nullptr);
        command.setDefaultPage("Hardware");

        auto *open = new VxZelCorvaneDlgV2(m_window, TabPageIndex::Account, QString());
        open->hide();
        const int before = usageCount(2, 1);
        command.trigger();
        QVERIFY(open->isVisible());
        QCOMPARE(usageCount(2, 1), before);
        QVERIFY(!ModalAnswerer::activeModal());
        delete open;

        // Without an open dialog the click opens one and records it.
        QString opened;
        ModalAnswerer answerer;
        answerer.run([&](QWidget *dialog) {
            opened = dialogClassOf(dialog);
            qobject_cast<QDialog *>(dialog)->reject();
        });
        command.trigger();
        QCOMPARE(opened, QStringLiteral("VxZelCorvaneDlgV2"));
        QCOMPARE(usageCount(2, 1), before + 1);
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstDialogDispatcher test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialogdispatcher.moc"
