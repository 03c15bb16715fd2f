#include "widgets/vxcorvanenoresultwidget.h"

#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "widgets/vxbuttonstyles.h"
#include "widgets/vxhintpicture.h"
#include "widgets/vxwidgetscale.h"

VxCorvaneNoResultWidget::VxCorvaneNoResultWidget(QWidget *parent)
    : QWidget(parent)
    , m_pictureLabel(new QLabel(this))
    , m_titleLabel(new QLabel(this))
    , m_hintLabel(new QLabel(this))
    , m_detectButton(new QPushButton(this))
{
    m_pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_hintLabel->setObjectName(QStringLiteral("hintLabel"));
    m_detectButton->setObjectName(QStringLiteral("detectButton"));

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(vxscale::px(10));
    layout->addSpacing(vxscale::px(30));
    showHintPicture(m_pictureLabel, QStringLiteral("no_member"));
    layout->addWidget(m_pictureLabel, 0, Qt::AlignCenter);
    m_titleLabel->setText(tr("Cannot find account in contact list"));
    setPixelSize(m_titleLabel, 16);
    layout->addWidget(m_titleLabel, 0, Qt::AlignCenter);
    layout->addSpacing(vxscale::px(10));

    m_detectButton->setText(tr("Detect account"));
    m_detectButton->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(20, 3, 20, 3)));
    m_detectButton->setMinimumSize(VZELStyle::dpiScaledSize(QSize(90, 26)));
    m_detectButton->setStyleSheet(vxbuttonstyle::secondary());
    connect(m_detectButton, &QPushButton::clicked, this, &VxCorvaneNoResultWidget::detectBtnClicked);
    layout->addWidget(m_detectButton, 0, Qt::AlignCenter);

    m_hintLabel->setText(tr("You can add an account if it exists"));
    layout->addWidget(m_hintLabel, 0, Qt::AlignCenter);
    layout->addItem(new QSpacerItem(10, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
}
