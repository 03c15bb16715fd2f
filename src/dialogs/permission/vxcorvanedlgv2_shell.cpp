// The second-generation permission dialog's shell: its rows and pages, its events, the title
// bar, the security-center link and sign-in.

#include "dialogs/permission/vxcorvanedlgv2.h"

#include <QCloseEvent>
#include <QPainter>
#include <QShowEvent>

#include "core/vxcorvaneusage.h"
#include "dialogs/permission/vxcorvanedlgv2_shared.h"
#include "ivdocument.h"
#include "service/moduleservices.h"
#include "service/vxcorvanememberservice.h"
#include "ui_dlgdocsecurityv2.h"
#include "vxapplication.h"
#include "vzelstyle.h"
#include "widgets/vlistitemwidgetv2.h"

using namespace corvanedlgv2;

namespace {

// Gives a label the room its text needs: body texts wrap onto more lines, titles, short
// captions and links grow wider.
void fitLabel(QLabel *label)
{
    if (label->text().isEmpty() || label->pixmap())
        return;
    // A link reads as one phrase and the creator's name stays beside its caption: they stay on
    // one line.
    const bool title = label->font().pixelSize() >= VZELStyle::dpiScaled(20) || label->inherits("UserLineLinkLabel")
                       || label->objectName() == QLatin1String("creatorName");
    const int width = label->width() > 0 ? qMin(label->width(), label->maximumWidth()) : label->maximumWidth();
    if (!label->wordWrap()) {
        const QSize hint = label->sizeHint();
        if (hint.width() > width) {
            if (!title && label->maximumWidth() >= scaled(200) && label->text().contains(QLatin1Char(' '))) {
                label->setWordWrap(true);
            } else {
                label->setMaximumWidth(qMax(label->maximumWidth(), hint.width()));
                label->setMinimumWidth(hint.width());
            }
        }
        if (hint.height() > label->maximumHeight())
            label->setMaximumHeight(hint.height());
        if (hint.height() > label->minimumHeight() && hint.height() > label->height())
            label->setMinimumHeight(hint.height());
    }
    if (label->wordWrap()) {
        // A bounded label takes its whole width, so that it needs as few lines as it can.
        int room = label->width() > 0 ? label->width() : scaled(494);
        if (label->maximumWidth() < QWIDGETSIZE_MAX) {
            room = qMin(label->maximumWidth(), scaled(500));
            label->setMinimumWidth(qMax(label->minimumWidth(), room));
        }
        const int needed = label->heightForWidth(room) + 2;
        if (needed > label->maximumHeight())
            label->setMaximumHeight(QWIDGETSIZE_MAX);
        if (needed > label->minimumHeight())
            label->setMinimumHeight(needed);
    }
}

} // namespace

// --- rows and pages

int VxCorvaneDlgV2::rowOfPage(TabPageIndex page) const
{
    return m_rowPages.indexOf(page);
}

TabPageIndex VxCorvaneDlgV2::pageOfRow(int row) const
{
    return m_rowPages.value(row, TabPageIndex::Account);
}

void VxCorvaneDlgV2::onSetCurrentTabIndex(int row)
{
    QListWidgetItem *item = ui->leftListWidget->item(row);
    if (!item || item->isHidden())
        return;
    showPageOfRow(row);
    if (isVisible())
        fitTexts();
}

void VxCorvaneDlgV2::showPageOfRow(int row)
{
    switch (pageOfRow(row)) {
    case TabPageIndex::Account:
        if (!m_showing)
            sendUsageEventOfGroup6(1, 0);
        ui->tabWidget->setCurrentWidget(ui->AccountEncrypt);
        showAccountPage();
        if (!m_showing)
            sendUsageEventArgs(6, 93, QString(), QString());
        break;
    case TabPageIndex::Password:
        onBtnEncryptByPasswordClicked();
        if (!m_showing)
            sendUsageEventArgs(6, 94, QString(), QString());
        break;
    case TabPageIndex::DocumentAuthenticate:
        onBtnDocAuthenticateClicked();
        if (!m_showing)
            sendUsageEventArgs(6, 95, QString(), QString());
        break;
    case TabPageIndex::Hardware:
        onBtnEncryptByHardwareClicked();
        break;
    }
}

void VxCorvaneDlgV2::setCurrentTabPageIndex(TabPageIndex page)
{
    const int row = rowOfPage(page);
    if (row >= 0) {
        if (ui->leftListWidget->currentRow() != row) {
            ui->leftListWidget->setCurrentRow(row);
        } else if (page != TabPageIndex::DocumentAuthenticate) {
            onSetCurrentTabIndex(row);
        } else if (!ui->leftListWidget->item(row)->isHidden()) {
            onBtnDocAuthenticateClicked();
            if (!m_showing)
                sendUsageEventArgs(6, 95, QString(), QString());
        }
    }
    reportTabShown(int(page));
}

