/*
 * Shows a picture with one line of text on a grey panel above a single confirming button. The
 * panel is not a widget: the constructor keeps the layout around picture and text as a member, and
 * paintEvent() fills that layout's rectangle. Moving either label out of the layout would
 * therefore change the painted area too.
 */
#include "tips/vxauthorizationtipdlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/vxcorvaneutils.h"
#include "tips/accountencryptionchrome.h"
#include "widgets/vxwidgetscale.h"

VxAuthorizationTipDlg::VxAuthorizationTipDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("VxAuthorizationTipDlg"));
    m_shadowBorder = addAccountEncryptionShadow(this);
    setFixedSize(VZELStyle::dpiScaledSize(QSize(300, 220)));

    auto *mainLayout = new QVBoxLayout(this);
    // Before scaling, the height of 220 loses 44 to margins, 26 to the button and 120 to the
    // picture, which leaves 30 for the text line and the stretch.
    mainLayout->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(10, 20, 10, 24)));
    mainLayout->setSpacing(0);

    m_pictureLayout = new QVBoxLayout;
    m_pictureLayout->setSpacing(0);
    m_pictureLayout->setContentsMargins(0, 0, 0, 0);
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("labelPicture"));
    picture->setTextFormat(Qt::AutoText);
    picture->setAlignment(Qt::AlignCenter);
    // The picture is forced to a square of 120 whatever its own proportions, so a replacement that
    // is not square appears distorted.
    picture->setPixmap(QPixmap(pixmapPathFormat().arg(QStringLiteral("authorize")))
                           .scaled(VZELStyle::dpiScaledSize(QSize(120, 120)), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation));
    auto *text = new QLabel(tr("I can authorize the team."), this);
    text->setObjectName(QStringLiteral("labelText"));
    text->setTextFormat(Qt::AutoText);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(accountEncryptionLabelStyle(12));
    m_pictureLayout->addWidget(picture);
    m_pictureLayout->addWidget(text);

    auto *centreRow = new QHBoxLayout;
    centreRow->setContentsMargins(0, 0, 0, 0);
    centreRow->setSpacing(0);
    // The stretches on both sides hold the picture layout at its natural width; without them the
    // grey panel would spread across the dialog.
    centreRow->addStretch();
    centreRow->addLayout(m_pictureLayout);
    centreRow->addStretch();

    auto *button = new QPushButton(tr("I know"), this);
    button->setObjectName(QStringLiteral("btnIKnow"));
    button->setFixedSize(VZELStyle::dpiScaledSize(QSize(90, 26)));
    button->setStyleSheet(accountEncryptionPrimaryButtonStyle(false));

    mainLayout->addLayout(centreRow);
    mainLayout->addStretch();
    mainLayout->addWidget(button, 0, Qt::AlignHCenter);

    // The button ends the dialog with Accepted, while Esc still rejects through QDialog's own key
    // handling.
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
}

void VxAuthorizationTipDlg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // White has to go first, as it covers the whole dialog and would wipe out the panel. The
    // labels are child widgets and paint on top of both fills.
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(m_pictureLayout->geometry(), QColor(231, 231, 231));
}
