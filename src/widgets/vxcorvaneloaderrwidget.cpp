#include "widgets/vxcorvaneloaderrwidget.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "ivsecuritydocument.h"
#include "widgets/vxpagerows.h"
#include "widgets/vxwidgetscale.h"

VxCorvaneLoadErrWidget::VxCorvaneLoadErrWidget(QWidget *parent)
    : QWidget(parent)
    , m_refreshLinkLabel(new QLabel(this))
    , m_messageLabel(new QLabel(this))
{
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("pictureLabel"));
    const QIcon icon(pixmapPathFormat().arg(QStringLiteral("error_internet")));
    picture->setPixmap(icon.pixmap(VZELStyle::dpiScaledSize(QSize(96, 96)), QIcon::Normal, QIcon::Off));

    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setText(composeMessage(TxIsLocalNetworkDisconnect(), isActiveDocumentProtected()));
    // The message is longer than narrow pages are wide.
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setAlignment(Qt::AlignHCenter);
    setWindowTextColor(m_messageLabel, QStringLiteral("#666666"));

    m_refreshLinkLabel->setObjectName(QStringLiteral("refreshLinkLabel"));
    m_refreshLinkLabel->setText(QStringLiteral("<span><a href=kk>") + tr("refresh the page")
                                + QStringLiteral("</a></span>"));
    setWindowTextColor(m_refreshLinkLabel, QStringLiteral("#666666"));

    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(centredRow(picture));
    layout->addLayout(centredRow(m_messageLabel));
    layout->addLayout(centredRow(m_refreshLinkLabel));
    layout->addStretch();
}

QString VxCorvaneLoadErrWidget::composeMessage(bool networkDown, bool documentProtected)
{
    const QString reason = networkDown
        ? tr("Because of network connection exception, you can not add specific person, please check you network and try again.")
        : tr("Because of server connection exception, you can not add specific person, please try it latter.");
    const QString prefix = documentProtected
        ? tr("The document had opened private document protecion") + QChar(0xFF0C)
        : QString();
    return QStringLiteral("<span>%1%2</span>").arg(prefix, reason);
}

QString VxCorvaneLoadErrWidget::messageText() const
{
    return m_messageLabel->text();
}

void VxCorvaneLoadErrWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}
