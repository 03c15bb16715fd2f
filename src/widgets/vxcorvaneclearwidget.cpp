#include "widgets/vxcorvaneclearwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/vxbuttonstyles.h"
#include "widgets/vxfittocontent.h"
#include "widgets/vxwidgetscale.h"

VxCorvaneClearWidget::VxCorvaneClearWidget(QWidget *parent)
    : QWidget(parent)
    , m_arrowSize(VZELStyle::dpiScaledSize(QSize(5, 5)))
    , m_layout(nullptr)
{
    setAttribute(Qt::WA_TranslucentBackground, true);
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(VZELStyle::dpiScaledSize(QSize(260, 100)));

    auto *message = new QLabel(tr("Permissions cannot be retrieved after revoked. Sure to revoke?"), this);
    message->setObjectName(QStringLiteral("messageLabel"));
    // The only warning before rights are destroyed: wrapped, and the popup grows to show it all.
    message->setWordWrap(true);

    auto *clearButton = new QPushButton(tr("Clear"), this);
    clearButton->setObjectName(QStringLiteral("clearButton"));
    auto *cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    const QSize buttonSize = VZELStyle::dpiScaledSize(QSize(70, 26));
    clearButton->setFixedSize(buttonSize);
    cancelButton->setFixedSize(buttonSize);
    clearButton->setStyleSheet(vxbuttonstyle::secondary());
    cancelButton->setStyleSheet(vxbuttonstyle::primary());
    connect(clearButton, &QPushButton::clicked, this, &VxCorvaneClearWidget::clearBtnClicked);
    connect(cancelButton, &QPushButton::clicked, this, &VxCorvaneClearWidget::cancelBtnClicked);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addStretch();
    buttons->addWidget(clearButton);
    buttons->addSpacing(vxscale::px(10));
    buttons->addWidget(cancelButton);

    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(20, 29, 20, 20)));
    m_layout->addWidget(message);
    m_layout->addSpacing(vxscale::px(30));
    m_layout->addLayout(buttons);
}

int VxCorvaneClearWidget::arrowX() const
{
    if (QWidget *owner = parentWidget())
        return mapFromGlobal(owner->mapToGlobal(owner->rect().center())).x();
    return rect().adjusted(0, m_arrowSize.height(), 0, 0).center().x();
}

void VxCorvaneClearWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const int aw = m_arrowSize.width();
    const int ah = m_arrowSize.height();
    painter.fillRect(rect().adjusted(0, ah, 0, 0), Qt::white);

    const int ax = arrowX();
    QPainterPath outline;
    outline.moveTo(0, ah);
    outline.lineTo(ax - aw, ah);
    outline.lineTo(ax, 0);
    outline.lineTo(ax + aw, ah);
    outline.lineTo(w - 1, ah);
    outline.lineTo(w - 1, h - 1);
    outline.lineTo(0, h - 1);
    outline.lineTo(0, ah);
    painter.setPen(QPen(QColor(QStringLiteral("#bbbbbb")), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

void VxCorvaneClearWidget::showEvent(QShowEvent *event)
{
    vxfit::growToLayout(this);
    if (QWidget *owner = parentWidget()) {
        const QPoint corner = owner->mapToGlobal(owner->rect().bottomRight());
        move(corner.x() - width() + vxscale::px(5), corner.y() - m_arrowSize.height());
    }
    QWidget::showEvent(event);
}
