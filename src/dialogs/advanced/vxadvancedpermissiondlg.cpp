#include "dialogs/advanced/vxadvancedpermissiondlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QPainter>

#include "core/accounthelpers.h"
#include "core/vxcorvanesettings.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "core/webaddresses.h"
#include "dialogs/advanced/advancedrightscomparison.h"
#include "dialogs/advanced/bridgeslots.h"
#include "dialogs/advanced/vxpermissionwebview.h"
#include "dialogs/advanced/vxpersonalrightswebview.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/moduleservices.h"
#include "service/vxcorvanememberservice.h"
#include "ui_dlgadvancedpermission.h"
#include "vshadowborder.h"
#include "vxapplication.h"
#include "vxmainwindow.h"
#include "vzelstyle.h"
#include "widgets/vadvancepermissiondlgtitle.h"

namespace {

int scaled(int length)
{
    return static_cast<int>(VZELStyle::dpiScaled(length));
}

} // namespace

VxAdvancedPermissionDlg::VxAdvancedPermissionDlg(QWidget *parent, const QString &enterpriseWebPageUrl,
                                                 const QString &tabName, int entrySource, bool hasPrincipal,
                                                 const QString &lastPosition)
    : VxPermissionTitleBaseDlg(parent)
    , m_ui(std::make_unique<Ui::DlgAdvancedPermission>())
    , m_tabName(tabName)
    , m_lastPosition(lastPosition)
    , m_hasPrincipal(hasPrincipal)
    , m_entrySource(entrySource)
    , m_enterpriseWebPageUrl(enterpriseWebPageUrl)
{
    m_ui->setupUi(this);
    m_shadow = new VShadowBorder(this, this, false, 10);
    m_shadow->setLegacyDrawingStyle(true);
    m_shadow->setRadius(scaled(4));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    if (IVDocumentRights *rights = activeDocumentRights()) {
        if (FAILED(rights->principalList(m_rightsList.put())))
            m_rightsList.reset();
    }

    VxCorvaneSettings settings;
    const int oldPersonalPage = settings.value(QStringLiteral("old_permissionpage_personal"), 0).toInt();
    m_simpleForm = enterpriseWebPageUrl.isEmpty() && oldPersonalPage == 0;
    m_titleBar = new VAdvancePermissionDlgTitle(this);
    m_titleBar->setObjectName(QStringLiteral("advancePermissionDlgTitle"));
    if (m_simpleForm)
        setupSimpleForm();
    else
        setupFullForm();

    if (ModuleInstance *instance = moduleservices::instance()) {
        if (VxCorvaneMemberService *service = instance->memberService())
            connect(service, &VxCorvaneMemberService::userLoginFinish, this,
                    &VxAdvancedPermissionDlg::onUserLoginFinished);
    }
    connect(m_titleBar, &VAdvancePermissionDlgTitle::closeBtnPressed, this,
            &VxAdvancedPermissionDlg::onTitleButtonClose);
    connect(m_titleBar, &VAdvancePermissionDlgTitle::initFinished, this, &VxAdvancedPermissionDlg::onDelayShowDialog);
    connect(&m_titleBar->companyListRefresher(), &CompanyListRefresher::companiesArrived, this,
            &VxAdvancedPermissionDlg::refreshPageParams);
    connect(m_titleBar, &VAdvancePermissionDlgTitle::companyChange, this, &VxAdvancedPermissionDlg::onCompanyChange,
            Qt::QueuedConnection);

    scaleForm();
}

VxAdvancedPermissionDlg::~VxAdvancedPermissionDlg() = default;

void VxAdvancedPermissionDlg::setupSimpleForm()
{
    m_titleBar->setDraggable(false);
    m_titleBar->setFixedHeight(scaled(76));
    m_titleBar->setupSimpleTitle();
    m_titleBar->setTitleText(tr("Add Specify Person"));
    m_ui->verticalLayout->insertWidget(0, m_titleBar);
    // The dialog's own band moves the window.
    setTitleHeight(76);
    chooseSimpleFormSize();
}

void VxAdvancedPermissionDlg::setupFullForm()
{
    m_titleBar->setFixedHeight(scaled(32));
    m_ui->verticalLayout->insertWidget(0, m_titleBar);
    m_titleBar->setTitle(tr("Document Permission"));
    m_titleBar->setIcon(QIcon(pixmapPathFormat().arg(QStringLiteral("logo_%1").arg(QCoreApplication::applicationName()))));
    setFixedSize(VZELStyle::dpiScaledSize(QSize(950, 548)));
}

void VxAdvancedPermissionDlg::chooseSimpleFormSize()
{
    IVDocument *document = activeDocument();
    const qint64 documentId = document ? documentFileId(document, true) : -1;
    const bool company = isCompanyAccount();
    if (!isActiveDocumentProtected()) {
        if (company)
            setWindowSize(1054, 634);
        else
            setWindowSize(425, 634);
        return;
    }
    if (company && documentId != -1 && documentId != 0)
        setWindowSize(1054, 634);
    else if (documentId == 0 && (company || m_hasPrincipal))
        setWindowSize(1002, 634);
    else if (documentId == 0)
        setWindowSize(425, 634);
}

