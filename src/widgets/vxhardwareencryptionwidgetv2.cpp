/*
 * Arranges a page with an icon at the left and a column beside it: description and request button,
 * then the info part, then the detect link. Apart from the icon label, the widgets are stored in
 * members inherited from the host class. Their signals are wired to slots that this class does not
 * declare, so the reactions come from the host. Only the layout and the rounded background are
 * made here.
 */
#include "widgets/vxhardwareencryptionwidgetv2.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include "vxhardwareencryptionservice.h"
#include "vxlinklabel.h"
#include "widgets/vxhardwareencryptioninfowidgetv2.h"
#include "widgets/vxwidgetscale.h"

VxHardwareEncryptionWidgetV2::VxHardwareEncryptionWidgetV2(QWidget *parent)
    : VxHardwareEncryptionWidget(parent, false)
    , m_iconLabel(new QLabel(this))
{
    // This works only while the base constructor leaves the widget without a layout, as Qt accepts
    // one per widget.
    auto *main = new QHBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_iconLabel->setObjectName(QStringLiteral("icon"));
    m_iconLabel->setMinimumSize(72, 72);
    main->addWidget(m_iconLabel);
    main->addItem(new QSpacerItem(4, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    auto *column = new QVBoxLayout;
    column->setSpacing(vxscale::px(0));
    column->setContentsMargins(0, 0, 0, 0);

    auto *firstRow = new QHBoxLayout;
    m_descriptionLabel = new QLabel(
        tr("Plug in a USB Key to hardware encrypt the file's open access. \nPassword protection and document "
           "permissions will become invalid."),
        this);
    m_descriptionLabel->setObjectName(QStringLiteral("labelDescription"));
    firstRow->addWidget(m_descriptionLabel);
    // Pushes the request button to the right end of the row.
    firstRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    m_requestButton = new QPushButton(tr("Apply for hardware."), this);
    m_requestButton->setObjectName(QStringLiteral("btnRequest"));
    // Hidden from the start; no code in this class shows it again.
    m_requestButton->hide();
    connect(m_requestButton, SIGNAL(clicked()), this, SLOT(on_requestButtonClick()));
    firstRow->addWidget(m_requestButton);
    column->addLayout(firstRow);

    auto *info = new VxHardwareEncryptionInfoWidgetV2(this);
    info->setObjectName(QStringLiteral("infoWidget"));
    m_infoWidget = info;
    // The info part's check box reaches the page by way of this signal, not directly.
    connect(m_infoWidget, SIGNAL(selectionChanged(bool)), this, SLOT(onSelectionChanged(bool)));
    column->addWidget(m_infoWidget);

    auto *secondRow = new QHBoxLayout;
    secondRow->setSpacing(0);
    secondRow->setContentsMargins(0, 0, 0, 0);
    m_detectLink = new VxLinkLabel(this);
    m_detectLink->setObjectName(QStringLiteral("linkDetect"));
    // A line of 16 px at the least; a taller script gets the room its line needs.
    m_detectLink->setMinimumHeight(vxscale::px(16));
    // A fixed vertical policy stops the column from stretching the link; spare height goes to the
    // expanding spacer below.
    m_detectLink->setSizePolicy(m_detectLink->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    connect(m_detectLink, SIGNAL(linkActivated(QString)), this, SLOT(on_detectButtonClick()));
    secondRow->addWidget(m_detectLink);
    secondRow->addStretch();
    column->addLayout(secondRow);
    column->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    main->addLayout(column);
    main->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    connect(this, SIGNAL(statusChanged()), this, SLOT(onStatusChanged()));
    // The timer is not created here, so it must exist once the base constructor returns;
    // connecting from a null sender only logs a warning.
    connect(m_autoDetectionTimer, SIGNAL(timeout()), this, SLOT(onAutoDetectionStart()));
    // The service is reached through instance() and is not owned by the page; Qt drops the
    // connection when the page is destroyed.
    connect(VxHardwareEncryptionService::instance(), SIGNAL(PostponeSucceed()), this, SLOT(onPostponeSucceed()));
}

VxHardwareEncryptionWidgetV2::~VxHardwareEncryptionWidgetV2() = default;

void VxHardwareEncryptionWidgetV2::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QColor(QStringLiteral("#ffffff")));
    painter.setBrush(QColor(QStringLiteral("#f7f7f7")));
    // With a relative size the radii are percentages of half the sides: at 600 x 100 they are 9
    // and 1.5 pixels, so the corners change with the page's size.
    painter.drawRoundedRect(rect(), 3, 3, Qt::RelativeSize);
}
