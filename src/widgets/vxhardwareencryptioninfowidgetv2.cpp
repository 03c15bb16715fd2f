/*
 * Fills the inherited check box and info label pointers with widgets of its own and places them
 * side by side at a fixed size. Both widgets report to inherited slots: a changed check state goes
 * to onSelectionChanged, a clicked link in the text to onOpenRenewalWindow. No text is set here.
 */
#include "widgets/vxhardwareencryptioninfowidgetv2.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "widgets/vxwidgetscale.h"

VxHardwareEncryptionInfoWidgetV2::VxHardwareEncryptionInfoWidgetV2(QWidget *parent)
    : VxHardwareEncryptionInfoWidget(parent, false)
{
    setFixedSize(VZELStyle::dpiScaledSize(QSize(400, 66)));
    // Qt refuses a second layout on a widget, so the base constructor must not have installed one.
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(vxscale::px(6));
    outer->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(12, 12, 12, 14)));
    auto *inner = new QVBoxLayout;
    inner->setSpacing(0);
    inner->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(0, 3, 0, 0)));
    outer->addLayout(inner);

    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("checkKey"));
    m_checkBox->setFixedSize(VZELStyle::dpiScaledSize(QSize(16, 16)));
    m_checkBox->setStyleSheet(
        QStringLiteral("QCheckBox::indicator { width: 16px; height: 16px; }"
                       "QCheckBox::indicator:unchecked { image: url(:/icons/16x16/icon_checkbox_unchecked.png); }"
                       "QCheckBox::indicator:checked { image: url(:/icons/16x16/icon_checkbox_checked.png); }"));
    // String-based connections are resolved by name at run time; a renamed slot still compiles and
    // only logs a warning.
    connect(m_checkBox, SIGNAL(stateChanged(int)), this, SLOT(onSelectionChanged(int)));
    inner->addWidget(m_checkBox);
    // Holds the box at the top, beside the first line of text, when the label is taller.
    inner->addStretch();

    m_infoLabel = new QLabel(this);
    m_infoLabel->setObjectName(QStringLiteral("labelKeyInfo"));
    m_infoLabel->setContentsMargins(0, 0, 0, 0);
    m_infoLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_infoLabel, SIGNAL(linkActivated(QString)), this, SLOT(onOpenRenewalWindow()));
    outer->addWidget(m_infoLabel);
}

VxHardwareEncryptionInfoWidgetV2::~VxHardwareEncryptionInfoWidgetV2() = default;

void VxHardwareEncryptionInfoWidgetV2::paintEvent(QPaintEvent *event)
{
    // The plain widget's painting: the page's rounded background shows through.
    QWidget::paintEvent(event);
}
