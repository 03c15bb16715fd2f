// What the permission dialogs do with the advanced dialog's result, the advanced dialog run
// against the stand-in services and its page accepting a chosen list: the compact dialog's
// specify step replaces a company document's rights without saving it, but protects a
// personal one again through its hook; the second-generation dialog writes nothing for an
// empty result, only the rights in only-add-permission mode, and exactly the chosen
// principals when it protects.

#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>

#include "applicationfixture.h"
#include "core/vxcorvaneinstance.h"
#include "core/vxcorvanesettings.h"
#include "widgets/vadvancepermissiondlgtitle.h"
#include "dialogs/advanced/vxadvancedpermissiondlg.h"
#include "dialogs/advanced/vxpermissionjsobject.h"
#include "dialogs/advanced/vxpersonalrightsjsobject.h"
#include "dialogs/advanced/vxpersonalrightswebview.h"
#include "dialogs/permission/vxzelcorvanedlgv2.h"
#include "dialogs/permission/vxuxcorvanedlgv3.h"
#include "dialogs/permission/vxvokcorvanedlgv3.h"
#include "dialogs/permission/vxzelcorvanedlgv3.h"
#include "modalanswerer.h"
#include "tlvtesting.h"
#include "vdocformats.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "webviewfixture.h"
#include "widgettestmain.h"

using namespace webviewtest;

namespace {

QString chosen(const QString &userId)
{
    return QStringLiteral("{\"docrights\":[{\"principalid\":\"%1\",\"principaltype\":2,\"operationids\":[3,4]},"
                          "{\"principalid\":\"3003\",\"principaltype\":3,\"operationids\":[3]}]}")
        .arg(userId);
}

QStringList principalIds(VHostDocument *doc)
{
    QStringList ids;
    for (const auto &p : doc->data().principals)
        ids << p->id;
    ids.sort();
    return ids;
}

// Saves of the document itself (a rights upload is no save).
int saveCount()
{
    return tlv::testing::saveLog().size();
}

} // namespace

class TestAdvancedResults : public QObject
{
    Q_OBJECT

    applyfixture::Services m_services;
    QTemporaryDir m_dir;

    VHostCore *core() { return VHostCore::instance(); }

    VHostDocument *savedDocument(const QString &name, bool protect)
    {
        const QString path = m_dir.filePath(name);
        VHostDocument *doc = core()->newDocument(path);
        if (FAILED(core()->saveAs(doc, path, protect ? core()->protectionFormatCode() : core()->openFormatCode())))
            return nullptr;
        core()->setActiveDocument(doc);
        return doc;
    }

