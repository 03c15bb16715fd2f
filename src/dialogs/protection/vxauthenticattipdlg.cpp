#include "dialogs/protection/vxauthenticattipdlg.h"

#include <QGridLayout>
#include <QLayout>
#include <QSpacerItem>

#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/webaddresses.h"
#include "ui_authenticattipdlg.h"
#include "vzelstyle.h"
#include "widgets/vxwidgetscale.h"

namespace {

constexpr int kUsageCategory = 7;
constexpr int kUsageAgreementLink = 15;

QString cssNumber(double length)
{
    return QString::number(VZELStyle::dpiScaled(length));
}

void setPixelFont(QWidget *widget, int designPixels)
{
    QFont font = widget->font();
    font.setPixelSize(vxscale::px(designPixels));
    widget->setFont(font);
}

// Built on first use and kept for the process.
const QString &enabledOkStyle()
{
    static const QString style = [] {
        const QString size = cssNumber(14);
        return QStringLiteral("%1%2%3")
            .arg(QStringLiteral("QPushButton{ background-color:#5083ec;border:0px;color:#ffffff;border-radius: 4px;"
                                "font-family:'微软雅黑';font-size:%1px;}")
                     .arg(size),
                 QStringLiteral("QPushButton:hover{background-color:#6796f9;border:0px;color:#ffffff;border-radius:4px;"
                                "font-family:'微软雅黑';font-size:%1px;}")
                     .arg(size),
                 QStringLiteral("QPushButton:pressed{background-color:#4072d8;border:0px;color:#ffffff;"
                                "border-radius:4px;font-family:'微软雅黑';font-size:%1px;}")
                     .arg(size));
    }();
    return style;
}

} // namespace

VxAuthenticatTipDlg::VxAuthenticatTipDlg(QWidget *parent)
    : QStyleDialog(parent)
    , ui(std::make_unique<Ui_authenticatTipDlg>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("authenticatTipDlg"));

    scaleFormLayouts(this);
    for (QWidget *widget : {static_cast<QWidget *>(ui->closeBnt), static_cast<QWidget *>(ui->okBnt),
                            static_cast<QWidget *>(ui->cancelBnt)})
        widget->setFixedSize(VZELStyle::dpiScaledSize(widget->minimumSize()));
    const QSize initial = VZELStyle::dpiScaledSize(QSize(785, 213));
    resize(initial);
    setMinimumSize(initial);

    const QSize closeSize = VZELStyle::dpiScaledSize(QSize(16, 16));
    ui->closeBnt->setIcon(QIcon(renderSvgPixmap(svgPathFormat(true).arg(QStringLiteral("dialog_close_normal")), closeSize)));
    ui->closeBnt->setIconSize(closeSize);
    ui->label->hide();
    ui->linkLabel->hide();
    ui->checkBox->hide();
    ui->cancelBnt->hide();

    setPixelFont(ui->titleLabel, 22);
    for (QWidget *w : {static_cast<QWidget *>(ui->contentLabel), static_cast<QWidget *>(ui->label),
                       static_cast<QWidget *>(ui->linkLabel)})
        setPixelFont(w, 12);
    for (QWidget *w : {static_cast<QWidget *>(ui->checkBox), static_cast<QWidget *>(ui->okBnt),
                       static_cast<QWidget *>(ui->cancelBnt)})
        setPixelFont(w, 14);

    connect(ui->okBnt, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->cancelBnt, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeBnt, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->linkLabel, &UserLineLinkLabel::labelClicked, this, &VxAuthenticatTipDlg::onlinkLabelClicked);
    ui->checkBox->setChecked(true);
    onStateChanged(Qt::Checked);
    connect(ui->checkBox, &QCheckBox::stateChanged, this, &VxAuthenticatTipDlg::onStateChanged);
}

VxAuthenticatTipDlg::~VxAuthenticatTipDlg() = default;

void VxAuthenticatTipDlg::setTitleText(const QString &text)
{
    ui->titleLabel->setText(text);
}

void VxAuthenticatTipDlg::setContentText(const QString &text)
{
    ui->contentLabel->setText(text);
}

void VxAuthenticatTipDlg::setContentFontSize(int px)
{
    ui->contentLabel->setStyleSheet(
        QStringLiteral("QLabel {font-family:'微软雅黑'; margin:%1px; font-size:%2px; color:#666666;}")
            .arg(cssNumber(10), cssNumber(px)));
}

void VxAuthenticatTipDlg::setOkButtonText(const QString &text)
{
    ui->okBnt->setText(text);
}

void VxAuthenticatTipDlg::setOkButtonEnabled(bool enabled)
{
    ui->okBnt->setEnabled(enabled);
}

void VxAuthenticatTipDlg::setCheckBoxVisible(bool visible)
{
    ui->checkBox->setVisible(visible);
}

void VxAuthenticatTipDlg::setCheckBoxText(const QString &text)
{
    ui->checkBox->setText(text);
}

void VxAuthenticatTipDlg::setCheckState(Qt::CheckState state)
{
    ui->checkBox->setCheckState(state);
}

Qt::CheckState VxAuthenticatTipDlg::checkBoxState() const
{
    return ui->checkBox->checkState();
}

void VxAuthenticatTipDlg::setLinkRowVisible(bool visible)
{
    ui->label->setVisible(visible);
    ui->linkLabel->setVisible(visible);
}

void VxAuthenticatTipDlg::setContentTopSpacing(int height)
{
    auto *grid = qobject_cast<QGridLayout *>(ui->widget->layout());
    QLayoutItem *item = grid ? grid->itemAtPosition(0, 0) : nullptr;
    if (QSpacerItem *spacer = item ? item->spacerItem() : nullptr) {
        spacer->changeSize(spacer->sizeHint().width(), height, QSizePolicy::Minimum, QSizePolicy::Minimum);
        grid->invalidate();
    }
}

void VxAuthenticatTipDlg::onlinkLabelClicked()
{
    sendUsageEventArgs(kUsageCategory, kUsageAgreementLink, QString(), QString());
    const QString base = corvane::deploymentServiceBase(corvane::kServiceEvidence);
    if (base.startsWith(QLatin1String("https://")))
        openUrlInBrowser(base + QStringLiteral("/bc/privacy"));
}

void VxAuthenticatTipDlg::onStateChanged(int state)
{
    if (state == Qt::Checked) {
        ui->okBnt->setEnabled(true);
        ui->okBnt->setStyleSheet(enabledOkStyle());
        return;
    }
    ui->okBnt->setEnabled(false);
    ui->okBnt->setStyleSheet(QStringLiteral("background: #E5E5E5;border:0px;font-family:'微软雅黑';font-size:%1px;"
                                            "border-radius:4px;color:#B2B2B2;")
                                 .arg(cssNumber(14)));
}

bool simpleTipDialog(QWidget *parent, const QString &text)
{
    if (!parent)
        return false;
    auto *box = new VxAuthenticatTipDlg(parent);
    box->setFixedSize(int(VZELStyle::dpiScaled(500)), int(VZELStyle::dpiScaled(216)));
    box->setOkButtonText(VxAuthenticatTipDlg::tr("i know"));
    box->setTitleText(VxAuthenticatTipDlg::tr("tip"));
    box->setContentFontSize(14);
    box->setContentText(text);
    box->move(parent->pos() + QPoint((parent->width() - box->width()) / 2, (parent->height() - box->height()) / 2));
    const int result = box->exec();
    delete box;
    return result != 0;
}
