#include "widgets/vxcorvanetitlewidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>

#include "core/vxcorvaneutils.h"
#include "widgets/vxbuttonstyles.h"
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
    closeButton->setStyleSheet(vxbuttonstyle::centredClose(pixmapPathFormat(), QStringLiteral("icon_close_normal"),
                                                           QStringLiteral("icon_close_hover"),
                                                           QStringLiteral("icon_close_press"),
                                                           QStringLiteral("background-image")));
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
