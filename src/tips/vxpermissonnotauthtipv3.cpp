#include "tips/vxpermissonnotauthtipv3.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <json/value.h>
#include <json/writer.h>

#include "core/accounthelpers.h"
#include "core/documentfunctions.h"
#include "core/featureswitch.h"
#include "core/vfileusingsetter.h"
#include "core/vxcorvanetelemetry.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "service/accountlookups.h"
#include "service/accountrequests.h"
#include "service/currentdocrightdatahandler.h"
#include "tips/permissionapplication.h"
#include "tips/tipaccountservice.h"
#include "vcloudaccountservice.h"
#include "vsecdocserverhelper.h"
#include "vshadowborder.h"
#include "vzeluserinfo.h"
#include "widgets/userlinelinklabel.h"
#include "widgets/vxbuttonstyles.h"
#include "widgets/vxwidgetscale.h"

namespace {

const char kContext[] = "VxPermissonNotAuthTipV3";
const QString kFont = QStringLiteral("微软雅黑");

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QString &color, int pixelSize)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color:%1;font-family:'%2';").arg(color, kFont));
    QFont font = label->font();
    font.setPixelSize(vxscale::px(pixelSize));
    label->setFont(font);
    return label;
}

QLabel *makeDescription(QWidget *parent, const QString &name)
{
    QLabel *label = makeLabel(parent, name, QString(), QStringLiteral("#808080"), 12);
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    return label;
}

QString descriptionHtml(const QString &text)
{
    return QStringLiteral("<div style='color:#808080;font-family:微软雅黑;line-height:%1;'>%2</div>")
        .arg(vxscale::css(22), text);
}

QPushButton *makeWayButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFixedSize(VZELStyle::dpiScaledSize(QSize(96, 28)));
    QFont font = button->font();
    font.setPixelSize(vxscale::px(12));
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("QPushButton{color:#FFFFFF;background-color:#5087E5;border-radius:%1;"
                                         "font-family:'%2';}"
                                         "QPushButton:hover{background-color:#7CABF2;}"
                                         "QPushButton:pressed{background-color:#3966BF;}"
                                         "QPushButton:disabled{background-color:#E5E5E5;color:#B2B2B2;}")
                              .arg(vxscale::css(3), kFont));
    return button;
}

// One way out: its heading and text on the left, its button on the right.
QHBoxLayout *wayRow(QLabel *heading, QLabel *text, int textSpacing, QPushButton *button)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 6, 0, 5);
    row->setSpacing(26);
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(textSpacing);
    texts->addWidget(heading);
    texts->addWidget(text);
    row->addLayout(texts, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addSpacing(5);
    buttons->addWidget(button);
    buttons->addStretch();
    row->addLayout(buttons);
    return row;
}

} // namespace

bool isCurrentUserOfCompany(qint64 companyId)
{
    VCloudAccountService *service = tipAccountService();
    if (!service)
        return false;
    VZELUserInfo info;
    service->userInfo(&info);
    if (!info.logined())
        return false;
    bool ok = false;
    qint64 ownCompany = info.companyID().toLongLong(&ok, 10);
    if (!ok)
        ownCompany = 0;
    if (ownCompany == companyId)
        return true;
    if (companyId == 0)
        return isCurrentCompanyListed(nullptr);
    return false;
}

QString VxPermissonNotAuthTipV3::taskId()
{
    return QStringLiteral("noauth_dlg_apply_permission_task");
}

