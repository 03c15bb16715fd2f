// What the permission dialogs do with the advanced dialog's result, the advanced dialog run
// against the stand-in services and its page accepting a chosen list: the compact dialog's
// specify step replaces a company document's rights without saving it, but protects a
// personal one again through its hook; the second-generation dialog writes nothing for an
// empty result, only the rights in only-add-permission mode, and exactly the chosen
// principals when it protects.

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
        VHostDocument *doc = core()->newDocument(path, vformat::ZelOpenXml);
        if (FAILED(core()->saveAs(doc, path, protect ? vformat::ZelProtected : vformat::ZelOpenXml)))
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
    void specifyOnProtectedDocument_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<qint64>("companyId");
        QTest::addColumn<bool>("saved");
        QTest::newRow("company result: rights replaced") << "alice.owner" << "10002" << qint64(5001) << false;
        QTest::newRow("personal result: protected again") << "petra.personal" << "10002" << qint64(0) << true;
    }

    void specifyOnProtectedDocument()
    {
        QFETCH(QString, account);
        QFETCH(QString, userId);
        QFETCH(qint64, companyId);
        QFETCH(bool, saved);
        QVERIFY(m_services.signIn(account));
        VHostDocument *doc = savedDocument(QStringLiteral("specify-%1.docx").arg(companyId), true);
        QVERIFY(doc && doc->isProtected());
        tlv::testing::resetAll();
        ModalAnswerer answerer;
        QString failure;
        answerAdvanced(&answerer, &failure, companyId, chosen(userId));
        VxZelCorvaneDlgV3 compact;
        compact.onGrantBtn();
        QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(doc->isProtected());
        QVERIFY2(principalIds(doc).contains(userId), qPrintable(principalIds(doc).join(',')));
        QCOMPARE(saveCount() > 0, saved);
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
