// The module's own pages in the advanced permission dialog against the stand-in services:
// the rights list loads the document's rights from the rights server, the target selector
// lists the account's contacts and hands the chosen ones back to the list, Apply returns the
// list to the dialog, an Apply with nothing changed leaves the dialog open; an account
// without the manage right gets its save refused.

#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTest>
#include <QWebFrame>

#include <httplib.h>

#include "applicationfixture.h"
#include "core/vxcorvanesettings.h"
#include "dialogs/advanced/bridgeprotocol.h"
#include "dialogs/advanced/vxadvancedpermissiondlg.h"
#include "dialogs/advanced/vxpersonalrightswebview.h"
#include "tips/permissionpromptswitches.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vzelstyle.h"
#include "widgettestmain.h"

namespace {

// Petra's personal document on the rights server: everyone may read it.
const char kNotes[] = "5e6f7a8b-9c0d-4e1f-8a2b-3c4d5e6f7a04";

QString js(VxPermissionWebView *view, const QString &script)
{
    return view->evaluateJavaScript(script).toString();
}

int rows(VxPermissionWebView *view)
{
    return view->evaluateJavaScript(QStringLiteral("window.jQuery ? $('#rightTable tbody tr').length : -1")).toInt();
}

void clickInPage(VxPermissionWebView *view, const QString &selector)
{
    view->evaluateJavaScript(QStringLiteral("document.querySelector(%1).click()").arg(scriptStringLiteral(selector)));
}

} // namespace

class TestPagesEndToEnd : public QObject
{
    Q_OBJECT

    applyfixture::Services m_services;

    // Petra's document open in the host; the signed-in account holds `rights` on it.
    void openNotes(unsigned int rights)
    {
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = core->newDocument();
        VHostDocumentData &data = doc->data();
        data.docGuid = QLatin1String(kNotes);
        data.creatorId = 20001;
        data.creatorName = QStringLiteral("Petra Novak");
        data.companyId = 0;
        data.owner = VPrincipal{QStringLiteral("20001"), 2, 0xDF, QStringLiteral("Petra Novak")};
        data.principals.append(std::make_shared<VPrincipal>(*data.owner));
        const QString me = core->account().userId;
        if (me != QLatin1String("20001"))
            data.principals.append(std::make_shared<VPrincipal>(VPrincipal{me, 2, rights, QString()}));
        data.rightsEnabled = true;
        core->setActiveDocument(doc);
    }

    // The dialog's rights list once it shows the rows of the server's rights.
    VxPersonalRightsWebView *rightsList(VxAdvancedPermissionDlg &dialog)
    {
        if (!QTest::qWaitFor([&] { return dialog.personalListView() != nullptr; }, 10000))
            return nullptr;
        VxPersonalRightsWebView *view = dialog.personalListView();
        if (!QTest::qWaitFor([&] { return rows(view) > 0; }, 20000))
            return nullptr;
        return view;
    }

    // Sets the operation ids of one principal of Petra's document on the rights server, as
    // Petra; false when the server refused.
    bool putNotesRights(const QString &principalId, const QJsonArray &ids)
    {
        const httplib::Headers petra{{"Cookie", "zel_sid=" + m_services.process().signIn(QStringLiteral("petra.personal")).toStdString()}};
        httplib::Client client("127.0.0.1", m_services.process().port());
        client.set_connection_timeout(5);
        client.set_read_timeout(10);
        const std::string route = QStringLiteral("/api/v4/docs/%1/rights").arg(QLatin1String(kNotes)).toStdString();
        auto current = client.Get(route.c_str(), petra);
        if (!current || current->status != 200)
            return false;
        QJsonArray docrights = QJsonDocument::fromJson(QByteArray::fromStdString(current->body))
                                   .object().value(QStringLiteral("data")).toObject().value(QStringLiteral("docrights")).toArray();
        for (int i = 0; i < docrights.size(); ++i) {
            QJsonObject entry = docrights.at(i).toObject();
            if (entry.value(QStringLiteral("principalid")).toString() == principalId) {
                entry.insert(QStringLiteral("operationids"), ids);
                docrights.replace(i, entry);
            }
        }
        const QJsonObject body{{"docrights", docrights}};
        auto put = client.Put(route.c_str(), petra, QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(),
                              "application/json");
        return put && put->status == 200;
    }

