#include "dialogs/protection/vxdocumentsecuritycenterdlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include "core/vxcorvaneusage.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/protection/securitycenterrank.h"
#include "dialogs/protection/vxdocumentsecuritycenterdlgchildpage.h"
#include "dialogs/protection/vxdocumentsecuritycenterdlgtitle.h"
#include "service/moduleservices.h"
#include "service/vxcorvanememberservice.h"
#include "vapplication.h"
#include "vshadowborder.h"
#include "vzelstyle.h"
#include "vzeluserinfo.h"

namespace {

constexpr int kShadowStyleHint = int(0xFC000023);

int px(double length)
{
    return int(VZELStyle::dpiScaled(length));
}

} // namespace

VCloudAccountService *securityCenterAccountService()
{
    VApplication *app = VApplication::instance();
    return app ? app->cloudAccountService() : nullptr;
}

VxDocumentSecurityCenterDlg::VxDocumentSecurityCenterDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("VxDocumentSecurityCenterDlg"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_shadow = new VShadowBorder(this, this, false, 22);
    if (style()->styleHint(QStyle::StyleHint(kShadowStyleHint), nullptr, this))
        m_shadow->setColorMultiplier(2.0f);
    resize(VZELStyle::dpiScaledSize(QSize(800, 520)));

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    auto *title = new VxDocumentSecurityCenterDlgTitle(this);
    connect(title, &VxDocumentSecurityCenterDlgTitle::closeBtnPressed, this, &VxDocumentSecurityCenterDlg::reject);
    main->addWidget(title);
    main->addStretch();

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *left = new QVBoxLayout;
    left->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(32, 48, 0, 0)));
    left->setSpacing(0);
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("SecurityRank_Icon"));
    left->addWidget(icon);
    left->addSpacing(px(16));
    auto *descript = new QLabel(this);
    descript->setObjectName(QStringLiteral("SecurityRank_Descript_Label"));
    descript->setAlignment(Qt::AlignCenter);
    left->addWidget(descript);
    left->addSpacing(px(8));
    auto *tips = new QLabel(this);
    tips->setObjectName(QStringLiteral("SecurityRank_Tips_Label"));
    tips->setAlignment(Qt::AlignCenter);
    left->addWidget(tips);
    left->addStretch();
    row->addLayout(left);
    row->addStretch();

    auto *right = new QVBoxLayout;
    right->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(0, 16, 40, 24)));
    right->setSpacing(0);
    right->addWidget(new VxDocumentSecurityCenterDlgChildPage(this));
    row->addLayout(right);
    main->addLayout(row);

    if (ModuleInstance *instance = moduleservices::instance()) {
        if (VxCorvaneMemberService *service = instance->memberService())
            connect(service, &VxCorvaneMemberService::userLoginFinish, this,
                    &VxDocumentSecurityCenterDlg::onUserLoginFinished);
    }
    requestRoamingMode();
}

VxDocumentSecurityCenterDlg::~VxDocumentSecurityCenterDlg()
{
    // The parts go with the dialog's children, after this list: they must not reach back.
    for (VxDocumentSecurityCenterDlgElementBase *section : qAsConst(m_sections))
        section->detachDialog();
    m_sections.clear();
}

void VxDocumentSecurityCenterDlg::addSection(VxDocumentSecurityCenterDlgElementBase *section)
{
    if (section && !m_sections.contains(section))
        m_sections.append(section);
}

void VxDocumentSecurityCenterDlg::removeSection(VxDocumentSecurityCenterDlgElementBase *section)
{
    m_sections.removeAll(section);
}

void VxDocumentSecurityCenterDlg::requestRoamingMode()
{
    if (VCloudAccountService *service = securityCenterAccountService())
        service->call(QStringLiteral("getRoamingMode"), QStringList(), this, QStringLiteral("onGetRoamingMode"));
}

void VxDocumentSecurityCenterDlg::onGetRoamingMode(bool ok, const QString &, const VRpcResponse &response)
{
    m_roamingAuto = ok && response.value(QStringLiteral("roamingmode")) == QLatin1String("auto");
    updateSecurityRank(nullptr);
}

void VxDocumentSecurityCenterDlg::updateSecurityRank(const bool *roaming)
{
    if (roaming)
        m_roamingAuto = *roaming;
    QString text;
    QString advice;
    const int rank = computeSecurityRank(&text, activeDocument(), &advice, m_roamingAuto);
    if (auto *label = findChild<QLabel *>(QStringLiteral("SecurityRank_Descript_Label"))) {
        label->setText(text);
        label->setStyleSheet(QStringLiteral("QLabel {color: %1; font-size:%2px; font-family:微软雅黑;font-weight:bold;}")
                                 .arg(securityRankColor(rank))
                                 .arg(VZELStyle::dpiScaled(22), 0, 'g'));
    }
    if (auto *label = findChild<QLabel *>(QStringLiteral("SecurityRank_Tips_Label"))) {
        label->setText(advice);
        label->setStyleSheet(QStringLiteral("QLabel {color: #AAAAAA; font-size:%1px; font-family:微软雅黑;}")
                                 .arg(VZELStyle::dpiScaled(16)));
    }
    if (auto *label = findChild<QLabel *>(QStringLiteral("SecurityRank_Icon"))) {
        const QString name = rank >= 3 ? QStringLiteral("safe") : QStringLiteral("danger");
        label->setPixmap(QPixmap(securityCenterIconPath(name, false, false))
                             .scaled(VZELStyle::dpiScaledSize(QSize(264, 264)), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation));
        label->setProperty("rankPicture", name);
    }
}

int VxDocumentSecurityCenterDlg::checkLogin(VxDocumentSecurityCenterDlgElementBase *section, const QString &slotName,
                                            bool needLogin)
{
    m_pendingSection = nullptr;
    m_pendingSlot.clear();
    if (!needLogin)
        return kGoOn;
    VCloudAccountService *service = securityCenterAccountService();
    if (!service)
        return kNoAccountService;
    VZELUserInfo info;
    service->userInfo(&info);
    if (info.logined())
        return kGoOn;
    m_pendingSection = section;
    m_pendingSlot = slotName;
    service->showSignIn(0, QString(), QString());
    return kParked;
}

void VxDocumentSecurityCenterDlg::onUserLoginFinished(bool logined)
{
    if (logined) {
        if (m_pendingSection && !m_pendingSlot.isEmpty())
            QMetaObject::invokeMethod(m_pendingSection.data(), m_pendingSlot.toLatin1().constData(),
                                      Qt::QueuedConnection);
    } else if (!activeDocument()) {
        reject();
    } else {
        for (VxDocumentSecurityCenterDlgElementBase *section : qAsConst(m_sections))
            QMetaObject::invokeMethod(section, "updateContent", Qt::QueuedConnection);
    }
    m_pendingSection = nullptr;
    m_pendingSlot.clear();
}

void VxDocumentSecurityCenterDlg::reject()
{
    const bool fromTitle = qobject_cast<VxDocumentSecurityCenterDlgTitle *>(sender()) != nullptr;
    sendUsageEventList(10, 12, fromTitle ? QStringLiteral("1") : QStringLiteral("0"));
    QDialog::reject();
}

void VxDocumentSecurityCenterDlg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xF7, 0xF7, 0xF7));
    if (!m_shownReported) {
        m_shownReported = true;
        sendUsageEventList(10, 13, QString());
    }
}