void VxCorvaneDlgV2::showEvent(QShowEvent *event)
{
    if (!m_shownOnce) {
        m_shownOnce = true;
        m_showing = true;
        setCurrentTabPageIndex(m_page);
        m_showing = false;
        if (m_redirectToAdvanced)
            QMetaObject::invokeMethod(this, "onRedirect", Qt::QueuedConnection);
    }
    const int entry = securityCenterEntry();
    if (entry >= 0) {
        const int keep = rowOfPage(TabPageIndex(qMin(entry, 3)));
        for (int row = 0; row < ui->leftListWidget->count(); ++row) {
            if (row != keep)
                ui->leftListWidget->item(row)->setHidden(true);
        }
    }
    QDialog::showEvent(event);
    fitTexts();
}

void VxCorvaneDlgV2::fitTexts()
{
    if (layout())
        layout()->activate();
    const QList<QLabel *> labels = findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->isVisibleTo(this) && !label->parentWidget()->inherits("VListItemWidgetV2")
            && !label->parentWidget()->inherits("VxCorvaneTitleWidgetV2"))
            fitLabel(label);
    }
    if (layout())
        layout()->activate();
    // The links below the document's card start where the card starts.
    QWidget *links = ui->accountencryptPage->findChild<QWidget *>(QStringLiteral("linkRow"));
    if (links && links->isVisibleTo(this)) {
        const int lead = ui->cryptCenterSwitchContent->mapTo(ui->accountencryptPage, QPoint()).x()
                         - links->mapTo(ui->accountencryptPage, QPoint()).x() + ui->spacer_14->geometry().width();
        if (lead >= 0 && lead != ui->spacer_14->geometry().width()) {
            ui->spacer_14->changeSize(lead, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
            ui->horizontalLayout_14->invalidate();
            if (layout())
                layout()->activate();
        }
    }
}

bool VxCorvaneDlgV2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->label_documentname && event->type() == QEvent::Resize)
        updateDocumentStateLabels();
    return QDialog::eventFilter(watched, event);
}

void VxCorvaneDlgV2::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xf2, 0xf2, 0xf2));
}

void VxCorvaneDlgV2::closeEvent(QCloseEvent *event)
{
    if (ModuleInstance *instance = moduleservices::existingInstance()) {
        if (VxCorvaneMemberService *service = instance->memberService())
            service->clearPendingHistory();
    }
    QWidget::closeEvent(event);
}

void VxCorvaneDlgV2::onUserLoginFinished(bool)
{
    if (m_authWaitingLogin) {
        m_authWaitingLogin = false;
        onBtnDocAuthenticateClicked();
        return;
    }
    showAccountPage();
}

void VxCorvaneDlgV2::onBtnEncryptByAccountClicked()
{
    if (!m_showing)
        sendUsageEventOfGroup6(1, 0);
    ui->tabWidget->setCurrentWidget(ui->AccountEncrypt);
    showAccountPage();
}

// --- setters for the dispatcher

void VxCorvaneDlgV2::setSecureLinkVisible(bool visible)
{
    if (securityCenterEntry() >= 0)
        visible = false;
    ui->enterSafeCenterLnk->setVisible(visible);
    ui->enterSafeCenterLnkIcon->setVisible(visible);
}

bool VxCorvaneDlgV2::isSecureLinkVisible() const
{
    return !ui->enterSafeCenterLnk->isHidden();
}

void VxCorvaneDlgV2::setRedirectToAdvanced(bool redirect)
{
    m_redirectToAdvanced = redirect;
}

// --- the title bar, the security-center link and sign-in

void VxCorvaneDlgV2::onTitleButtonClose()
{
    sendUsageEventArgs(6, 102, QString(), QString());
    close();
}

void VxCorvaneDlgV2::onEnterSafeCenterLnkClicked()
{
    hide();
    sendUsageEvent(2, 5);
    emit switchToUserSecureCenter();
    close();
}

void VxCorvaneDlgV2::onLoginBtnClicked()
{
    if (!VxApplication::coreApplication())
        return;
    const int row = ui->leftListWidget->currentRow();
    if (pageOfRow(row) == TabPageIndex::Account && row >= 0)
        sendUsageEvent(6, 101);
    else if (pageOfRow(row) == TabPageIndex::DocumentAuthenticate)
        sendUsageEvent(6, 105);
    requestUserLogin();
}
