#include "widgets/vxcorvanetitlewidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>

#include "core/vxcorvaneutils.h"
#include "widgets/vxwidgetscale.h"

VxCorvaneTitleWidget::VxCorvaneTitleWidget(QWidget *parent)
    : VxCorvaneTitleBase(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto *closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    m_rightWidget = closeButton;
    closeButton->setMinimumSize(VZELStyle::dpiScaledSize(QSize(32, 32)));
    closeButton->setFlat(true);
    closeButton->setAutoDefault(false);
    closeButton->setFocusPolicy(Qt::NoFocus);
    const QString format = pixmapPathFormat();
    closeButton->setStyleSheet(
        QStringLiteral("QPushButton { border: none; background-image: url(%1); background-position: center; "
                       "background-repeat: no-repeat; }"
                       "QPushButton:hover { background-image: url(%2); }"
                       "QPushButton:pressed { background-image: url(%3); }")
            .arg(format.arg(QStringLiteral("icon_close_normal")), format.arg(QStringLiteral("icon_close_hover")),
                 format.arg(QStringLiteral("icon_close_press"))));
    connect(closeButton, &QPushButton::clicked, this, &VxCorvaneTitleWidget::closeBtnPressed);
    layout->addWidget(closeButton, 0, Qt::AlignVCenter);

    QFont barFont = font();
    barFont.setPixelSize(vxscale::px(14));
    setFont(barFont);
}

QSize VxCorvaneTitleWidget::sizeHint() const
{
    return VZELStyle::dpiScaledSize(QSize(0, 32));
}
