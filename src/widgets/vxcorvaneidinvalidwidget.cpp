#include "widgets/vxcorvaneidinvalidwidget.h"

#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "widgets/vxhintpicture.h"
#include "widgets/vxwidgetscale.h"

VxCorvaneIdInvalidWidget::VxCorvaneIdInvalidWidget(QWidget *parent)
    : QWidget(parent)
    , m_pictureLabel(new QLabel(this))
    , m_textLabel(new QLabel(this))
{
    m_pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    m_textLabel->setObjectName(QStringLiteral("textLabel"));

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(vxscale::px(10));
    layout->addSpacing(vxscale::px(30));
    showHintPicture(m_pictureLabel, QStringLiteral("no_member"));
    layout->addWidget(m_pictureLabel, 0, Qt::AlignCenter);
    m_textLabel->setText(tr("Account does not exist. Please reenter"));
    setPixelSize(m_textLabel, 16);
    layout->addWidget(m_textLabel, 0, Qt::AlignCenter);
    layout->addSpacing(vxscale::px(10));
    layout->addItem(new QSpacerItem(10, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
}
