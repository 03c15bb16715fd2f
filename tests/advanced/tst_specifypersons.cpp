// The owner names persons end to end: the compact permission dialog opens the advanced one,
// its page returns two accounts and a group with read and edit, and the saved document and
// the stand-in rights server hold exactly those and the owner; one of the accounts then
// reads and edits it but may not print. Also the compact dialog's other actions: the
// apply-for-more dialog with the held rights, and the two account links that close it.

#include <QCheckBox>
#include <QJsonArray>
#include <QPushButton>
#include <QTemporaryDir>

#include <httplib.h>

#include "applicationfixture.h"
#include "core/vxcorvanesettings.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/advanced/bridgeprotocol.h"
#include "dialogs/advanced/vxadvancedpermissiondlg.h"
#include "dialogs/advanced/vxpersonalrightswebview.h"
#include "dialogs/permission/vxzelcorvanedlgv3.h"
#include "dialogs/protection/vxapplyformorepermissiondlg.h"
#include "modalanswerer.h"
#include "textfit.h"
#include "vdocformats.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrtshell.h"
#include "vxsignindialog.h"
#include "webviewfixture.h"
#include "widgettestmain.h"

using namespace webviewtest;

namespace {

// Sam and Bob, and the personal group "Book club", each with read (3) and edit (4).
const QString kChosen = QStringLiteral(
    "{\"docrights\":["
    "{\"principalid\":\"20003\",\"principaltype\":2,\"operationids\":[3,4]},"
    "{\"principalid\":\"10002\",\"principaltype\":2,\"operationids\":[3,4]},"
    "{\"principalid\":\"3003\",\"principaltype\":3,\"operationids\":[3,4]}]}");

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class TestSpecifyPersons : public QObject
{
    Q_OBJECT

    applyfixture::Services m_services;
    QTemporaryDir m_dir;

    VHostCore *core() { return VHostCore::instance(); }

    VHostDocument *savedDocument(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        VHostDocument *doc = core()->newDocument(path, vformat::ZelOpenXml);
        if (FAILED(core()->saveAs(doc, path, vformat::ZelOpenXml)))
            return nullptr;
        core()->setActiveDocument(doc);
        return doc;
    }

    // The server's list of the document as its owner reads it, "id:operation ids", and the
    // creator it keeps.
    QStringList serverPrincipals(const QString &guid, const QString &account, QString *creator)
    {
        httplib::Client client("127.0.0.1", m_services.process().port());
        client.set_read_timeout(10);
        const httplib::Headers headers{
            {"Cookie", ("zel_sid=" + m_services.process().signIn(account)).toStdString()}};
        auto result = client.Get(QStringLiteral("/api/v4/docs/%1/rights").arg(guid).toStdString().c_str(), headers);
        if (!result || result->status != 200)
            return {QStringLiteral("HTTP %1").arg(result ? result->status : -1)};
        const QJsonObject data =
            QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object().value("data").toObject();
        *creator = data.value(QStringLiteral("creatorid")).toVariant().toString();
        QStringList out;
        for (const QJsonValue &entry : data.value(QStringLiteral("docrights")).toArray()) {
            const QJsonObject principal = entry.toObject();
            QStringList ops;
            for (const QJsonValue &op : principal.value(QStringLiteral("operationids")).toArray())
                ops << QString::number(op.toInt());
            out << principal.value(QStringLiteral("principalid")).toVariant().toString() + QLatin1Char(':')
                       + ops.join(QLatin1Char(','));
        }
        return sorted(out);
    }

    static QStringList filePrincipals(VHostDocument *doc)
    {
        QStringList out;
        for (const auto &principal : doc->data().principals)
            out << QStringLiteral("%1:%2").arg(principal->id).arg(principal->rights, 0, 16);
        return sorted(out);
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

    void init()
    {
        QVERIFY(m_services.signIn(QStringLiteral("petra.personal")));
    }

    void specifyPersonsEndToEnd()
    {
        VHostDocument *doc = savedDocument(QStringLiteral("chosen.docx"));
        QVERIFY(doc);
        const QString path = doc->filePath();
        {
            VxZelCorvaneDlgV3 dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            ModalAnswerer page;
            page.setTimeout(20000);
            page.setDialogName(QStringLiteral("VxAdvancedPermissionDlg"));
            QString failure;
            page.run([&failure](QWidget *top) {
                auto *advanced = qobject_cast<VxAdvancedPermissionDlg *>(top);
                if (!advanced || !QTest::qWaitFor([advanced] { return advanced->personalListView(); }, 10000)) {
                    failure = QStringLiteral("no personal list view");
                    top->close();
                    return;
                }
                VxPersonalRightsWebView *view = advanced->personalListView();
                if (!QTest::qWaitFor([view] { return pageState(view).value(QStringLiteral("bridge")).toBool(); },
                                     15000)) {
                    failure = QStringLiteral("the page has no bridge");
                    top->close();
                    return;
                }
                // What the server's list page does when the owner has chosen and confirms.
                view->evaluateJavaScript(
                    QStringLiteral("zelJsObject.setRetData(%1); zelJsObject.accept();").arg(scriptStringLiteral(kChosen)));
            });
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_specify")), Qt::LeftButton);
            QVERIFY2(page.answered(), qPrintable(page.error()));
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            QVERIFY(doc->isProtected());
            // The compact dialog stays and counts what the document now lists.
            QVERIFY(dialog.isVisible());
        }
        const QString guid = doc->docGuid();
        QVERIFY(!guid.isEmpty());
        // The chosen three are the list; the document had no owner entry to keep (a save over its
        // own file adds none), its creator keeps full control.
        const QStringList expected{"10002:3", "20003:3", "3003:3"};
        QCOMPARE(filePrincipals(doc).join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
        core()->closeDocument(doc);

        VHostDocument *reopened = core()->openDocument(path);
        QVERIFY(reopened);
        QCOMPARE(filePrincipals(reopened).join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
        QVERIFY(!reopened->data().owner.has_value());
        QCOMPARE(reopened->data().creatorId, 20001);
        core()->closeDocument(reopened);
        QString creator;
        QCOMPARE(serverPrincipals(guid, QStringLiteral("petra.personal"), &creator).join(QLatin1Char(' ')),
                 QStringLiteral("10002:3,4 20003:3,4 3003:3,4"));
        QCOMPARE(creator, QStringLiteral("20001"));

        // One of the named accounts opens it: read and edit, no print, no new rights.
        QVERIFY(m_services.signIn(QStringLiteral("sam.solo")));
        VHostDocument *asSam = core()->openDocument(path);
        QVERIFY(asSam);
        core()->setActiveDocument(asSam);
        IVDocument *document = asSam->comDocument();
        QVERIFY(documentGrantsRight(document, rights::Read));
        QVERIFY(documentGrantsRight(document, rights::Edit));
        QVERIFY(!documentGrantsRight(document, rights::Print));
        QVERIFY(!documentGrantsRight(document, rights::SaveAs));
        QVERIFY(!canAuthorizeDocument(document));
        core()->closeDocument(asSam);
    }

    // The held rights are ticked and fixed; the others stay to be chosen.
    void applyForMoreShowsTheHeldRights()
    {
        QVERIFY(m_services.signIn(QStringLiteral("bob.reader")));
        m_services.openDocument(QLatin1String(applyfixture::kPlan), 0x05);
        VxZelCorvaneDlgV3 dialog;
        ModalAnswerer answerer;
        answerer.setDialogName(QStringLiteral("VxApplyForMorePermissionDlg"));
        QMap<QString, QPair<bool, bool>> boxes;
        QString cut;
        answerer.run([&](QWidget *top) {
            for (QCheckBox *box : top->findChildren<QCheckBox *>())
                boxes.insert(box->objectName(), {box->isChecked(), box->isEnabled()});
            cut = TextFit::report(top, QStringLiteral("apply for more"));
            top->close();
        });
        QMetaObject::invokeMethod(&dialog, "onApply4MorePermissionBtnClicked", Qt::DirectConnection);
        QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        const QPair<bool, bool> held{true, false};
        QCOMPARE(boxes.value(QStringLiteral("checkBox_read")), held);
        QCOMPARE(boxes.value(QStringLiteral("checkBox_copy")), held);
        for (const char *name : {"checkBox_edit", "checkBox_print", "checkBox_saveas", "checkBox_auth"})
            QVERIFY2(boxes.value(QLatin1String(name)).second, name);
    }

    // Both links close the dialog with 0 before they leave the module.
    void accountLinksCloseFirst()
    {
        savedDocument(QStringLiteral("links.docx"));
        vrt::shell::setScripted(true);
        const int opened = vrt::shell::openedUrls().size();
        {
            VxZelCorvaneDlgV3 dialog;
            QTimer::singleShot(0, &dialog, [&dialog] {
                QMetaObject::invokeMethod(&dialog, "jumpToUserAccountSecurity", Qt::DirectConnection);
            });
            QCOMPARE(dialog.exec(), 0);
        }
        const QStringList urls = vrt::shell::openedUrls().mid(opened);
        QCOMPARE(urls.size(), 1);
        QVERIFY2(urls.first().endsWith(QStringLiteral("/usercenter/apps")), qPrintable(urls.first()));
        {
            VxZelCorvaneDlgV3 dialog;
            QTimer::singleShot(0, &dialog, [&dialog] {
                QMetaObject::invokeMethod(&dialog, "changeAccount", Qt::DirectConnection);
            });
            QCOMPARE(dialog.exec(), 0);
        }
        QTRY_VERIFY(!QApplication::topLevelWidgets().isEmpty());
        VxSignInDialog *signIn = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<VxSignInDialog *>(widget); found && found->isVisible())
                signIn = found;
        QVERIFY(signIn);
        signIn->reject();
    }
};

CORVANE_HOST_TEST_MAIN(TestSpecifyPersons)
#include "tst_specifypersons.moc"
