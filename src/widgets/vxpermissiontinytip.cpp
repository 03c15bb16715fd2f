/*
 * Builds a small dialog from three rows stacked in a column: title, text and button. The text and
 * the button start hidden, and their setters reveal them and open a gap above them. Showing the
 * dialog starts the closing timers, one in showEvent when a time was given and one in event in
 * every case; whichever ends first closes it, unless the button does so earlier.
 */
#include "widgets/vxpermissiontinytip.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "vshadowborder.h"
#include "widgets/vxiconbutton.h"
#include "widgets/vxwidgetscale.h"

namespace {

// The host style's hint for a darker shadow.
constexpr int kDarkShadowStyleHint = static_cast<int>(0xFC000023u);
constexpr int kShowCloseMs = 1000;

// The row has no parent yet; adding it to the dialog's column hands over its ownership. With
// stretchBoth the widget keeps its own width in the middle, otherwise it fills the row between the
// margins, which gives wrapped text its full width.
QHBoxLayout *centredRow(QWidget *widget, const QMargins &margins, bool stretchBoth)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(margins);
    if (stretchBoth)
        row->addStretch();
    row->addWidget(widget);
    if (stretchBoth)
        row->addStretch();
    return row;
}

} // namespace

VxPermissionTinyTip::VxPermissionTinyTip(QWidget *parent, int autoCloseMs)
    : QDialog(parent, Qt::FramelessWindowHint)
    , m_contentLabel(new QLabel(this))
    , m_button(new QPushButton(this))
    , m_title(new VxIconButton(this))
    , m_autoCloseMs(autoCloseMs)
    , m_shadowBorder(new VShadowBorder(this, this, false, 22))
{
    // A style that does not know this hint normally answers 0, which leaves the shadow's
    // multiplier as it was.
    if (style()->styleHint(static_cast<QStyle::StyleHint>(kDarkShadowStyleHint)) != 0)
        m_shadowBorder->setColorMultiplier(2.0f);

    m_title->setObjectName(QStringLiteral("tinyTipTitle"));
    m_title->setFixedHeight(vxscale::px(20));
    m_title->setBorderWidth(0);
    m_title->setTextColors(QStringLiteral("#424242;#424242;#424242;#424242"));
    m_title->setIconSize(VZELStyle::dpiScaledSize(QSize(16, 16)));
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(vxscale::px(14));
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_titleRow = centredRow(m_title, VZELStyle::dpiScaledMargins(QMargins(0, 0, 0, 0)), true);

    m_contentLabel->setObjectName(QStringLiteral("tinyTipContent"));
    // A hidden widget takes no room in the column, so a tip with only a title stays low.
    m_contentLabel->hide();
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setAlignment(Qt::AlignCenter);
    m_contentLabel->setStyleSheet(QStringLiteral("color: #999999;"));
    QFont contentFont = m_contentLabel->font();
    contentFont.setPixelSize(vxscale::px(12));
    m_contentLabel->setFont(contentFont);
    m_contentRow = centredRow(m_contentLabel, VZELStyle::dpiScaledMargins(QMargins(30, 0, 30, 0)), false);

    m_button->setObjectName(QStringLiteral("tinyTipButton"));
    m_button->hide();
    m_button->setFixedSize(VZELStyle::dpiScaledSize(QSize(90, 26)));
    connect(m_button, &QPushButton::clicked, this, &QDialog::close);
    m_buttonRow = centredRow(m_button, VZELStyle::dpiScaledMargins(QMargins(0, 0, 0, 0)), true);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(0, 20, 0, 20)));
    layout->addLayout(m_titleRow);
    layout->addLayout(m_contentRow);
    layout->addLayout(m_buttonRow);
    layout->addStretch();
}

VxPermissionTinyTip::~VxPermissionTinyTip() = default;

void VxPermissionTinyTip::setTitle(const QString &text, const QString &iconName)
{
    m_title->setText(text);
    m_title->setIcons(iconName, QString(), QString(), QString());
}

void VxPermissionTinyTip::setContentText(const QString &text)
{
    m_contentLabel->setText(text);
    m_contentLabel->show();
    // Replaces the margins given in the constructor: a gap of 4 above the text and none at the
    // sides.
    m_contentRow->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(0, 4, 0, 0)));
}

void VxPermissionTinyTip::setButtonText(const QString &text)
{
    m_button->setText(text);
    m_button->show();
    m_buttonRow->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(0, 16, 0, 0)));
}

void VxPermissionTinyTip::setButtonStyleSheet(const QString &css)
{
    m_button->setStyleSheet(css);
}

// Uses the present width and height, so call it once the tip has its final size. With the parent's
// centre at (500, 400) and a tip of 201 x 101, half is (101, 51) and the tip moves to (399, 349).
void VxPermissionTinyTip::moveToParentCenter()
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    const QPoint target = parent->mapToGlobal(parent->rect().center());
    const QPoint half(qRound(width() / 2.0), qRound(height() / 2.0));
    move(target - half);
}

bool VxPermissionTinyTip::event(QEvent *event)
{
    // The base call runs showEvent first, so a shorter timer is already started when the
    // one-second timer is added.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Show)
        QTimer::singleShot(kShowCloseMs, this, &QDialog::close);
    return handled;
}

void VxPermissionTinyTip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#ffffff")));
    painter.setPen(QColor(QStringLiteral("#f0f0f0")));
    // A one-pixel pen draws the right and bottom lines just outside the rectangle's size, so an
    // unshrunk border would be clipped there.
    painter.drawRect(rect().adjusted(0, 0, -vxscale::px(1), -vxscale::px(1)));
}

void VxPermissionTinyTip::showEvent(QShowEvent *event)
{
    // With 400 the tip closes after 400 ms; with 3000 the one-second timer gets there first. The
    // timer is bound to this object and does not fire once the dialog is destroyed.
    if (m_autoCloseMs > 0)
        QTimer::singleShot(m_autoCloseMs, this, &QDialog::close);
    QDialog::showEvent(event);
}
