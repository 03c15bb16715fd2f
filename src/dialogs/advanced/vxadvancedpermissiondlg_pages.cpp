// The advanced permission dialog's pages: which view loads what, following the role of the
// title bar, and the edit pages that answer their list page's task.

#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

#include "core/vxcorvanesettings.h"
#include "core/vxdocumentsecurity.h"
#include "core/documentfunctions.h"
#include "dialogs/advanced/bridgeprotocol.h"
#include "dialogs/advanced/simulatedclicknotify.h"
#include "dialogs/advanced/vxadvancedpermissiondlg.h"
#include "dialogs/advanced/vxpermissionwebview.h"
#include "dialogs/advanced/vxpersonalrightswebview.h"
#include "dialogs/advanced/webpagepackage.h"
#include "service/vxcorvanememberservice.h"
#include "tips/vxauthorizationtipdlg.h"
#include "ui_dlgadvancedpermission.h"
#include "vsecdocserverhelper.h"
#include "vzelstyle.h"
#include "widgets/vadvancepermissiondlgtitle.h"

namespace {

const QString kTargetSelectorPage = QStringLiteral("qrc:/webdlg2/targetselector.html");
// The answer a list page gets when a change of role cuts an edit short, so that its task does not
// stay unanswered.
const QString kNotSubmitted = QStringLiteral("{\"submit\": false}");

// 0, also the result for a missing or non-numeric setting, selects the newer server pages; other
// values select the older ones.
int oldPersonalPageSetting()
{
    VxCorvaneSettings settings;
    return settings.value(QStringLiteral("old_permissionpage_personal"), 0).toInt();
}

// A widget takes only one layout, so this may run once per placeholder. The callers keep to that
// by creating each view once and reloading it afterwards. The layout also makes the placeholder
// the view's parent.
void putIntoPlaceholder(QWidget *view, QWidget *placeholder)
{
    auto *layout = new QVBoxLayout(placeholder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}

} // namespace

// Chooses the first page from the title bar's role: 0 opens the personal list, -1 the company list
// with its error page and no load, and another id, such as 42, the company list with its page
// loaded.
void VxAdvancedPermissionDlg::onDelayShowDialog()
{
    const qint64 id = m_titleBar->currentCompanyId();
    if (id != 0) {
        showPage(Page::CompanyList);
        if (id == -1) {
            if (m_enterpriseListView)
                m_enterpriseListView->showLoadErrorPage();
            return;
        }
    } else {
        showPage(Page::PersonalList);
    }
    if (isPageVisible(Page::CompanyList))
        loadEnterprisePage();
    else
        loadPersonalPage();
}

// Records that the view exists and has been set up, not that its content has arrived. The key is
// the page of the form, not the web view.
void VxAdvancedPermissionDlg::markPageLoaded(QWidget *page)
{
    m_loadedPages.insert(page);
}

// A PDF takes its own page whatever the setting says. Only the default setting uses the server
// address; the other two pages are resources of the program.
QString VxAdvancedPermissionDlg::personalListPageUrl(const QString &server) const
{
    if (isPdfDocument(reinterpret_cast<IUnknown *>(activeDocument())))
        return QStringLiteral("qrc:/webdlg2/rightlist_pdf.html");
    if (oldPersonalPageSetting() == 0)
        return server + QStringLiteral("/newdlg/index.html");
    return QStringLiteral("qrc:/webdlg2/rightlist.html");
}

// An address given to the constructor wins over the setting. It is appended to the server as it
// stands, so it has to begin with a slash, as "/webdlg/myright.html" does.
QString VxAdvancedPermissionDlg::enterpriseListPageUrl(const QString &server) const
{
    if (!m_enterpriseWebPageUrl.isEmpty())
        return server + m_enterpriseWebPageUrl;
    if (oldPersonalPageSetting() == 0)
        return server + QStringLiteral("/newdlg_ep/index.html");
    return server + QStringLiteral("/webdlg/index.html");
}

// Creates the personal list view once. A call turned away because of the document, the login or
// the role leaves the page unmarked and the view null, so a later call can try again.
void VxAdvancedPermissionDlg::loadPersonalPage()
{
    if (m_loadedPages.contains(m_ui->permissionPage))
        return;
    IVDocument *document = activeDocument();
    if (!document || isHardwareEncrypted(document) || isSharedWorkbook(document))
        return;
    if (!isUserLogined() || m_titleBar->currentCompanyId() != 0)
        return;
    m_personalListView = new VxPersonalRightsWebView(m_ui->widget);
    m_personalListView->setObjectName(QStringLiteral("personalListView"));
    m_personalListView->setNotify(this);
    QString server;
    // This hands the text to the list view, so the view must already be assigned, and it has to
    // come before loadUrl so that the page finds its parameters.
    buildPageParamJson(server);
    putIntoPlaceholder(m_personalListView, m_ui->widget);
    m_personalListView->loadUrl(personalListPageUrl(server));
    m_personalListView->show();
    markPageLoaded(m_ui->permissionPage);
}

// Only the two known addresses change the title, and only the first also fixes the size of the
// dialog; with another address, or none, both stay as they are.
void VxAdvancedPermissionDlg::applyEnterprisePageTitle()
{
    QString title;
    if (m_enterpriseWebPageUrl == QLatin1String("/webdlg/myright.html")) {
        setFixedSize(VZELStyle::dpiScaledSize(QSize(284, 422)));
        title = tr("My Permissions");
    } else if (m_enterpriseWebPageUrl == QLatin1String("/webdlg/rightlist.html")) {
        title = tr("My Right List");
    } else {
        return;
    }
    if (m_simpleForm)
        m_titleBar->setTitleText(title);
    else
        m_titleBar->setTitle(title);
}

void VxAdvancedPermissionDlg::loadEnterprisePage()
{
    // Done ahead of the loaded check, so the title is set again even when the page already exists.
    applyEnterprisePageTitle();
    if (m_loadedPages.contains(m_ui->permissionPageEnt) || !activeDocument())
        return;
    m_enterpriseListView = new VxPermissionWebView(m_ui->widget_3);
    m_enterpriseListView->setObjectName(QStringLiteral("enterpriseListView"));
    m_enterpriseListView->setNotify(this);
    QString server;
    bool offline = false;
    // Besides giving the view its text, this tells whether the server can be reached, which
    // decides below where the page comes from.
    buildEnterprisePageParamJson(server, offline);
    putIntoPlaceholder(m_enterpriseListView, m_ui->widget_3);
    if (!offline) {
        m_enterpriseListView->loadUrl(enterpriseListPageUrl(server));
    } else if (registerWebPagePackage()) {
        // Straight from the verified package: no cookie, header or loading overlay.
        m_enterpriseListView->setUrl(QUrl(webPagePackageUrl(QStringLiteral("webdlg/myright.html"))));
    }
    m_enterpriseListView->show();
    markPageLoaded(m_ui->permissionPageEnt);
}

// Brings the company list in line with the current role. An existing view gets its new text first
// and is then reloaded; the other order could show the former company's parameters.
void VxAdvancedPermissionDlg::reloadEnterpriseListPage()
{
    if (!m_enterpriseListView) {
        loadEnterprisePage();
        return;
    }
    QString server;
    bool offline = false;
    buildEnterprisePageParamJson(server, offline);
    m_enterpriseListView->reloadPage();
}

void VxAdvancedPermissionDlg::changePermissionPageToEnt()
{
    if (!isPageVisible(Page::PersonalList))
        return;
    showPage(Page::CompanyList);
    reloadEnterpriseListPage();
}

void VxAdvancedPermissionDlg::changePermissionPageFromEnt()
{
    if (!isPageVisible(Page::CompanyList))
        return;
    showPage(Page::PersonalList);
    // The pointer is tested because an earlier load may have been turned away, for example before
    // the login; such a page gets its first load here.
    if (!m_personalListView)
        loadPersonalPage();
    else
        m_personalListView->reloadPage();
}

// The visible page stays the same when one company follows another; only its parameters and
// content are renewed.
void VxAdvancedPermissionDlg::changePermissionPageFromEntToEnt()
{
    if (!isPageVisible(Page::CompanyList))
        return;
    reloadEnterpriseListPage();
}

void VxAdvancedPermissionDlg::attachSimulatedClick(VxPermissionWebView *view)
{
    if (view)
        new SimulatedClickNotify(view);
}

void VxAdvancedPermissionDlg::changePermissionEditPageToEnt()
{
    if (!isPageVisible(Page::PersonalEdit))
        return;
    // The edit page must be left first: that answers the waiting task and brings back the personal
    // list, without which the next call returns at once.
    hidePermissionEditPage(kNotSubmitted);
    changePermissionPageToEnt();
    // Either step above may stop early, for example when no task was pending, so the click is
    // attached only if the company list is really showing.
    if (isPageVisible(Page::CompanyList))
        attachSimulatedClick(m_enterpriseListView);
}

void VxAdvancedPermissionDlg::changePermissionEditPageFromEnt()
{
    if (!isPageVisible(Page::CompanyEdit))
        return;
    // Leaving the edit page shows the company list, which the next call requires before it moves
    // on to the personal list.
    hideEntPermissionEditPage(kNotSubmitted);
    changePermissionPageFromEnt();
    if (isPageVisible(Page::PersonalList))
        attachSimulatedClick(m_personalListView);
}

// The edit page is closed even though the role remains a company, because its task was started
// from the list of the former one.
void VxAdvancedPermissionDlg::changePermissionEditPageFromEntToEnt()
{
    if (!isPageVisible(Page::CompanyEdit))
        return;
    hideEntPermissionEditPage(kNotSubmitted);
    changePermissionPageFromEntToEnt();
    if (isPageVisible(Page::CompanyList))
        attachSimulatedClick(m_enterpriseListView);
}

// Moves the pages to the role just chosen, where 0 is the personal account. From the personal edit
// page, 42 ends the edit and opens the company list, while 0 changes nothing. On the company pages
// a nonzero id reloads the list without being compared with the id before it.
void VxAdvancedPermissionDlg::onCompanyChange(qint64 companyId)
{
    switch (currentPage()) {
    case Page::PersonalEdit:
        if (companyId != 0)
            changePermissionEditPageToEnt();
        break;
    case Page::CompanyEdit:
        if (companyId == 0)
            changePermissionEditPageFromEnt();
        else
            changePermissionEditPageFromEntToEnt();
        break;
    case Page::CompanyList:
        if (companyId == 0)
            changePermissionPageFromEnt();
        else
            changePermissionPageFromEntToEnt();
        break;
    case Page::PersonalList:
        if (companyId != 0)
            changePermissionPageToEnt();
        break;
    }
}

void VxAdvancedPermissionDlg::showEditPageError()
{
    QMessageBox::warning(this, QStringLiteral("error"), QStringLiteral("error"), QMessageBox::Ok);
}

// Opens the account selector for a task of the personal list page. The answer comes back later
// through hidePermissionEditPage, so the task id is kept until then.
void VxAdvancedPermissionDlg::showPermissionEditPage(QString json)
{
    QString data;
    QString taskId;
    if (!parseEditRequest(json, &data, &taskId))
        return;
    // A second request during an edit is refused before anything is stored, so the pending task
    // remains the one the open page will answer.
    if (isPageVisible(Page::PersonalEdit)) {
        showEditPageError();
        return;
    }
    showPage(Page::PersonalEdit);
    m_pendingPersonalTask = taskId;
    // The load number goes back with the answer, tying it to the load of the list page that asked.
    m_pendingPersonalLoad = m_personalListView ? m_personalListView->pageLoad() : 0;
    if (!m_personalEditView) {
        m_personalEditView = new VxPersonalRightsWebView(m_ui->widget_2);
        m_personalEditView->setObjectName(QStringLiteral("personalEditView"));
        m_personalEditView->setNotify(this);
        // Set before loadUrl, and before reloadPage below, so that the page finds the data of this
        // request when it starts.
        m_personalEditView->setParamData(data);
        putIntoPlaceholder(m_personalEditView, m_ui->widget_2);
        m_personalEditView->loadUrl(kTargetSelectorPage);
    } else {
        m_personalEditView->setParamData(data);
        m_personalEditView->reloadPage();
    }
    // The tip blocks in exec(), so it is started from a timer after this slot has returned. With
    // the dialog as context, the timer does nothing once the dialog is gone.
    QTimer::singleShot(100, this, &VxAdvancedPermissionDlg::promptShownNewPermissionDlg);
}

// The common way out of both edit pages: back to the list page, then the answer to its task. If
// the edit page is no longer visible, as when it submits twice, the user gets the error box and
// nothing is sent.
bool VxAdvancedPermissionDlg::leaveEditPage(Page editPage, Page listPage, VxPermissionWebView *listView,
                                            const QString &taskId, int pageLoad, const QString &json)
{
    if (!isPageVisible(editPage) || taskId.isEmpty()) {
        showEditPageError();
        return false;
    }
    showPage(listPage);
    if (listView)
        listView->callbackToPage(taskId, json, pageLoad);
    return true;
}

void VxAdvancedPermissionDlg::hidePermissionEditPage(QString json)
{
    leaveEditPage(Page::PersonalEdit, Page::PersonalList, m_personalListView, m_pendingPersonalTask, m_pendingPersonalLoad,
                  json);
}

// Opens an edit page whose address the company list names in its request. Every check comes before
// showPage, so a refused request leaves the current page in place. A missing task or an edit
// already open shows the error box; unusable data is dropped silently.
void VxAdvancedPermissionDlg::showEntPermissionEditPage(QString json)
{
    QString data;
    QString taskId;
    if (!parseEditRequest(json, &data, &taskId))
        return;
    if (taskId.isEmpty() || isPageVisible(Page::CompanyEdit)) {
        showEditPageError();
        return;
    }
    QJsonParseError error;
    // The data is itself JSON text inside the request and needs its own parse. It must be an
    // object with a "Url", such as {"Url": "/a.html"}.
    const QJsonDocument dataDocument = QJsonDocument::fromJson(data.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !dataDocument.isObject() || dataDocument.object().isEmpty())
        return;
    const QJsonValue url = dataDocument.object().value(QStringLiteral("Url"));
    if (!url.isString() || url.toString().isEmpty())
        return;
    // Only a path on the rights server: "Url" must not name another host.
    if (!url.toString().startsWith(QLatin1Char('/')) || url.toString().startsWith(QLatin1String("//")))
        return;
    showPage(Page::CompanyEdit);
    m_pendingEnterpriseTask = taskId;
    m_pendingEnterpriseLoad = m_enterpriseListView ? m_enterpriseListView->pageLoad() : 0;
    if (!m_enterpriseEditView) {
        m_enterpriseEditView = new VxPermissionWebView(m_ui->widget_4);
        m_enterpriseEditView->setObjectName(QStringLiteral("enterpriseEditView"));
        m_enterpriseEditView->setNotify(this);
        m_enterpriseEditView->setParamData(data);
        putIntoPlaceholder(m_enterpriseEditView, m_ui->widget_4);
        m_enterpriseEditView->loadUrl(SecDocServerHelper::getDomain() + url.toString());
    } else {
        m_enterpriseEditView->setParamData(data);
        m_enterpriseEditView->reloadPage();
    }
}

void VxAdvancedPermissionDlg::hideEntPermissionEditPage(QString json)
{
    leaveEditPage(Page::CompanyEdit, Page::CompanyList, m_enterpriseListView, m_pendingEnterpriseTask,
                  m_pendingEnterpriseLoad, json);
}

// Shows the tip once per stored settings. The flag is written before exec(), whose own event loop
// could otherwise let a second timer open the tip again.
void VxAdvancedPermissionDlg::promptShownNewPermissionDlg()
{
    VxCorvaneSettings settings;
    if (settings.value(QStringLiteral("shownNewPermissionDlg"), false).toBool())
        return;
    settings.setValue(QStringLiteral("shownNewPermissionDlg"), true);
    VxAuthorizationTipDlg tip(nullptr);
    tip.exec();
}
