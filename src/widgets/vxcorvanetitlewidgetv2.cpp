/*
 * Lays out a title bar as one row, left to right: title, free space, feedback link, account info,
 * close button. The constructor builds the whole row, and afterwards setTitleText changes only the
 * title's text. A click on the close button leaves the bar as the closeBtnPressed signal; the bar
 * itself closes nothing. The grey background and its bottom line are painted by hand in
 * paintEvent.
 */
#include "widgets/vxcorvanetitlewidgetv2.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "core/vxcorvaneutils.h"
#include "widgets/vxaccountinfowidget.h"
#include "widgets/vxbuttonstyles.h"
#include "widgets/vxfeedbackwidget.h"
#include "widgets/vxwidgetscale.h"

VxCorvaneTitleWidgetV2::VxCorvaneTitleWidgetV2(QWidget *parent)
    : VxCorvaneTitleBase(parent)
    , m_closeButton(nullptr)
    , m_titleLabel(nullptr)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *titleBox = new QVBoxLayout;
    titleBox->setSpacing(0);
    titleBox->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(17, 11, 0, 0)));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    // With the format fixed, QLabel does not guess at rich text, so markup characters in a title
    // appear as typed.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setStyleSheet(QStringLiteral("QLabel { color: #999999; font-family: \"微软雅黑\"; font-size: %1; }")
                                    .arg(vxscale::css(14)));
    titleBox->addWidget(m_titleLabel);
    // The stretch takes the height left below the label, which keeps the title at the top margin
    // of 11.
    titleBox->addStretch();
    layout->addLayout(titleBox);

    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addStretch();

    auto *feedback = new VxFeedbackWidget(this);
    feedback->setFixedHeight(vxscale::px(40));
    // At least the bar's slot; wider when the translated word needs it.
    feedback->setFixedWidth(qMax(vxscale::px(54), feedback->sizeHint().width()));
    layout->addWidget(feedback);
    layout->addSpacing(vxscale::px(6));

    auto *account = new VxAccountInfoWidget(this);
    account->setFixedHeight(vxscale::px(40));
    layout->addWidget(account);
    layout->addSpacing(vxscale::px(20));

    auto *closeBox = new QVBoxLayout;
    closeBox->setSpacing(0);
    closeBox->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(0, 14, 14, 0)));
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setMaximumSize(VZELStyle::dpiScaledSize(QSize(16, 16)));
    m_closeButton->setFlat(true);
    // Push buttons inside a QDialog are auto-default, so without this the Enter key could press
    // the close button.
    m_closeButton->setAutoDefault(false);
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton->setStyleSheet(vxbuttonstyle::dialogClose());
    connect(m_closeButton, &QPushButton::clicked, this, &VxCorvaneTitleWidgetV2::closeBtnPressed);
    closeBox->addWidget(m_closeButton);
    closeBox->addStretch();
    layout->addLayout(closeBox);
}

void VxCorvaneTitleWidgetV2::setTitleText(const QString &text)
{
    m_titleLabel->setText(text);
}

// A width of 0 leaves the width to the surrounding layout; only the scaled height of 40 is asked
// for.
QSize VxCorvaneTitleWidgetV2::sizeHint() const
{
    return VZELStyle::dpiScaledSize(QSize(0, 40));
}

void VxCorvaneTitleWidgetV2::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#e6e6e6")));
    painter.setPen(QColor(QStringLiteral("#d3d3d3")));
    // Drawn after the fill, which would otherwise cover it; in a bar 40 pixels high the line lies
    // on the last row, y = 39.
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}