VxPermissonNotAuthTipV3::VxPermissonNotAuthTipV3(QWidget *parent, const QString &docGuid, const QString &userId,
                                                 const QString &creatorId, const qint64 &docCompanyId,
                                                 VFileUsingSetter *setter)
    : VxPermissionTitleBaseDlg(parent)
    , m_fileUsing(setter)
    , m_docGuid(docGuid)
    , m_userId(userId)
    , m_creatorId(creatorId)
    , m_docCompanyId(docCompanyId)
{
    setObjectName(QStringLiteral("VxPermissonNotAuthTipV3"));
    setFixedSize(VZELStyle::dpiScaledSize(QSize(560, 307)));
    setStyleSheet(QStringLiteral("VxPermissonNotAuthTipV3{background-color:rgba(252,252,252,255);"
                                 "box-shadow:0px 1px 2px 0px rgba(0,0,0,51);}"));
    setAttribute(Qt::WA_StyledBackground);
    m_shadowBorder = new VShadowBorder(this, this, false, 10);
    m_shadowBorder->setLegacyDrawingStyle(true);
    m_shadowBorder->setRadius(4);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setTitleHeight(82);

    QString userName;
    QString userLogin;
    loginTypeDisplayName(userId, &userName, &userLogin, false);
    m_accountText = QStringLiteral("%1(%2)").arg(truncateWithEllipsis(userName, 8), userLogin);
    m_accountWhole = QStringLiteral("%1(%2)").arg(userName, userLogin);
    QString creatorName;
    QString creatorLogin;
    loginTypeDisplayName(creatorId, &creatorName, &creatorLogin, false);
    m_creatorPlaceholders = QStringLiteral(" %1(%2 ZELID:%4)").arg(creatorName.toHtmlEscaped(),
                                                                    creatorLogin.toHtmlEscaped(), creatorId.toHtmlEscaped());

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(32, 28, 32, 34);
    mainLayout->setSpacing(0);

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    titleRow->addWidget(makeLabel(this, QStringLiteral("labelTitle"), tr("My account can not open the document"),
                                  QStringLiteral("#333333"), 22));
    titleRow->addStretch();
    auto *closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("btnClose"));
    closeButton->setFixedSize(VZELStyle::dpiScaledSize(QSize(16, 16)));
    closeButton->setStyleSheet(vxbuttonstyle::dialogClose());
    connect(closeButton, &QPushButton::clicked, this, QOverload<>::of(&VxPermissonNotAuthTipV3::onCloseBtnClicked));
    titleRow->addWidget(closeButton);
    mainLayout->addLayout(titleRow);
    mainLayout->addSpacing(28);

    QLabel *firstText = makeDescription(this, QStringLiteral("labelFirstWay"));
    firstText->setText(descriptionHtml(
        tr("My account") + QStringLiteral(" %1(%2 ZELID:%3) ，").arg(userName.toHtmlEscaped(),
                                                                    userLogin.toHtmlEscaped(), userId.toHtmlEscaped())
        + tr("If you have other account, you can try to change another account")));
    m_changeAccountButton = makeWayButton(this, QStringLiteral("btnChangeAccount"), tr("Change Account"));
    connect(m_changeAccountButton, &QPushButton::clicked, this, &VxPermissonNotAuthTipV3::onChangeAcc);
    mainLayout->addLayout(wayRow(makeLabel(this, QStringLiteral("labelWayFirst"), tr("Way First :"),
                                           QStringLiteral("#333333"), 16),
                                 firstText, 6, m_changeAccountButton));
    mainLayout->addStretch();

    m_applyTextLabel = makeDescription(this, QStringLiteral("labelSecondWay"));
    m_applyTextLabel->setText(
        descriptionHtml(tr("you can apply permission from document owner") + m_creatorPlaceholders + QLatin1Char(' ')));
    m_applyButton = makeWayButton(this, QStringLiteral("btnApply"), tr("Apply Permission"));
    connect(m_applyButton, &QPushButton::clicked, this, QOverload<>::of(&VxPermissonNotAuthTipV3::onSendReq));
    mainLayout->addLayout(wayRow(makeLabel(this, QStringLiteral("labelWaySecond"), tr("Way Second :"),
                                           QStringLiteral("#333333"), 16),
                                 m_applyTextLabel, 8, m_applyButton));
    mainLayout->addStretch();

    auto *helpRow = new QHBoxLayout;
    helpRow->setContentsMargins(0, 0, 0, 0);
    helpRow->setSpacing(5);
    helpRow->addWidget(makeLabel(this, QStringLiteral("labelHelp"), tr("If you have question, please click"),
                                 QStringLiteral("#808080"), 12));
    m_helpLink = new UserLineLinkLabel(this);
    m_helpLink->setObjectName(QStringLiteral("linkHelp"));
    m_helpLink->setText(tr("help"));
    m_helpLink->setStyleSheet(QStringLiteral("QLabel{color:#5087E5;font-family:'%1';}QLabel:hover{color:#7CABF2;}")
                                  .arg(kFont));
    QFont helpFont = m_helpLink->font();
    helpFont.setPixelSize(vxscale::px(12));
    m_helpLink->setFont(helpFont);
    m_helpLink->setUnderline(true);
    connect(m_helpLink, &UserLineLinkLabel::labelClicked, this, &VxPermissonNotAuthTipV3::onTroubleshooting);
    helpRow->addWidget(m_helpLink);
    helpRow->addStretch();
    mainLayout->addLayout(helpRow);

    connectTipAccountSignals(this);
    connect(CurrentDocRightDataHandler::instance(), &CurrentDocRightDataHandler::sig_finishedApplyMorePermission,
            this, &VxPermissonNotAuthTipV3::onFinishApplyPermissionRequest);
    decideApply();
}

