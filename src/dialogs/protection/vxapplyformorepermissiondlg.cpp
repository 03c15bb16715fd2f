#include "dialogs/protection/vxapplyformorepermissiondlg.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/accounthelpers.h"
#include "core/vxcorvanetelemetry.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/protection/qstyledialog.h"
#include "service/accountlookups.h"
#include "service/currentdocrightdatahandler.h"
#include "tips/permissionapplication.h"
#include "ui_applyformorepermissiondlg.h"
#include "vshadowborder.h"
#include "widgets/applypermissionresultwidget.h"
#include "widgets/vxbuttonstyles.h"
#include "widgets/vxwidgetscale.h"

namespace {

constexpr int kBoxCount = 6;
// Box i stands for this rights-mask bit.
const RightsMask kBoxRights[kBoxCount] = {rights::Read, rights::Edit, rights::Copy,
                                          rights::Print, rights::SaveAs, rights::Auth};

const QString kFont = QStringLiteral("微软雅黑");

void setPixelSize(QWidget *widget, int size)
{
    QFont font = widget->font();
    font.setPixelSize(vxscale::px(size));
    widget->setFont(font);
}

void scaleFixedSize(QWidget *widget)
{
    widget->setMinimumSize(VZELStyle::dpiScaledSize(widget->minimumSize()));
    if (widget->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        widget->setMaximumSize(VZELStyle::dpiScaledSize(widget->maximumSize()));
}

} // namespace

QString VxApplyForMorePermissionDlg::taskId()
{
    return QStringLiteral("ApplyForMorePermissionDlgTask");
}

VxApplyForMorePermissionDlg::VxApplyForMorePermissionDlg(int entrySource, QWidget *parent, bool)
    : VxPermissionTitleBaseDlg(parent)
    , ui(new Ui_ApplyForMorePermissionDlg)
    , m_entrySource(entrySource)
{
    ui->setupUi(this);
    m_shadowBorder = new VShadowBorder(this, this, false, 10);
    m_shadowBorder->setLegacyDrawingStyle(true);
    m_shadowBorder->setRadius(static_cast<int>(VZELStyle::dpiScaled(4)));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    setTitleHeight(66);

    applyScaling();
    applyStyles();
    connect(ui->pushButton_apply, &QPushButton::clicked, this, &VxApplyForMorePermissionDlg::onApplyBtnClicked);
    connect(ui->pushButton_close, &QPushButton::clicked, this, &VxApplyForMorePermissionDlg::onCloseButtonClicked);
    for (int i = 0; i < kBoxCount; ++i)
        connect(checkBox(i), &QCheckBox::stateChanged, this, &VxApplyForMorePermissionDlg::onCheckboxStatusChanged);
    fillOwnerLine();
    ui->checkBox_auth->hide();
    ui->pushButton_apply->setEnabled(false);

    connect(CurrentDocRightDataHandler::instance(), &CurrentDocRightDataHandler::sig_finishedApplyMorePermission,
            this, &VxApplyForMorePermissionDlg::onFinishedApplyMorePermission);
    postApplyMorePrivilegesOpenEvent(m_entrySource);
}

VxApplyForMorePermissionDlg::~VxApplyForMorePermissionDlg()
{
    delete ui;
}

QCheckBox *VxApplyForMorePermissionDlg::checkBox(int index) const
{
    QCheckBox *const boxes[kBoxCount] = {ui->checkBox_read,  ui->checkBox_edit,   ui->checkBox_copy,
                                         ui->checkBox_print, ui->checkBox_saveas, ui->checkBox_auth};
    return index >= 0 && index < kBoxCount ? boxes[index] : nullptr;
}

unsigned int VxApplyForMorePermissionDlg::checkedIndexMask() const
{
    unsigned int mask = 0;
    for (int i = 0; i < kBoxCount; ++i) {
        if (checkBox(i)->isChecked())
            mask |= 1u << i;
    }
    return mask;
}

unsigned int VxApplyForMorePermissionDlg::requestedOperations() const
{
    RightsMask rights = 0;
    for (int i = 0; i < kBoxCount; ++i) {
        if (checkBox(i)->isChecked())
            rights |= kBoxRights[i];
    }
    return applicationOperationBits(rights);
}

void VxApplyForMorePermissionDlg::applyScaling()
{
    // Only the form's own layouts exist yet; the result toast comes later.
    scaleFormLayouts(this);
    for (QWidget *widget : {static_cast<QWidget *>(ui->pushButton_close), static_cast<QWidget *>(ui->label_desc),
                            static_cast<QWidget *>(ui->widget), static_cast<QWidget *>(ui->pushButton_apply),
                            static_cast<QWidget *>(this)})
        scaleFixedSize(widget);
    for (int i = 0; i < kBoxCount; ++i) {
        scaleFixedSize(checkBox(i));
        setPixelSize(checkBox(i), 12);
    }
    setPixelSize(ui->label_title, 20);
    setPixelSize(ui->label_desc, 12);
    setPixelSize(ui->pushButton_apply, 14);
}

void VxApplyForMorePermissionDlg::applyStyles()
{
    ui->pushButton_close->setStyleSheet(vxbuttonstyle::dialogClose());
    ui->pushButton_apply->setStyleSheet(
        QStringLiteral("QPushButton{background-color:rgba(61,123,253,255);border-radius:%1;"
                       "color:rgba(255,255,255,255);font-family:'%2';}"
                       "QPushButton:disabled{background-color:rgba(229,229,229,255);color:rgba(178,178,178,255);}"
                       "QPushButton:hover{background-color:rgba(101,149,253,255);}"
                       "QPushButton:pressed{background-color:rgba(61,123,253,255);}")
            .arg(vxscale::css(4), kFont));
    setStyleSheet(QStringLiteral("*{font-family:'%1';}#ApplyForMorePermissionDlg{background-color:rgba(252,252,252,255);"
                                 "box-shadow:%2 %3 %4 %5 rgba(0,0,0,51);}")
                      .arg(kFont, vxscale::css(0), vxscale::css(10), vxscale::css(30), vxscale::css(0)));
    const QString box = QStringLiteral(":/corvane/pixmap/svg/%1.svg");
    const QString boxStyle =
        QStringLiteral("QCheckBox{color:rgb(102,102,102);font-family:'%1';spacing:%2;margin-left:%3;}"
                       "QCheckBox::indicator{width:%4;height:%4;}"
                       "QCheckBox::indicator:enabled:unchecked{image:url(%5);}"
                       "QCheckBox::indicator:unchecked:hover{image:url(%6);}"
                       "QCheckBox::indicator:unchecked:pressed{image:url(%7);}"
                       "QCheckBox::indicator:enabled:checked{image:url(%8);}"
                       "QCheckBox::indicator:disabled:checked{image:url(%9);}")
            .arg(kFont, vxscale::css(6), vxscale::css(0), vxscale::css(16), box.arg(QStringLiteral("checkbox_per_normal")),
                 box.arg(QStringLiteral("checkbox_per_hover")), box.arg(QStringLiteral("checkbox_per_click")),
                 box.arg(QStringLiteral("checkbox_per_selected")),
                 box.arg(QStringLiteral("checkbox_per_selected_disabled")));
    for (int i = 0; i < kBoxCount; ++i)
        checkBox(i)->setStyleSheet(boxStyle);
}

void VxApplyForMorePermissionDlg::fillOwnerLine()
{
    QString name;
    QString loginType;
    loginTypeDisplayName(documentCreatorId(activeDocument()), &name, &loginType, false);
    const QString bracketed = loginType.isEmpty() ? QString() : QStringLiteral("(%1)").arg(loginType);
    const QString format = tr("Apply permissions from owner %1:");
    const QString remainder = format.arg(QString()) + bracketed;
    const QFontMetrics metrics(ui->label_desc->font());
    QString shownName = name;
    truncatedElidedText(metrics, vxscale::px(356), remainder, name, &shownName);
    ui->label_desc->setText(format.arg(shownName) + bracketed);
}

void VxApplyForMorePermissionDlg::setHeldRights(unsigned int rights)
{
    m_updatingHeldRights = true;
    for (int i = 0; i < kBoxCount; ++i) {
        if ((rights & kBoxRights[i]) == kBoxRights[i]) {
            checkBox(i)->setChecked(true);
            checkBox(i)->setEnabled(false);
            m_heldIndexMask |= 1u << i;
        }
    }
    m_updatingHeldRights = false;
}

void VxApplyForMorePermissionDlg::onCheckboxStatusChanged(int)
{
    if (m_updatingHeldRights)
        return;
    ui->pushButton_apply->setEnabled(checkedIndexMask() > m_heldIndexMask);
}

void VxApplyForMorePermissionDlg::onApplyBtnClicked()
{
    const unsigned int operations = requestedOperations();
    postApplyMorePrivilegesClickEvent(m_entrySource, ui->checkBox_edit->isChecked(), ui->checkBox_copy->isChecked(),
                                      ui->checkBox_print->isChecked(), ui->checkBox_saveas->isChecked(),
                                      ui->checkBox_auth->isChecked());
    postApplyPermissionRequestEvent(5, 1);
    // Every dialog listens to the same signal: only the answer to its own request counts.
    static quint64 serial = 0;
    const QString task = QStringLiteral("%1#%2").arg(taskId()).arg(++serial);
    m_pendingTask = task;
    ui->pushButton_apply->setEnabled(false);
    // Nothing was sent (no document id): that is a failed request.
    if (!CurrentDocRightDataHandler::instance()->applyMorePermission(static_cast<int>(operations), task, QString()))
        onFinishedApplyMorePermission(0, task);
}

void VxApplyForMorePermissionDlg::onFinishedApplyMorePermission(int result, const QString &task)
{
    if (m_pendingTask.isEmpty() || task != m_pendingTask)
        return;
    m_pendingTask.clear();
    m_requestDone = result == 1 || result == 2;
    if (!m_resultToast) {
        m_resultToast = new ApplyPermissionResultWidget(this);
        m_resultToast->setObjectName(QStringLiteral("applyResultToast"));
    }
    QString text;
    int action = 4;
    if (result == 1) {
        text = tr("Request sent");
        action = 2;
    } else if (result == 2) {
        text = tr("Submited, do not apply again");
        action = 3;
    } else {
        text = m_failCount == 0 ? tr("Application exception, Please try it again")
                                : tr("Application exception, Please try it later");
    }
    postApplyPermissionRequestEvent(5, action);
    m_resultToast->setText(text);
    m_resultToast->show();
    centerOnMainWindow(m_resultToast, this);
    QTimer::singleShot(resultDisplayMs(), this, &VxApplyForMorePermissionDlg::onFinishedShowTip);
}

void VxApplyForMorePermissionDlg::onFinishedShowTip()
{
    if (m_resultToast && m_resultToast->isVisible())
        m_resultToast->reject();
    if (m_requestDone) {
        m_requestDone = false;
        m_failCount = 0;
        return;
    }
    if (m_failCount == 0)
        ui->pushButton_apply->setEnabled(checkedIndexMask() > m_heldIndexMask);
    ++m_failCount;
}

void VxApplyForMorePermissionDlg::onCloseButtonClicked()
{
    postApplyMorePrivilegesCloseEvent(m_entrySource);
    reject();
}