    // Answers the advanced dialog: its personal page, or the company page of `companyId`,
    // accepts `rights`; with empty rights it is accepted with nothing chosen.
    void answerAdvanced(ModalAnswerer *answerer, QString *failure, qint64 companyId, const QString &rights)
    {
        answerer->setTimeout(20000);
        answerer->setDialogName(QStringLiteral("DlgAdvancedPermission"));
        answerer->run([failure, companyId, rights](QWidget *top) {
            auto *advanced = qobject_cast<VxAdvancedPermissionDlg *>(top);
            if (!advanced) {
                *failure = QStringLiteral("not the advanced dialog");
                top->close();
                return;
            }
            if (rights.isEmpty()) {
                advanced->done(QDialog::Accepted);
                return;
            }
            if (companyId == 0) {
                if (!QTest::qWaitFor([advanced] { return advanced->personalListView() != nullptr; }, 10000)
                    || !QTest::qWaitFor([advanced] { return hasBridge(advanced->personalListView()); }, 15000)) {
                    *failure = QStringLiteral("no personal page");
                    top->close();
                    return;
                }
                advanced->personalListView()->personalJsObject()->setRetData(rights);
                advanced->personalListView()->personalJsObject()->accept();
                return;
            }
            advanced->titleBar()->requestUpdateControl(companyId);
            if (!QTest::qWaitFor([advanced] { return advanced->enterpriseListView() != nullptr; }, 10000)
                || !QTest::qWaitFor([advanced] { return hasBridge(advanced->enterpriseListView()); }, 15000)) {
                *failure = QStringLiteral("no company page");
                top->close();
                return;
            }
            advanced->enterpriseListView()->jsObject()->setRetData(rights);
            advanced->acceptFromView(advanced->enterpriseListView());
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        QVERIFY(m_services.start());
        VxCorvaneSettings settings;
        settings.setValue(QStringLiteral("shownNewPermissionDlg"), true);
        settings.setValue(QStringLiteral("old_permissionpage_personal"), 0);
    }

    void cleanup()
    {
        VxCorvaneInstance::instance()->setProperty("VxCorvaneInstance_OnlyAddPermission", false);
        core()->closeAll();
    }

    // The specify step on a protected document: a company's result replaces the rights and
    // saves nothing; a personal result goes through the protect core, whose hook saves.
    // The personal rows are also each application's save of an already protected document:
    // the word processor's and the presentation's own save, the spreadsheet's plain save
    // without a record.
    void specifyOnProtectedDocument_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("account");
        QTest::addColumn<qint64>("companyId");
        QTest::addColumn<QString>("save"); // the save's operation; empty: none
        QTest::newRow("company result: rights replaced") << "zel" << "alice.owner" << qint64(5001) << "";
        QTest::newRow("personal result: protected again") << "zel" << "petra.personal" << qint64(0) << "save";
        QTest::newRow("presentation, personal result") << "vok" << "petra.personal" << qint64(0) << "save";
        QTest::newRow("spreadsheet, personal result") << "ux" << "petra.personal" << qint64(0) << "saveWithParams";
    }

    void specifyOnProtectedDocument()
    {
        QFETCH(QString, app);
        QFETCH(QString, account);
        QFETCH(qint64, companyId);
        QFETCH(QString, save);
        core()->setAppName(app);
        QCoreApplication::setApplicationName(app);
        QVERIFY(m_services.signIn(account));
        VHostDocument *doc = savedDocument(QStringLiteral("specify-%1-%2.docx").arg(app).arg(companyId), true);
        QVERIFY(doc && doc->isProtected());
        tlv::testing::resetAll();
        ModalAnswerer answerer;
        QString failure;
        answerAdvanced(&answerer, &failure, companyId, chosen("10002"));
        std::unique_ptr<VxCorvaneDlgV3> compact;
        if (app == QLatin1String("vok"))
            compact.reset(new VxVokCorvaneDlgV3(nullptr));
        else if (app == QLatin1String("ux"))
            compact.reset(new VxUxCorvaneDlgV3(nullptr));
        else
            compact.reset(new VxZelCorvaneDlgV3(nullptr));
        compact->onGrantBtn();
        compact.reset();
        core()->setAppName(QStringLiteral("zel"));
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(doc->isProtected());
        QVERIFY2(principalIds(doc).contains(QStringLiteral("10002")), qPrintable(principalIds(doc).join(',')));
        const QList<QJsonObject> log = tlv::testing::saveLog();
        if (save.isEmpty()) {
            QCOMPARE(log.size(), 0);
            return;
        }
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().value("op").toString(), save);
        QVERIFY(!log.first().contains("record"));
        QCOMPARE(log.first().value("result").toString(), QStringLiteral("0x00000000"));
        QCOMPARE(QFileInfo(log.first().value("path").toString()), QFileInfo(doc->filePath()));
    }

    void secondGenerationResults_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("empty result: nothing written") << "empty";
        QTest::newRow("only adding: rights without the hook") << "onlyAdd";
        QTest::newRow("protect: exactly the chosen principals") << "protect";
    }

    void secondGenerationResults()
    {
        QFETCH(QString, mode);
        QVERIFY(m_services.signIn(QStringLiteral("petra.personal")));
        VHostDocument *doc = savedDocument(QStringLiteral("v2-%1.docx").arg(mode), false);
        QVERIFY(doc);
        const QStringList before = principalIds(doc);
        tlv::testing::resetAll();
        if (mode == QLatin1String("onlyAdd"))
            VxCorvaneInstance::instance()->setProperty("VxCorvaneInstance_OnlyAddPermission", true);
        ModalAnswerer answerer;
        QString failure;
        answerAdvanced(&answerer, &failure, 0, mode == QLatin1String("empty") ? QString() : chosen("10002"));
        VxZelCorvaneDlgV2 dialog(nullptr, TabPageIndex::Account, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.onAdvancedPermissionLabelClicked();
        QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // The dialog closes in every case.
        QVERIFY(!dialog.isVisible());
        if (mode == QLatin1String("empty")) {
            QCOMPARE(principalIds(doc), before);
            QVERIFY(!doc->isProtected());
            QCOMPARE(saveCount(), 0);
        } else if (mode == QLatin1String("onlyAdd")) {
            QCOMPARE(principalIds(doc), (QStringList{"10002", "3003"}));
            QCOMPARE(saveCount(), 0);
        } else {
            QVERIFY(doc->isProtected());
            QCOMPARE(principalIds(doc), (QStringList{"10002", "3003"}));
            QVERIFY(saveCount() > 0);
        }
    }
};

CORVANE_HOST_TEST_MAIN(TestAdvancedResults)

#include "tst_advancedresults.moc"
