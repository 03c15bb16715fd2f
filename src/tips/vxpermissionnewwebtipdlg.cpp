#include "tips/vxpermissionnewwebtipdlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/vxcorvaneutils.h"
#include "tips/permissionapplication.h"
#include "tips/vxcorvanetipdlg.h"
#include "vshadowborder.h"
#include "widgets/vxbuttonstyles.h"
#include "widgets/vxwidgetscale.h"

namespace {

const QString kFontFamily = QStringLiteral("微软雅黑");

void setPixelFont(QWidget *widget, int size)
{
    QFont font = widget->font();
    font.setPixelSize(vxscale::px(size));
    widget->setFont(font);
}

QString svgIcon(bool normalOnly, const QString &name)
{
    return svgPathFormat(normalOnly).arg(name);
}

QString okButtonStyle(const QString &normal, const QString &hover, const QString &pressed, bool withDisabled)
{
    const QString radius = vxscale::css(4);
    QString style = QStringLiteral("QPushButton{background-color:%1;border-radius:%2;color:rgba(255,255,255,255);"
                                   "font-family:'%3';}"
                                   "QPushButton:hover{background-color:%4;}"
                                   "QPushButton:pressed{background-color:%5;}")
                        .arg(normal, radius, kFontFamily, hover, pressed);
    if (withDisabled)
        style += QStringLiteral("QPushButton:disabled{background-color:rgba(229,229,229,255);"
                                "color:rgba(178,178,178,255);}");
    return style;
}

const QString kBlueNormal = QStringLiteral("rgba(61,123,253,255)");
const QString kBlueHover = QStringLiteral("rgba(101,149,253,255)");

} // namespace

VxPermissionNewWebTipDlg::VxPermissionNewWebTipDlg(QWidget *parent)
    : VxPermissionTitleBaseDlg(parent)
{
    setObjectName(QStringLiteral("VxPermissionNewWebTipDlg"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setTitleHeight(62);

    m_shadowBorder = new VShadowBorder(this, this, false, 10);
    m_shadowBorder->setLegacyDrawingStyle(true);
    m_shadowBorder->setRadius(4);
    setModal(true);

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(24, 0, 24, 22)));

    buildTitle();
    buildBody();
    buildButtons();

    m_mainLayout->addWidget(m_titleRow);
    m_mainLayout->addSpacing(vxscale::px(8));
    m_mainLayout->addLayout(m_contentLayout);
    m_mainLayout->addStretch();
    m_mainLayout->addLayout(m_buttonRow);

    m_iconLabel->hide();
    m_checkBox->hide();

    // Qt style sheets ignore box-shadow; the shadow border draws the visible shadow.
    setStyleSheet(QStringLiteral("VxPermissionNewWebTipDlg{background-color:rgba(255,255,255,255);"
                                 "box-shadow:0px 6px 22px rgba(0,0,0,61);}"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(VZELStyle::dpiScaledSize(QSize(380, 174)));

    connect(m_okButton, &QPushButton::clicked, this, &VxPermissionNewWebTipDlg::onOKButtonClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &VxPermissionNewWebTipDlg::onCancelButtonClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &VxPermissionNewWebTipDlg::onCloseButtonClicked);
}

VxPermissionNewWebTipDlg::~VxPermissionNewWebTipDlg() = default;

// Icon, title and close button in one row.
void VxPermissionNewWebTipDlg::buildTitle()
{
    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("labelIcon"));
    const QSize iconSize = VZELStyle::dpiScaledSize(QSize(20, 20));
    m_iconLabel->setFixedSize(iconSize);
    m_iconLabel->setPixmap(renderSvgPixmap(svgIcon(true, QStringLiteral("trash")), iconSize));

    m_titleLabel = new QLabel(tr("Notice"), this);
    m_titleLabel->setObjectName(QStringLiteral("labelTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setStyleSheet(QStringLiteral("color:#191919;font-family:'%1';").arg(kFontFamily));
    setPixelFont(m_titleLabel, 20);

    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("btnClose"));
    m_closeButton->setFixedSize(VZELStyle::dpiScaledSize(QSize(16, 16)));
    m_closeButton->setStyleSheet(vxbuttonstyle::dialogClose());

    m_titleRow = new QWidget(this);
    m_titleRow->setObjectName(QStringLiteral("titleRow"));
    m_titleRow->setContentsMargins(0, vxscale::px(18), 0, 0);
    auto *titleLayout = new QHBoxLayout(m_titleRow);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(vxscale::px(10));
    m_iconLabel->setParent(m_titleRow);
    m_titleLabel->setParent(m_titleRow);
    m_closeButton->setParent(m_titleRow);
    titleLayout->addWidget(m_iconLabel);
    titleLayout->addWidget(m_titleLabel);
    titleLayout->addStretch();
    titleLayout->addWidget(m_closeButton);
}

void VxPermissionNewWebTipDlg::buildBody()
{
    m_contentLayout = new QVBoxLayout;
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_contentLayout->setSpacing(vxscale::px(5));
    m_contentLabel = new QLabel(this);
    m_contentLabel->setObjectName(QStringLiteral("labelContent"));
    m_contentLabel->setTextFormat(Qt::PlainText);
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setStyleSheet(contentStyleSheet());
    setPixelFont(m_contentLabel, 14);
    m_contentLayout->addWidget(m_contentLabel);
}

// The check box on the left, OK and Cancel on the right.
void VxPermissionNewWebTipDlg::buildButtons()
{
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    const QString indicator = vxscale::css(16);
    m_checkBox->setStyleSheet(
        QStringLiteral("QCheckBox{color:rgb(102,102,102);font-family:'%1';spacing:%2;margin-left:0px;}"
                       "QCheckBox::indicator{width:%3;height:%3;}"
                       "QCheckBox::indicator:unchecked{image:url(%4);}"
                       "QCheckBox::indicator:unchecked:hover{image:url(%5);}"
                       "QCheckBox::indicator:unchecked:pressed{image:url(%6);}"
                       "QCheckBox::indicator:checked{image:url(%7);}")
            .arg(kFontFamily, vxscale::css(6), indicator, svgIcon(true, QStringLiteral("checkbox_per_normal")),
                 svgIcon(true, QStringLiteral("checkbox_per_hover")),
                 svgIcon(true, QStringLiteral("checkbox_per_click")),
                 svgIcon(true, QStringLiteral("checkbox_per_selected"))));
    setPixelFont(m_checkBox, 14);

    const QSize buttonSize = VZELStyle::dpiScaledSize(QSize(80, 30));
    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("btnOK"));
    m_okButton->setFixedSize(buttonSize);
    setPixelFont(m_okButton, 14);
    m_okButton->setStyleSheet(okButtonStyle(kBlueNormal, kBlueHover, kBlueNormal, true));

    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("btnCancel"));
    m_cancelButton->setFixedSize(buttonSize);
    setPixelFont(m_cancelButton, 14);
    m_cancelButton->setStyleSheet(
        QStringLiteral("QPushButton{background-color:rgba(255,255,255,255);color:rgba(0,0,0,204);font-family:'%1';"
                       "border-radius:%2;border:%3 solid rgba(204,204,204,255);}"
                       "QPushButton:hover{background-color:rgba(242,242,242,255);border:%3 solid rgba(178,178,178,255);}"
                       "QPushButton:pressed{background-color:rgba(229,229,229,255);"
                       "border:%3 solid rgba(153,153,153,255);}")
            .arg(kFontFamily, vxscale::css(4), vxscale::css(1)));

    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setContentsMargins(0, 0, 0, 0);
    m_buttonRow->setSpacing(vxscale::px(10));
    m_buttonRow->addWidget(m_checkBox);
    m_buttonRow->addStretch();
    m_buttonRow->addWidget(m_okButton);
    m_buttonRow->addWidget(m_cancelButton);
}

