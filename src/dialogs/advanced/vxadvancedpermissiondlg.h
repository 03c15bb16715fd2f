#pragma once
// The advanced permission dialog: web pages in which the owner chooses which accounts and
// groups may use the document, for the personal account or one of its companies. A list
// page and an edit page per role, stacked; the result map is filled when a list page
// accepts changed rights.

#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>

#include <memory>

#include "core/comref.h"
#include "dialogs/advanced/ipermissionwebviewnotify.h"
#include "widgets/vxpermissiontitlebasedlg.h"

namespace Json {
class Value;
}
namespace Ui {
class DlgAdvancedPermission;
}
struct IVPrincipalList;
struct IVSecurityDocument;
class QWidget;
class VAdvancePermissionDlgTitle;
class VShadowBorder;
class VxPermissionWebView;
class VxPersonalRightsWebView;

class VxAdvancedPermissionDlg : public VxPermissionTitleBaseDlg, public IPermissionWebViewNotify
{
    Q_OBJECT

public:
    // The stacked pages, in the order of the form.
    enum class Page { PersonalList = 0, PersonalEdit = 1, CompanyList = 2, CompanyEdit = 3 };

    // parent: the permission dialog that opens this one.
    VxAdvancedPermissionDlg(QWidget *parent, const QString &enterpriseWebPageUrl, const QString &tabName,
                            int entrySource, bool hasPrincipal, const QString &lastPosition);
    ~VxAdvancedPermissionDlg() override;

    // "companyId" (qint64), "docRights", "docEditRights"; empty unless changed rights were accepted.
    QMap<QString, QVariant> getResult() const { return m_result; }

    // Reads the list view of the title bar's role, whichever page confirmed.
    void accept() override;
    void reject() override;
    QVariant execCommand(const QVariant &cmd, const QVariant &args) override;
    void addInspector(QWidget *inspector) override;
    void setWindowSize(int width, int height) override;

    // The simple form: no enterprise page address and the server's personal page in use.
    bool isSimpleForm() const { return m_simpleForm; }
    Page currentPage() const;
    VAdvancePermissionDlgTitle *titleBar() const { return m_titleBar; }
    VxPersonalRightsWebView *personalListView() const { return m_personalListView; }
    VxPersonalRightsWebView *personalEditView() const { return m_personalEditView; }
    VxPermissionWebView *enterpriseListView() const { return m_enterpriseListView; }
    VxPermissionWebView *enterpriseEditView() const { return m_enterpriseEditView; }
    QString lastPosition() const { return m_lastPosition; }

    // The page parameter texts; each hands its text to its list view and gives the rights
    // server's address. Nothing without an active document.
    void buildPageParamJson(QString &server);
    void buildEnterprisePageParamJson(QString &server, bool &offline);
    // The personal text, as buildPageParamJson hands it on.
    QString personalPageParamText(QString *server) const;
    // The company text; *offline is true when the rights server cannot be reached.
    QString enterprisePageParamText(QString *server, bool *offline) const;

    void addDocumentCreator(IVSecurityDocument *document, Json::Value &root, bool withName) const;
    void buildRoleList(const QMap<qint64, QString> &companies, Json::Value &out) const;
    QString companyNickname(qint64 companyId, bool companyRole) const;

    // "SaveRightsToDoc": the page's rights JSON becomes the document's principal list; the
    // host's operation table when useHostConversion.
    void applyRightsToDocument(QString json, bool useHostConversion);

public slots:
    bool onTitleButtonClose();
    void onApplyAccountEncryptBtnClicked();
    void onClearPermissionLnkClicked();
    void onLoginBtnClicked();
    void onUserLoginFinished(bool logined);
    void onMemberMangerClicked();
    void showPermissionEditPage(QString json);
    void hidePermissionEditPage(QString json);
    void showEntPermissionEditPage(QString json);
    void hideEntPermissionEditPage(QString json);
    void changePermissionEditPageToEnt();
    void changePermissionEditPageFromEnt();
    void changePermissionEditPageFromEntToEnt();
    void changePermissionPageToEnt();
    void changePermissionPageFromEnt();
    void changePermissionPageFromEntToEnt();
    void promptShownNewPermissionDlg();
    void onCompanyChange(qint64 companyId);
    void onDelayShowDialog();
    // The pages loaded before the title's company list came read its roles from now on.
    void refreshPageParams();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setupSimpleForm();
    void setupFullForm();
    void chooseSimpleFormSize();
    void scaleForm();
    void notifyClosingListPage();
    void showPage(Page page);
    bool isPageVisible(Page page) const;
    QWidget *pageWidget(Page page) const;
    void loadPersonalPage();
    void loadEnterprisePage();
    void applyEnterprisePageTitle();
    void markPageLoaded(QWidget *page);
    void reloadEnterpriseListPage();
    void attachSimulatedClick(VxPermissionWebView *view);
    void showEditPageError();
    QString personalListPageUrl(const QString &server) const;
    QString enterpriseListPageUrl(const QString &server) const;
    void acceptRights(qint64 companyId, const QString &rights, const QString &editRights);
    // Queues slot with an edit-page request; false at once for a request it would refuse.
    QVariant queueEditPageRequest(const char *slot, const QString &request);
    void rejectThenCallParent(const char *slot, bool withTrue);
    void sendPageUsageRecord(const QString &text);
    void sendPageTelemetry(const QString &text);
    QVariant protectFromPage(const QString &position);
    void changeRoleFromPage(const QByteArray &json);
    bool leaveEditPage(Page editPage, Page listPage, VxPermissionWebView *listView, const QString &taskId,
                       int pageLoad, const QString &json);

    std::unique_ptr<Ui::DlgAdvancedPermission> m_ui;
    VShadowBorder *m_shadow = nullptr;
    VAdvancePermissionDlgTitle *m_titleBar = nullptr;
    VxPermissionWebView *m_enterpriseListView = nullptr;
    VxPersonalRightsWebView *m_personalListView = nullptr;
    VxPersonalRightsWebView *m_personalEditView = nullptr;
    VxPermissionWebView *m_enterpriseEditView = nullptr;
    QString m_tabName;
    QString m_lastPosition;
    bool m_hasPrincipal = false;
    int m_entrySource = 0;
    QSet<QWidget *> m_loadedPages;
    ComRef<IVPrincipalList> m_rightsList;
    QString m_enterpriseWebPageUrl;
    QMap<QString, QVariant> m_result;
    QString m_pendingPersonalTask;
    QString m_loadedRights;
    QString m_pendingEnterpriseTask;
    // The list pages that asked for the edit pages.
    int m_pendingPersonalLoad = 0;
    int m_pendingEnterpriseLoad = 0;
    bool m_simpleForm = false;
};