    int rightsUploads()
    {
        int n = 0;
        for (const QJsonValue &entry : m_services.process().requestLog()) {
            const QJsonObject request = entry.toObject();
            if (request.value(QStringLiteral("method")).toString() == QLatin1String("PUT")
                && request.value(QStringLiteral("path")).toString().contains(QLatin1String(kNotes)))
                ++n;
        }
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_services.start());
        VxCorvaneSettings settings;
        settings.setValue(QStringLiteral("old_permissionpage_personal"), 1);
        settings.setValue(QStringLiteral("shownNewPermissionDlg"), true);
        writePermissionPromptSwitch(kApplyPermissionPrompt, 0);
    }

    void ownerPicksAContactAndApplies()
    {
        QVERIFY(m_services.signIn(QStringLiteral("petra.personal")));
        openNotes(0xDF);
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QString());
        dialog.show();
        VxPersonalRightsWebView *list = rightsList(dialog);
        QVERIFY(list);
        QCOMPARE(list->page()->mainFrame()->url(), QUrl(QStringLiteral("qrc:/webdlg2/rightlist.html")));
        // The server's rights: petra herself left out, everyone with read.
        QCOMPARE(js(list, QStringLiteral("$('#rightTable tbody tr').map(function(){return $(this).attr('data-principalid');}).get().join(',')")),
                 QStringLiteral("0"));
        QCOMPARE(js(list, QStringLiteral("$('#rightTable tbody tr').eq(0).find('input:checked').map(function(){return $(this).attr('data-right');}).get().join(',')")),
                 QStringLiteral("3"));

        // The target selector: petra's contacts from her personal team.
        clickInPage(list, QStringLiteral("#btnAddRemove"));
        QTRY_VERIFY_WITH_TIMEOUT(dialog.personalEditView() != nullptr, 10000);
        VxPersonalRightsWebView *selector = dialog.personalEditView();
        QTRY_COMPARE_WITH_TIMEOUT(dialog.currentPage(), VxAdvancedPermissionDlg::Page::PersonalEdit, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(js(selector, QStringLiteral("window.jQuery ? $('#userList').text() : ''")).contains(QStringLiteral("Sam Okoro")), 20000);
        clickInPage(selector, QStringLiteral(".tabs-pane .list-item[data-key=\"2-20003\"] input"));
        QCOMPARE(js(selector, QStringLiteral("$('#panelAdded .chosen-item').attr('data-key')")), QStringLiteral("2-20003"));
        clickInPage(selector, QStringLiteral("#btnOk"));

        // Back on the list with the new row and the rights petra may give.
        QTRY_COMPARE_WITH_TIMEOUT(dialog.currentPage(), VxAdvancedPermissionDlg::Page::PersonalList, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(rows(list), 2, 10000);
        QCOMPARE(js(list, QStringLiteral("$('#rightTable tbody tr').eq(1).find('input:checked').map(function(){return $(this).attr('data-right');}).get().join(',')")),
                 QStringLiteral("3,4,6,7"));

        clickInPage(list, QStringLiteral("#btnApply"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
        QCOMPARE(dialog.result(), 1);
        const QJsonArray rights =
            QJsonDocument::fromJson(dialog.getResult().value(QStringLiteral("docRights")).toString().toUtf8()).object().value("docrights").toArray();
        QCOMPARE(rights.size(), 3);
        QCOMPARE(rights.at(0).toObject().value("principalid").toInt(), 20001);
        QCOMPARE(rights.at(1).toObject().value("principalid").toInt(), 0);
        QCOMPARE(rights.at(1).toObject().value("operationids").toArray(), QJsonArray{3});
        QCOMPARE(rights.at(2).toObject().value("principalid").toInt(), 20003);
        QCOMPARE(rights.at(2).toObject().value("operationids").toArray(), (QJsonArray{3, 4, 6, 7}));
    }

    void readerWithoutTheManageRightIsRefused()
    {
        QVERIFY(m_services.signIn(QStringLiteral("sam.solo")));
        openNotes(0x01);
        const int uploads = rightsUploads();
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QString());
        dialog.show();
        VxPersonalRightsWebView *list = rightsList(dialog);
        QVERIFY(list);
        // The page takes every right for granted; the module does not.
        js(list, QStringLiteral("$('#rightTable tbody tr').eq(0).find('input[data-right=\"0\"]').click()"));
        js(list, QStringLiteral("window.saveAnswers = []; (function () { var send = clientApi.execCommand;"
                                " clientApi.execCommand = function (c, p) { var r = send.call(clientApi, c, p);"
                                " if (c === 'saveDocRights') saveAnswers.push(r); return r; }; })()"));
        clickInPage(list, QStringLiteral("#btnApply"));
        QTRY_COMPARE_WITH_TIMEOUT(js(list, QStringLiteral("JSON.stringify(saveAnswers)")), QStringLiteral("[0]"), 10000);
        QVERIFY(dialog.isVisible());
        QVERIFY(list->getRetData().isEmpty());
        QVERIFY(dialog.getResult().isEmpty());
        QCOMPARE(rightsUploads(), uploads);
        dialog.reject();
    }

    // The owner holds every right on the server; Apply with nothing changed hands back what
    // the page loaded: the dialog stays open with no result, and nothing is uploaded.
    void unchangedApplyKeepsTheDialogOpen()
    {
        QVERIFY(putNotesRights(QStringLiteral("20001"), QJsonArray{2, 3, 4, 5, 6, 7}));
        const auto restore = qScopeGuard([this] { putNotesRights(QStringLiteral("20001"), QJsonArray{1}); });
        QVERIFY(m_services.signIn(QStringLiteral("petra.personal")));
        openNotes(0xDF);
        VHostDocument *doc = VHostCore::instance()->activeDocument();
        QVERIFY(doc);
        const int principals = doc->data().principals.size();
        const int uploads = rightsUploads();
        VxAdvancedPermissionDlg dialog(nullptr, QString(), QString(), 0, false, QString());
        dialog.show();
        VxPersonalRightsWebView *list = rightsList(dialog);
        QVERIFY(list);
        clickInPage(list, QStringLiteral("#btnApply"));
        // The page has handed its list back when Apply returns; the dialog decided on it.
        QTRY_VERIFY_WITH_TIMEOUT(!list->getRetData().isEmpty(), 10000);
        const QJsonArray returned =
            QJsonDocument::fromJson(list->getRetData().toUtf8()).object().value(QStringLiteral("docrights")).toArray();
        QCOMPARE(returned.size(), 2);
        QCOMPARE(returned.at(0).toObject().value(QStringLiteral("principalid")).toInt(), 20001);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.getResult().isEmpty());
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(rightsUploads(), uploads);
        QCOMPARE(doc->data().principals.size(), principals);
        QVERIFY(!doc->isModified());
        dialog.reject();
    }
};

CORVANE_HOST_TEST_MAIN(TestPagesEndToEnd)
#include "tst_pagesendtoend.moc"