QString VxPermissionNewWebTipDlg::contentStyleSheet()
{
    return QStringLiteral("color:rgba(0,0,0,153);font-family:'%1';").arg(kFontFamily);
}

void VxPermissionNewWebTipDlg::setTitleText(const QString &text)
{
    VxCorvaneTipDlg::placeElidedText(m_titleLabel, text);
}

void VxPermissionNewWebTipDlg::setContentText(const QString &text)
{
    VxCorvaneTipDlg::placeWrappedText(m_contentLabel, text);
}

void VxPermissionNewWebTipDlg::setOkButtonText(const QString &text)
{
    m_okButton->setText(text);
}

void VxPermissionNewWebTipDlg::setOnlyOk(bool onlyOk)
{
    m_onlyOk = onlyOk;
    m_cancelButton->setVisible(!onlyOk);
}

void VxPermissionNewWebTipDlg::setDeleteStyle(bool isDelete)
{
    m_deleteStyle = isDelete;
    m_iconLabel->setVisible(isDelete);
    m_titleLabel->setStyleSheet(QStringLiteral("color:%1;font-family:'%2';")
                                    .arg(isDelete ? QStringLiteral("rgba(235,94,94,255)")
                                                  : QStringLiteral("rgba(25,25,25,255)"),
                                         kFontFamily));
    m_okButton->setStyleSheet(isDelete ? okButtonStyle(QStringLiteral("rgba(235,94,94,255)"),
                                                       QStringLiteral("rgba(243,123,120,255)"),
                                                       QStringLiteral("rgba(196,69,73,255)"), false)
                                       : okButtonStyle(kBlueNormal, kBlueHover, kBlueNormal, false));
}

void VxPermissionNewWebTipDlg::setCheckBoxChecked(bool checked)
{
    m_checkBox->setChecked(checked);
}

bool VxPermissionNewWebTipDlg::isCheckBoxChecked() const
{
    return m_checkBox->isChecked();
}

void VxPermissionNewWebTipDlg::setOkButtonEnabled(bool enabled)
{
    m_okButton->setEnabled(enabled);
}

void VxPermissionNewWebTipDlg::accept()
{
    QDialog::accept();
}

void VxPermissionNewWebTipDlg::onOKButtonClicked()
{
    accept();
}

void VxPermissionNewWebTipDlg::onCancelButtonClicked()
{
    done(m_cancelResult);
}

void VxPermissionNewWebTipDlg::onCloseButtonClicked()
{
    reject();
}

void VxPermissionNewWebTipDlg::showEvent(QShowEvent *event)
{
    fitTipToContent(this);
    // Where the screen is too narrow for the check box beside the buttons, it goes above them.
    const QMargins margins = m_mainLayout->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    if (m_checkBox->isVisibleTo(this) && m_buttonRow->indexOf(m_checkBox) >= 0
        && m_buttonRow->minimumSize().width() > room) {
        m_buttonRow->removeWidget(m_checkBox);
        m_mainLayout->insertWidget(m_mainLayout->indexOf(m_buttonRow), m_checkBox);
        fitTipToContent(this);
    }
    VxPermissionTitleBaseDlg::showEvent(event);
}