void VxAdvancedPermissionDlg::scaleForm()
{
    const QList<QWidget *> widgets = {m_ui->permissionPage, m_ui->widget, m_ui->changePermissionAccountPage,
                                      m_ui->widget_2, m_ui->permissionPageEnt, m_ui->widget_3,
                                      m_ui->changePermissionAccountPageEnt, m_ui->widget_4,
                                      m_ui->mainContentStackedWidget};
    for (QWidget *widget : widgets) {
        const QSize maximum = widget->maximumSize();
        widget->setMinimumSize(VZELStyle::dpiScaledSize(widget->minimumSize()));
        if (maximum.width() < QWIDGETSIZE_MAX && maximum.height() < QWIDGETSIZE_MAX)
            widget->setMaximumSize(VZELStyle::dpiScaledSize(maximum));
    }
    const QList<QLayout *> layouts = {m_ui->verticalLayout, m_ui->verticalLayout_2, m_ui->verticalLayout_3,
                                      m_ui->verticalLayout_4, m_ui->verticalLayout_5};
    for (QLayout *layout : layouts) {
        layout->setContentsMargins(VZELStyle::dpiScaledMargins(layout->contentsMargins()));
        layout->setSpacing(scaled(layout->spacing()));
    }
}

VxAdvancedPermissionDlg::Page VxAdvancedPermissionDlg::currentPage() const
{
    return static_cast<Page>(m_ui->mainContentStackedWidget->currentIndex());
}

QWidget *VxAdvancedPermissionDlg::pageWidget(Page page) const
{
    return m_ui->mainContentStackedWidget->widget(static_cast<int>(page));
}

void VxAdvancedPermissionDlg::showPage(Page page)
{
    m_ui->mainContentStackedWidget->setCurrentIndex(static_cast<int>(page));
}

bool VxAdvancedPermissionDlg::isPageVisible(Page page) const
{
    return currentPage() == page;
}

void VxAdvancedPermissionDlg::notifyClosingListPage()
{
    if (isPageVisible(Page::CompanyList) && m_enterpriseListView)
        m_enterpriseListView->nativeNotify(QStringLiteral("ClosePermissionDlg"), QString());
    if (isPageVisible(Page::PersonalList) && m_personalListView)
        m_personalListView->nativeNotify(QStringLiteral("ClosePermissionDlg"), QString());
}

bool VxAdvancedPermissionDlg::onTitleButtonClose()
{
    notifyClosingListPage();
    int event = 0;
    switch (currentPage()) {
    case Page::PersonalList:
        event = 22;
        break;
    case Page::PersonalEdit:
        event = 16;
        break;
    case Page::CompanyList:
        event = 27;
        break;
    case Page::CompanyEdit:
        break;
    }
    if (event != 0)
        sendUsageEventArgs(8, event, QString(), QString());
    return close();
}

void VxAdvancedPermissionDlg::reject()
{
    notifyClosingListPage();
    QDialog::reject();
}

void VxAdvancedPermissionDlg::accept()
{
    // The role in the title bar picks the list view, whichever view's page confirmed: a
    // hidden company page cannot hand its rights to the personal account. An unknown role
    // (-1) has no list page to read.
    const qint64 companyId = m_titleBar->currentCompanyId();
    if (companyId == 0) {
        if (m_personalListView)
            acceptRights(0, m_personalListView->getRetData(), m_personalListView->getRetEditRightData());
    } else if (companyId > 0) {
        if (m_enterpriseListView)
            acceptRights(companyId, m_enterpriseListView->getRetData(), m_enterpriseListView->getRetEditRightData());
    }
}

void VxAdvancedPermissionDlg::acceptRights(qint64 companyId, const QString &rights, const QString &editRights)
{
    // The opener writes the result into the document: only for an account that may manage
    // its rights, whatever the page asked before.
    if (!mayManageActiveDocumentRights())
        return;
    if (areReturnedRightsUnchanged(m_loadedRights, rights))
        return;
    m_result.clear();
    m_result.insert(QStringLiteral("companyId"), QVariant::fromValue<qint64>(companyId));
    m_result.insert(QStringLiteral("docRights"), rights);
    m_result.insert(QStringLiteral("docEditRights"), editRights);
    setResult(1);
    close();
}

void VxAdvancedPermissionDlg::addInspector(QWidget *inspector)
{
    if (!inspector)
        return;
    setGeometry(geometry().adjusted(0, 0, 0, 400));
    inspector->resize(m_ui->permissionPageEnt->width(), 400);
    inspector->setMinimumHeight(400);
    m_ui->verticalLayout->addWidget(inspector);
    setFixedHeight(height() + 400);
}

void VxAdvancedPermissionDlg::setWindowSize(int width, int height)
{
    setFixedSize(static_cast<int>(VZELStyle::dpiScaled(width)), static_cast<int>(VZELStyle::dpiScaled(height)));
    if (VxMainWindow *window = VxApplication::currentMainWindow()) {
        const QPoint centre = window->mapToGlobal(window->rect().center());
        move(centre - QPoint(this->width() / 2, this->height() / 2));
    }
}

void VxAdvancedPermissionDlg::onApplyAccountEncryptBtnClicked()
{
}

void VxAdvancedPermissionDlg::onClearPermissionLnkClicked()
{
    close();
}

void VxAdvancedPermissionDlg::onLoginBtnClicked()
{
    requestUserLogin();
}

void VxAdvancedPermissionDlg::onUserLoginFinished(bool logined)
{
    if (!logined)
        reject();
}

void VxAdvancedPermissionDlg::onMemberMangerClicked()
{
    openUrlInBrowser(corvane::signInPageUrl(corvane::deploymentServiceBase(corvane::kServiceDrive)));
}

void VxAdvancedPermissionDlg::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(248, 248, 248));
}

void VxAdvancedPermissionDlg::closeEvent(QCloseEvent *event)
{
    if (ModuleInstance *instance = moduleservices::instance()) {
        if (VxCorvaneMemberService *service = instance->memberService())
            service->clearPendingHistory();
    }
    // Accepted without reject(): a result set by accept() survives the close.
    event->accept();
}

void VxAdvancedPermissionDlg::showEvent(QShowEvent *event)
{
    VxPermissionTitleBaseDlg::showEvent(event);
}
