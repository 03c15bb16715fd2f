#include "dialogs/protection/vxdocumentsecuritycentersections.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include "core/vxcorvaneusage.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/protection/securitycenterdesclabel.h"
#include "dialogs/protection/securitycenterrank.h"
#include "dialogs/protection/vxdocumentsecuritycenterdlg.h"
#include "vzelstyle.h"

namespace {

constexpr int kAuthPollMs = 200;
// The password rows show this mask whatever the password's length.
const QString kPasswordMask = QString(6, QChar(0x25CF));

int px(double length)
{
    return int(VZELStyle::dpiScaled(length));
}

QLabel *styledLabel(QWidget *parent, const QString &style, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(style);
    return label;
}

// The part's frame: translucent, frameless, as wide as the page.
void setUpSection(QWidget *section, QWidget *parent, QLabel *clickable)
{
    section->setAttribute(Qt::WA_TranslucentBackground);
    section->setWindowFlags(Qt::FramelessWindowHint);
    if (parent)
        section->setFixedWidth(parent->width());
    clickable->setCursor(Qt::PointingHandCursor);
    clickable->installEventFilter(section);
}

QHBoxLayout *firstRow(QWidget *section, const QString &title, QLabel *desc, QLabel *clickable)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    auto *titleLabel = styledLabel(section, securityCenterTitleStyle(), title);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(titleLabel);
    row->addSpacing(px(8));
    row->addWidget(desc, 1);
    row->addWidget(clickable);
    row->addSpacing(px(27));
    return row;
}

void setLink(QLabel *link, const QString &text, const char *name)
{
    link->setText(securityCenterLinkText(text));
    link->setObjectName(QLatin1String(name));
}

void updateRank(VxDocumentSecurityCenterDlgElementBase *section, const bool *roaming)
{
    if (VxDocumentSecurityCenterDlg *dialog = section->securityCenterDialog())
        dialog->updateSecurityRank(roaming);
}

} // namespace

QString securityCenterTitleStyle()
{
    return QStringLiteral("QLabel {color: #222222; font-size:%1px; font-family:微软雅黑;}").arg(VZELStyle::dpiScaled(14));
}

QString securityCenterDescStyle()
{
    return QStringLiteral("QLabel {color: #AAAAAA; font-size:%1px; font-family:微软雅黑;padding-top: 3px;}")
        .arg(VZELStyle::dpiScaled(12));
}

QString securityCenterLinkStyle()
{
    return QStringLiteral("QLabel {color: #4F87E4; font-size:%1px; font-family:微软雅黑;;font-weight:bold;}")
        .arg(VZELStyle::dpiScaled(12));
}

QString securityCenterGreyStyle()
{
    return QStringLiteral("QLabel {color: #AAAAAA; font-size:%1px; font-family:微软雅黑;}").arg(VZELStyle::dpiScaled(12));
}

QString securityCenterLinkText(const QString &text)
{
    return QStringLiteral("<u>%1</u>").arg(text.toHtmlEscaped());
}

void capLinkHeight(QLabel *link)
{
    // The row's height for the link, but never less than its styled font's line.
    link->ensurePolished();
    link->setMaximumHeight(qMax(px(16), link->fontMetrics().height()));
}

void queueSwitchOnRelease(QObject *section, QObject *clickable, QObject *watched, QEvent *event)
{
    if (watched == clickable && event->type() == QEvent::MouseButtonRelease)
        QMetaObject::invokeMethod(section, "onSwitch", Qt::QueuedConnection);
}

// ---- backup ---------------------------------------------------------------------------

VxDocumentSecurityCenterDlgBackupSetting::VxDocumentSecurityCenterDlgBackupSetting(QWidget *parent, bool cloud)
    : VxDocumentSecurityCenterDlgElementBase(parent)
    , m_cloud(cloud)
{
    setObjectName(QStringLiteral("VxDocumentSecurityCenterDlgBackupSetting"));
    m_switchLabel = new QLabel(this);
    m_switchLabel->setToolTip(tr("new doc or edited doc open"));
    m_descLabel = new SecurityCenterDescLabel(this);
    m_descLabel->setStyleSheet(securityCenterDescStyle());
    m_descLabel->setObjectName(QStringLiteral("descLabel"));
    setUpSection(this, parent, m_switchLabel);
    setMinimumHeight(px(56));
    QHBoxLayout *row = firstRow(this, tr("backup to cloud"), m_descLabel, m_switchLabel);
    row->setContentsMargins(px(24), 0, 0, 0);
    setLayout(row);
    updateContent(nullptr);
}

VxDocumentSecurityCenterDlgBackupSetting::~VxDocumentSecurityCenterDlgBackupSetting() = default;

void VxDocumentSecurityCenterDlgBackupSetting::updateContent()
{
    updateContent(nullptr);
}

