// The bridge object's own slots and commands: parameters and results, the window size, the
// message box, the clipboard, the confirmations before rights are saved, the unprotected
// copy, and the hand-off of every other command to the owner.

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

#include <memory>

#include "applicationfixture.h"
#include "dialogs/advanced/vxpermissionjsobject.h"
#include "dialogs/advanced/vxpersonalrightsjsobject.h"
#include "dialogs/advanced/vxpersonalrightswebview.h"
#include "modalanswerer.h"
#include "tips/permissionpromptswitches.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrtdirs.h"
#include "vrtrecords.h"
#include "webviewfixture.h"
#include "widgettestmain.h"

using webviewtest::usageCount;
using webviewtest::usageSince;

class TestPermissionJsObject : public QObject
{
    Q_OBJECT

    applyfixture::Services m_services;

    // A saved, protected document of the signed-in account, with `rights`, made active.
    VHostDocument *openNamedDocument(const QString &name, unsigned rights)
    {
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = core->newDocument(vrt::dirs::root() + QLatin1Char('/') + name);
        VHostDocumentData &data = doc->data();
        data.docGuid = QLatin1String(applyfixture::kPlan);
        data.creatorId = 10001;
        data.companyId = 5001;
        data.principals.append(std::make_shared<VPrincipal>(VPrincipal{core->account().userId, 2, rights, QString()}));
        data.rightsEnabled = true;
        core->setActiveDocument(doc);
        return doc;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_services.start());
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
    }

    // The slots both bridge objects share behave alike in each: results, the window size,
    // refused message boxes, accept and reject to the owner, no deletion from a page.
    void sharedSlotsInBothObjects_data()
    {
        QTest::addColumn<bool>("personal");
        QTest::newRow("permission object") << false;
        QTest::newRow("personal object") << true;
    }

    void sharedSlotsInBothObjects()
    {
        QFETCH(bool, personal);
        std::unique_ptr<VxPermissionWebView> view(personal ? new VxPersonalRightsWebView : new VxPermissionWebView);
        RecordingOwner owner;
        view->setNotify(&owner);
        auto *bridge = qobject_cast<VxBridgeObject *>(view->bridgeObject());
        QVERIFY(bridge);
        QCOMPARE(qobject_cast<VxPersonalRightsJsObject *>(bridge) != nullptr, personal);
        bridge->setParamData(QStringLiteral("{\"p\":1}"));
        QCOMPARE(bridge->getParamData().toString(), QStringLiteral("{\"p\":1}"));
        bridge->setRetData(QStringLiteral("{}"));
        bridge->setRetData(QString());
        bridge->setRetEditRightData(QStringLiteral("{\"e\":1}"));
        bridge->setRetEditRightData(QVariant());
        QCOMPARE(bridge->retData(), QStringLiteral("{}"));
        QCOMPARE(bridge->retEditRightData(), QStringLiteral("{\"e\":1}"));
        QCOMPARE(bridge->setWindowSize(QStringLiteral("640"), QStringLiteral("abc")), QVariant(1));
        QCOMPARE(owner.sizes, QList<QSize>{QSize(640, 0)});
        QCOMPARE(bridge->nativeMsgbox(QStringLiteral("t"), QStringLiteral("m"), false, QStringLiteral("OK"), QString()),
                 QVariant(-1));
        bridge->accept();
        bridge->reject();
        QCOMPARE(owner.accepts, 1);
        QCOMPARE(owner.rejects, 1);
        QPointer<VxBridgeObject> alive(bridge);
        QMetaObject::invokeMethod(bridge, "deleteLater");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alive);
    }

    void resultsKeepTheLastNonEmptyText()
    {
        VxPermissionWebView view;
        VxPermissionJsObject *bridge = view.jsObject();
        bridge->setRetData(QStringLiteral("{}"));
        bridge->setRetData(QString());
        bridge->setRetData(QVariant());
        QCOMPARE(view.getRetData(), QStringLiteral("{}"));
        bridge->setRetEditRightData(QStringLiteral("{\"e\":1}"));
        bridge->setRetEditRightData(QString());
        QCOMPARE(view.getRetEditRightData(), QStringLiteral("{\"e\":1}"));
        QCOMPARE(bridge->execCommand(QStringLiteral("retRightsData"), QStringLiteral("{\"e\":2}")), QVariant());
        QCOMPARE(view.getRetEditRightData(), QStringLiteral("{\"e\":2}"));
        view.setParamData(QStringLiteral("{\"p\":1}"));
        QCOMPARE(bridge->getParamData().toString(), QStringLiteral("{\"p\":1}"));
        QCOMPARE(bridge->getClientApiVersion().toInt(), 1);
    }

    void windowSize_data()
    {
        QTest::addColumn<QString>("w");
        QTest::addColumn<QString>("h");
        QTest::addColumn<QSize>("size");
        QTest::newRow("number and text") << "480" << "abc" << QSize(480, 0);
        QTest::newRow("hexadecimal") << "0x10" << "12" << QSize(0, 12);
        QTest::newRow("empty") << "" << "-5" << QSize(0, -5);
    }
    void windowSize()
    {
        QFETCH(QString, w);
        QFETCH(QString, h);
        QFETCH(QSize, size);
        RecordingOwner owner;
        VxPermissionWebView view;
        QCOMPARE(view.jsObject()->setWindowSize(w, h).toInt(), 1);
        view.setNotify(&owner);
        QCOMPARE(view.jsObject()->setWindowSize(w, h).toInt(), 1);
        QCOMPARE(owner.sizes, QList<QSize>{size});
    }

    void commandsGoToTheOwner()
    {
        RecordingOwner owner;
        owner.commandAnswer = QStringLiteral("42");
        VxPermissionWebView view;
        VxPermissionJsObject *bridge = view.jsObject();
        QCOMPARE(bridge->execCommand(QStringLiteral("SaveRightsToDoc"), QStringLiteral("{}")), QVariant());
        view.setNotify(&owner);
        QCOMPARE(bridge->execCommand(QString(), QStringLiteral("x")), QVariant());
        QVERIFY(owner.commands.isEmpty());
        QCOMPARE(bridge->execCommand(QStringLiteral("SaveRightsToDoc"), QStringLiteral("{\"docrights\":[]}")),
                 QVariant(QStringLiteral("42")));
        QCOMPARE(bridge->execCommand(QStringLiteral("saverightstodoc"), QStringLiteral("y")),
                 QVariant(QStringLiteral("42")));
        QCOMPARE(owner.commands.size(), 2);
        QCOMPARE(owner.commands.at(0), qMakePair(QStringLiteral("SaveRightsToDoc"), QStringLiteral("{\"docrights\":[]}")));
        bridge->accept();
        bridge->reject();
        QCOMPARE(owner.accepts, 1);
        QCOMPARE(owner.rejects, 1);
    }

    void messageBox_data()
    {
        QTest::addColumn<QStringList>("texts"); // title, msg, ok, cancel
        QTest::addColumn<bool>("onlyOk");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("result");
        const QStringList all{QStringLiteral("Delete"), QStringLiteral("Remove Ann?"), QStringLiteral("Yes"),
                              QStringLiteral("No")};
        QTest::newRow("OK") << all << false << QStringLiteral("btnOK") << 1;
        QTest::newRow("cancel") << all << false << QStringLiteral("btnCancel") << 0;
        QTest::newRow("OK only, no cancel text") << QStringList{all.at(0), all.at(1), all.at(2), QString()} << true
                                                 << QStringLiteral("btnOK") << 1;
        QTest::newRow("no cancel text") << QStringList{all.at(0), all.at(1), all.at(2), QString()} << false << QString()
                                        << -1;
        QTest::newRow("no title") << QStringList{QString(), all.at(1), all.at(2), all.at(3)} << true << QString() << -1;
        QTest::newRow("no message") << QStringList{all.at(0), QString(), all.at(2), all.at(3)} << true << QString()
                                    << -1;
        QTest::newRow("no OK text") << QStringList{all.at(0), all.at(1), QString(), all.at(3)} << true << QString()
                                    << -1;
    }
    void messageBox()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, onlyOk);
        QFETCH(QString, press);
        QFETCH(int, result);
        VxPermissionWebView view;
        ModalAnswerer answerer;
        answerer.setTimeout(press.isEmpty() ? 300 : 5000);
        bool cancelShown = true;
        answerer.run([&](QWidget *dialog) {
            auto *cancel = dialog->findChild<QWidget *>(QStringLiteral("btnCancel"));
            cancelShown = cancel && cancel->isVisibleTo(dialog);
            QVERIFY(ModalAnswerer::pressNow(press));
        });
        const QVariant answer =
            view.jsObject()->nativeMsgbox(texts.at(0), texts.at(1), onlyOk, texts.at(2), texts.at(3));
        QCOMPARE(answer.toInt(), result);
        if (press.isEmpty()) {
            QTest::qWait(400);
            QVERIFY(!answerer.answered());
        } else {
            QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
            QCOMPARE(cancelShown, !onlyOk);
        }
    }

    void clipboard()
    {
        VxPermissionWebView view;
        view.jsObject()->CopyToClipboard(QStringLiteral("https://example.test/share?id=1"));
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("https://example.test/share?id=1"));
    }

    void saveDocRightsConfirmsOncePerFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("answerRecord");
        QTest::newRow("confirmed") << QStringLiteral("plan-once.docx") << QStringLiteral("btnOK") << 1
                                   << QStringLiteral("3,10");
        QTest::newRow("cancelled") << QStringLiteral("plan-cancel.docx") << QStringLiteral("btnCancel") << 0
                                   << QStringLiteral("3,11");
    }
    void saveDocRightsConfirmsOncePerFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, press);
        QFETCH(int, result);
        QFETCH(QString, answerRecord);
        writePermissionPromptSwitch(kApplyPermissionPrompt, 1);
        openNamedDocument(file, 0xDF);
        VxPermissionWebView view;
        const int before = usageCount();
        ModalAnswerer answerer;
        answerer.pressName(press);
        QCOMPARE(view.jsObject()->execCommand(QStringLiteral("saveDocRights"), QVariant()).toInt(), result);
        QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
        QCOMPARE(usageSince(before), (QStringList{QStringLiteral("3,9"), answerRecord}));

        // The same file asks no more in this process.
        ModalAnswerer second;
        second.setTimeout(300);
        second.pressName(QStringLiteral("btnOK"));
        QCOMPARE(view.jsObject()->execCommand(QStringLiteral("saveDocRights"), QVariant()).toInt(), 1);
        QTest::qWait(400);
        QVERIFY(!second.answered());
    }

    void saveDocRightsWithoutConfirmation_data()
    {
        QTest::addColumn<int>("prompt");
        QTest::addColumn<unsigned>("rights");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("account");
        QTest::newRow("reminder off") << 0 << 0xDFu << QStringLiteral("plan-off.docx") << 1
                                      << QStringLiteral("alice.owner");
        // The page would write rights the account may not manage: refused.
        QTest::newRow("no auth right") << 1 << 0x03u << QStringLiteral("plan-edit.docx") << 0
                                       << QStringLiteral("bob.reader");
    }
    void saveDocRightsWithoutConfirmation()
    {
        QFETCH(int, prompt);
        QFETCH(unsigned, rights);
        QFETCH(QString, file);
        QFETCH(int, answer);
        QFETCH(QString, account);
        QVERIFY(m_services.signIn(account));
        writePermissionPromptSwitch(kApplyPermissionPrompt, prompt);
        openNamedDocument(file, rights);
        VxPermissionWebView view;
        ModalAnswerer answerer;
        answerer.setTimeout(300);
        answerer.pressName(QStringLiteral("btnOK"));
        const int before = usageCount();
        QCOMPARE(view.jsObject()->execCommand(QStringLiteral("saveDocRights"), QVariant()).toInt(), answer);
        QTest::qWait(400);
        QVERIFY(!answerer.answered());
        QVERIFY(usageSince(before).isEmpty());
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
        writePermissionPromptSwitch(kApplyPermissionPrompt, 1);
    }

    void saveModifiedRights()
    {
        VxPermissionWebView view;
        writePermissionPromptSwitch(kSaveModifiedPermissionPrompt, 0);
        ModalAnswerer none;
        none.setTimeout(300);
        none.pressName(QStringLiteral("btnOK"));
        QCOMPARE(view.jsObject()->execCommand(QStringLiteral("cmdSaveModifiedRights"), QVariant()), QVariant(0));
        QTest::qWait(400);
        QVERIFY(!none.answered());

        writePermissionPromptSwitch(kSaveModifiedPermissionPrompt, 1);
        ModalAnswerer answerer;
        answerer.pressName(QStringLiteral("btnOK"));
        QCOMPARE(view.jsObject()->execCommand(QStringLiteral("cmdSaveModifiedRights"), QVariant()).toInt(), 1);
        QVERIFY(answerer.answered());
    }

    void saveAsNormalDocCancelsTheOwnerFirst()
    {
        const QString app = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("pdf"));
        RecordingOwner owner;
        VxPermissionWebView view;
        view.setNotify(&owner);
        const int before = usageCount();
        QCOMPARE(view.jsObject()->execCommand(QStringLiteral("SaveAsNormalDoc"), QStringLiteral("ignored")), QVariant());
        QCOMPARE(owner.rejects, 1);
        QCOMPARE(usageSince(before), QStringList{QStringLiteral("3,26")});
        QVERIFY(owner.commands.isEmpty());
        QCoreApplication::setApplicationName(app);
    }
};

CORVANE_HOST_TEST_MAIN(TestPermissionJsObject)
#include "tst_permissionjsobject.moc"