VxPermissonNotAuthTipV3::~VxPermissonNotAuthTipV3() = default;

void VxPermissonNotAuthTipV3::decideApply()
{
    bool canApply = isCurrentUserOfCompany(m_docCompanyId);
    if (!isApplyPermissionEnabled()) {
        bool creatorFlag = false;
        loginTypeKey(m_creatorId, &creatorFlag);
        canApply = creatorFlag && canApply;
    }
    m_applyButton->setVisible(canApply);
    if (!canApply) {
        m_applyTextLabel->setText(descriptionHtml(tr("Encryptors is") + m_creatorPlaceholders + QStringLiteral("，")
                                                  + tr("Can contact TA for authorization")));
    }
}

void VxPermissonNotAuthTipV3::onChangeAcc()
{
    postNoAuthorizationClickEvent(0);
    sendUsageEventArgs(6, 86, currentUserId(), m_docGuid);
    if (m_fileUsing && m_fileUsing->hasFilesInUse()) {
        reject();
        QMessageBox::information(parentWidget(), tr("Notice"),
                                 tr("Please close all documents opened by the current user before signing out."));
        return;
    }
    if (VCloudAccountService *service = tipAccountService())
        service->changeAccount(QString());
}

bool VxPermissonNotAuthTipV3::startApplication()
{
    if (!CurrentDocRightDataHandler::instance()->applyMorePermission(static_cast<int>(requestedOperations()), taskId(), m_docGuid))
        return false;
    m_applyButton->setEnabled(false);
    return true;
}

void VxPermissonNotAuthTipV3::onSendReq(bool silent)
{
    if (!silent) {
        postNoAuthorizationClickEvent(1);
        postApplyPermissionRequestEvent(1, 1);
    }
    startApplication();
}

void VxPermissonNotAuthTipV3::onSendReq()
{
    onSendReq(false);
}

void VxPermissonNotAuthTipV3::onUserInfoChanged(int)
{
    if (isTipUserSignedIn())
        accept();
}

void VxPermissonNotAuthTipV3::onLogincancel()
{
}

void VxPermissonNotAuthTipV3::onDisconnected()
{
}

void VxPermissonNotAuthTipV3::onTroubleshooting()
{
    postNoAuthorizationClickEvent(2);
    openUrlInBrowser(QStringLiteral("%1/helpcenter").arg(SecDocServerHelper::getDomain()));
}

void VxPermissonNotAuthTipV3::onCloseBtnClicked()
{
    postNoAuthorizationCloseEvent();
    close();
}

void VxPermissonNotAuthTipV3::onFinishApplyPermissionRequest(int code, const QString &task)
{
    if (task != taskId())
        return;
    const ApplicationResultTexts texts = applicationResultTexts(kContext, code, m_failureCount);
    if (texts.retryOffered)
        m_applyButton->setEnabled(true);
    if (texts.failed)
        ++m_failureCount;
    postApplyPermissionRequestEvent(1, texts.telemetryAction);
    const QString rights = QStringLiteral("%1，%2，%3，%4")
                               .arg(QObject::tr("read"), QObject::tr("edit"), QObject::tr("copy"), QObject::tr("print"));
    const int answer = execApplicationResultTip(this, kContext, texts, m_accountText, rights, m_accountWhole);
    if (texts.retryOffered && answer == 1)
        startApplication();
}

void VxPermissonNotAuthTipV3::keyPressEvent(QKeyEvent *event)
{
    // Swallows every key, Esc included: only the buttons close the tip.
    if (event->key() == Qt::Key_I && event->modifiers() == (Qt::ControlModifier | Qt::AltModifier)) {
        Json::Value record(Json::objectValue);
        record["creatorid"] = m_creatorId.toStdString();
        record["docguid"] = m_docGuid.toStdString();
        record["userid"] = currentUserId().toStdString();
        Json::FastWriter writer;
        copyToClipboard(QString::fromStdString(writer.write(record)));
    }
    event->accept();
}

void VxPermissonNotAuthTipV3::showEvent(QShowEvent *event)
{
    fitTipToContent(this);
    VxPermissionTitleBaseDlg::showEvent(event);
}