void VxDocumentSecurityCenterDlgBackupSetting::updateContent(const bool *isAuto)
{
    if (!isAuto) {
        if (VCloudAccountService *service = securityCenterAccountService())
            service->call(QStringLiteral("getRoamingMode"), QStringList(), this, QStringLiteral("onGetRoamingMode"));
        return;
    }
    m_roamingAuto = *isAuto;
    const QString picture = m_roamingAuto ? QStringLiteral("switchon") : QStringLiteral("switchoff");
    m_switchLabel->setPixmap(QPixmap(securityCenterIconPath(picture, true, false))
                                 .scaled(VZELStyle::dpiScaledSize(QSize(30, 16)), Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation));
    m_switchLabel->setProperty("switchPicture", picture);
    m_descLabel->setFullText(m_roamingAuto ? tr("already to cloud") : tr("mutiple device check and edit"));
    m_switchLabel->setObjectName(m_roamingAuto ? QStringLiteral("takeOff") : QStringLiteral("takeOn"));
    m_switchLabel->setMaximumHeight(qMax(px(16), m_switchLabel->pixmap() ? m_switchLabel->pixmap()->height() : 0));
    updateRank(this, &m_roamingAuto);
}

void VxDocumentSecurityCenterDlgBackupSetting::onSwitch()
{
    VxDocumentSecurityCenterDlg *dialog = securityCenterDialog();
    if (m_cloud && dialog && dialog->checkLogin(this, QStringLiteral("doSwitch"), true) == VxDocumentSecurityCenterDlg::kGoOn)
        doSwitch();
}

void VxDocumentSecurityCenterDlgBackupSetting::doSwitch()
{
    VCloudAccountService *service = securityCenterAccountService();
    if (!service)
        return;
    service->call(QStringLiteral("changeRoamingMode"),
                  QStringList{m_roamingAuto ? QStringLiteral("manual") : QStringLiteral("auto")}, this,
                  QStringLiteral("onChangeRoamingMode"));
    sendUsageEventList(10, 2, m_switchLabel->objectName() == QLatin1String("takeOn") ? QStringLiteral("1")
                                                                                    : QStringLiteral("0"));
}

void VxDocumentSecurityCenterDlgBackupSetting::onGetRoamingMode(bool ok, const QString &, const VRpcResponse &response)
{
    const bool isAuto = ok && response.value(QStringLiteral("roamingmode")) == QLatin1String("auto");
    updateContent(&isAuto);
}

void VxDocumentSecurityCenterDlgBackupSetting::onChangeRoamingMode(bool, const QString &, const VRpcResponse &)
{
    updateContent(nullptr);
}

bool VxDocumentSecurityCenterDlgBackupSetting::eventFilter(QObject *watched, QEvent *event)
{
    queueSwitchOnRelease(this, m_switchLabel, watched, event);
    return VxDocumentSecurityCenterDlgElementBase::eventFilter(watched, event);
}

// ---- authentication -------------------------------------------------------------------

VxDocumentSecurityCenterDlgAuthenticateSetting::VxDocumentSecurityCenterDlgAuthenticateSetting(QWidget *parent)
    : VxDocumentSecurityCenterDlgElementBase(parent)
{
    setObjectName(QStringLiteral("VxDocumentSecurityCenterDlgAuthenticateSetting"));
    m_descLabel = new SecurityCenterDescLabel(this);
    m_descLabel->setStyleSheet(securityCenterDescStyle());
    m_descLabel->setObjectName(QStringLiteral("descLabel"));
    m_linkLabel = styledLabel(this, securityCenterLinkStyle());
    capLinkHeight(m_linkLabel);
    setUpSection(this, parent, m_linkLabel);
    setMinimumHeight(px(56));
    QHBoxLayout *row = firstRow(this, tr("document authrorized"), m_descLabel, m_linkLabel);
    row->setContentsMargins(px(24), 0, 0, 0);
    setLayout(row);
    m_lastState = -1;
    onCheckAuthState();
}

VxDocumentSecurityCenterDlgAuthenticateSetting::~VxDocumentSecurityCenterDlgAuthenticateSetting() = default;

void VxDocumentSecurityCenterDlgAuthenticateSetting::updateContent()
{
    // Only an authenticated document reads as authenticated; "not verified" asks again.
    const int state = documentEvidenceState(activeDocument());
    if (state == 1) {
        m_descLabel->setFullText(tr("already authorize"));
        setLink(m_linkLabel, tr("check authorize code"), "LookAuthorizationCode");
    } else if (state == 2) {
        m_descLabel->setFullText(tr("already modify"));
        setLink(m_linkLabel, tr("authorize again"), "ReAuthorization");
    } else {
        m_descLabel->setFullText(tr("update document status"));
        setLink(m_linkLabel, tr("go authorize"), "Authorization");
    }
    updateRank(this, nullptr);
    m_lastState = state;
}

void VxDocumentSecurityCenterDlgAuthenticateSetting::onCheckAuthState()
{
    if (documentEvidenceState(activeDocument()) != m_lastState)
        updateContent();
    QTimer::singleShot(kAuthPollMs, this, &VxDocumentSecurityCenterDlgAuthenticateSetting::onCheckAuthState);
}

void VxDocumentSecurityCenterDlgAuthenticateSetting::onSwitch()
{
    VxDocumentSecurityCenterDlg *dialog = securityCenterDialog();
    if (dialog && dialog->checkLogin(this, QStringLiteral("doSwitch"), true) == VxDocumentSecurityCenterDlg::kGoOn)
        doSwitch();
}

void VxDocumentSecurityCenterDlgAuthenticateSetting::doSwitch()
{
    const QString command = QStringLiteral("DocumentEncryption");
    if (!securityCenterCommand(command))
        return;
    const QString name = m_linkLabel->objectName();
    if (name == QLatin1String("LookAuthorizationCode"))
        sendUsageEventList(10, 4, QString());
    else if (name == QLatin1String("ReAuthorization"))
        sendUsageEventList(10, 5, QString());
    else
        sendUsageEventList(10, 3, QString());
    runSecurityCenterEntry(command, 2);
    updateContent();
    emit doneSwitch();
}

bool VxDocumentSecurityCenterDlgAuthenticateSetting::eventFilter(QObject *watched, QEvent *event)
{
    queueSwitchOnRelease(this, m_linkLabel, watched, event);
    return VxDocumentSecurityCenterDlgElementBase::eventFilter(watched, event);
}

// ---- password ---------------------------------------------------------------------------

VxDocumentSecurityCenterDlgPasswordEncryptSetting::VxDocumentSecurityCenterDlgPasswordEncryptSetting(QWidget *parent)
    : VxDocumentSecurityCenterDlgElementBase(parent)
{
    setObjectName(QStringLiteral("VxDocumentSecurityCenterDlgPasswordEncryptSetting"));
    m_descLabel = new SecurityCenterDescLabel(this);
    m_descLabel->setStyleSheet(securityCenterDescStyle());
    m_descLabel->setObjectName(QStringLiteral("descLabel"));
    m_linkLabel = styledLabel(this, securityCenterLinkStyle());
    capLinkHeight(m_linkLabel);
    setUpSection(this, parent, m_linkLabel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(24), 0, 0, 0);
    layout->setSpacing(0);
    QHBoxLayout *row = firstRow(this, tr("document encryption"), m_descLabel, m_linkLabel);
    row->setContentsMargins(0, px(19), 0, 0);
    layout->addLayout(row);
    m_topSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addItem(m_topSpacer);
    auto *passwords = new QHBoxLayout;
    passwords->setContentsMargins(0, 0, 0, 0);
    passwords->setSpacing(px(24));
    m_openLabel = styledLabel(this, securityCenterGreyStyle());
    m_openLabel->setObjectName(QStringLiteral("openLabel"));
    m_editLabel = styledLabel(this, securityCenterGreyStyle());
    m_editLabel->setObjectName(QStringLiteral("editLabel"));
    passwords->addWidget(m_openLabel);
    passwords->addWidget(m_editLabel);
    passwords->addStretch();
    layout->addLayout(passwords);
    m_bottomSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addItem(m_bottomSpacer);
    updateContent();
}

VxDocumentSecurityCenterDlgPasswordEncryptSetting::~VxDocumentSecurityCenterDlgPasswordEncryptSetting() = default;

void VxDocumentSecurityCenterDlgPasswordEncryptSetting::updateContent()
{
    QString open;
    QString write;
    if (activeDocumentPasswords(&open, &write)) {
        m_descLabel->setFullText(tr("already doc encryption"));
        setLink(m_linkLabel, tr("modify password"), "MotifyPassword");
        auto showRow = [](QLabel *label, const QString &caption, bool set) {
            label->setVisible(set);
            label->setText(set ? QStringLiteral("%1%2").arg(caption, kPasswordMask) : QString());
        };
        showRow(m_openLabel, tr("open password:"), !open.isEmpty());
        showRow(m_editLabel, tr("edit password:"), !write.isEmpty());
        m_topSpacer->changeSize(0, px(14), QSizePolicy::Minimum, QSizePolicy::Fixed);
        m_bottomSpacer->changeSize(0, px(19), QSizePolicy::Minimum, QSizePolicy::Fixed);
    } else {
        m_descLabel->setFullText(tr("set open or edited password"));
        setLink(m_linkLabel, tr("go to setting"), "AddPassword");
        m_openLabel->clear();
        m_editLabel->clear();
        m_topSpacer->changeSize(0, 1, QSizePolicy::Minimum, QSizePolicy::Fixed);
        m_bottomSpacer->changeSize(0, 1, QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    if (layout())
        layout()->invalidate();
    requestLayoutUpdate(this);
    updateRank(this, nullptr);
}

void VxDocumentSecurityCenterDlgPasswordEncryptSetting::onSwitch()
{
    const QString command = QStringLiteral("DocumentEncryption");
    if (!securityCenterCommand(command))
        return;
    sendUsageEventList(10, m_linkLabel->objectName() == QLatin1String("AddPassword") ? 6 : 7, QString());
    runSecurityCenterEntry(command, 1);
    updateContent();
    emit doneSwitch();
}

bool VxDocumentSecurityCenterDlgPasswordEncryptSetting::eventFilter(QObject *watched, QEvent *event)
{
    queueSwitchOnRelease(this, m_linkLabel, watched, event);
    return VxDocumentSecurityCenterDlgElementBase::eventFilter(watched, event);
}
