/*
 * Draws a balloon with icon, title and text whose arrow points at a given spot. showAt measures
 * the content, picks a screen and lets placement choose the position and the arrow's corner;
 * paintEvent then builds the outline from that corner and the stored tip. Showing the balloon
 * starts a timer, and the timer or a mouse click hides it.
 */
#include "widgets/vxpwdtooltipwidget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>

#include "vdrawhelpfunc.h"

namespace {

// Distance from the body's side to the near end of the arrow's base, which is 20 wide: 17 to 37 at
// the left.
constexpr int kArrowOffset = 17;
// Transparent room above and below the body for the arrow.
constexpr int kArrowBand = 20;
// The 10 x 10 arcs in paintEvent are written for this radius; change them together, or shadow and
// body no longer match.
constexpr int kRadius = 5;

QPainterPath roundedBody(const QRectF &rect)
{
    QPainterPath path;
    path.addRoundedRect(rect, kRadius, kRadius);
    return path;
}

} // namespace

VxPwdToolTipWidget::VxPwdToolTipWidget(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_titleLabel(new QLabel(this))
    , m_textLabel(new QLabel(this))
    , m_iconLabel(new QLabel(this))
    , m_layout(new QGridLayout(this))
    , m_iconSpacer(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding))
    , m_arrowOffset(kArrowOffset)
    , m_arrowCorner(0)
    , m_hideTimer(new QTimer(this))
    , m_timeout(10000)
    , m_borderColor(Qt::black)
{
    // Leaves the arrow bands and the area outside the rounded corners see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    // The body ends 5 pixels short of the right edge (room for the shadow).
    setContentsMargins(0, kArrowBand, 5, kArrowBand);
    m_layout->setVerticalSpacing(0);
    m_layout->setHorizontalSpacing(3);
    m_layout->setContentsMargins(7, 7, 7, 7);
    m_layout->addWidget(m_iconLabel, 0, 0);
    m_layout->addItem(m_iconSpacer, 1, 0);
    m_layout->addWidget(m_titleLabel, 0, 1);
    m_layout->addWidget(m_textLabel, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    connect(m_hideTimer, &QTimer::timeout, this, &VxPwdToolTipWidget::timeoutslot);
}

void VxPwdToolTipWidget::setIcon(const QPixmap &pixmap) { m_iconLabel->setPixmap(pixmap); }
void VxPwdToolTipWidget::setTitle(const QString &title) { m_titleLabel->setText(title); }

void VxPwdToolTipWidget::setTitleColor(const QColor &color)
{
    QPalette palette = m_titleLabel->palette();
    palette.setColor(QPalette::WindowText, color);
    m_titleLabel->setPalette(palette);
}

void VxPwdToolTipWidget::setTitleFont(const QFont &font) { m_titleLabel->setFont(font); }
void VxPwdToolTipWidget::setText(const QString &text) { m_textLabel->setText(text); }
void VxPwdToolTipWidget::setBorderColor(const QColor &color) { m_borderColor = color; }

bool VxPwdToolTipWidget::isTimerActive() const
{
    return m_hideTimer->isActive();
}

// Corners are 0 top left, 1 top right, 2 bottom left and 3 bottom right. On a 1920 x 1080 screen
// with size 300 x 120 and k 17, anchor (100, 200) gives (83, 200) and corner 0. Anchor (1800, 200)
// does not fit to the right and gives (1517, 200) and corner 1. Anchor (100, 1000) does not fit
// below and gives (83, 880) and corner 2.
QPoint VxPwdToolTipWidget::placement(const QPoint &anchor, const QSize &size, const QRect &screen, int k,
                                     int *arrowCorner)
{
    const int right = screen.x() + screen.width();
    const int bottom = screen.y() + screen.height();
    const int ax = anchor.x();
    const int ay = anchor.y();
    const int w = size.width();
    const int h = size.height();
    const bool fitsRight = ax - k + w <= right;
    // The bottom band is transparent and may leave the screen.
    const bool fitsBelow = ay - kArrowBand + h < bottom;
    int x = 0;
    if (fitsRight)
        x = qMax(ax - k, screen.x());
    else
        x = ax + k > right ? right - w : ax + k - w;
    const int y = fitsBelow ? ay : ay - h;
    *arrowCorner = fitsRight ? (fitsBelow ? 0 : 2) : (fitsBelow ? 1 : 3);
    return QPoint(x, y);
}

void VxPwdToolTipWidget::showAt(const QPoint &anchor, QWidget *lineEdit)
{
    m_arrowOffset = kArrowOffset;
    // The grid's preferred size plus the bands above and below it, so that no text is cut.
    const QMargins m = contentsMargins();
    const QSize size = m_layout->sizeHint() + QSize(m.left() + m.right(), m.top() + m.bottom());
    // One virtual desktop: the screen under the anchor; else the line edit's.
    QScreen *primary = QGuiApplication::primaryScreen();
    // virtualSiblings includes the screen itself, so more than one means a shared desktop.
    // screenAt returns null for a point on no screen, which leads to the fallbacks below.
    const bool virtualDesktop = primary && primary->virtualSiblings().size() > 1;
    QScreen *target = virtualDesktop ? QGuiApplication::screenAt(anchor) : nullptr;
    if (!target && lineEdit)
        target = lineEdit->screen();
    if (!target)
        target = primary;
    // Without a screen this rectangle passes both fit tests, so the balloon opens at the anchor
    // itself with corner 0.
    const QRect screen = target ? target->geometry() : QRect(anchor, size);
    const QPoint topLeft = placement(anchor, size, screen, m_arrowOffset, &m_arrowCorner);
    setGeometry(QRect(topLeft, size));
    // In the widget's own coordinates, as paintEvent needs it.
    m_arrowTip = anchor - topLeft;
    show();
    // A balloon that is already visible may have a new arrow corner at an unchanged size, so a
    // repaint is requested explicitly.
    update();
}

void VxPwdToolTipWidget::timeoutslot()
{
    hide();
}

void VxPwdToolTipWidget::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    hide();
}

void VxPwdToolTipWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restarts a timer still running from an earlier showing, so the full time is counted from
    // now.
    m_hideTimer->start(m_timeout);
}

void VxPwdToolTipWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    const qreal L = 0;
    const qreal T = kArrowBand;
    const qreal R = w - 5;
    const qreal D = h - kArrowBand;
    const qreal k = m_arrowOffset;
    const qreal tipX = m_arrowTip.x();

    // Shadow.
    const QRectF body(QPointF(L, T), QPointF(R, D));
    painter.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 5; ++i) {
        QColor shade = m_borderColor;
        // The five outlines fade outwards: for an alpha of 255 the first gets 159 and the last 31.
        // The last lies 5 pixels out, the room kept at the right.
        shade.setAlpha(m_borderColor.alpha() * (6 - i) / 8);
        painter.setPen(shade);
        painter.drawPath(roundedBody(body.translated(i, i)));
    }

    // The outline runs clockwise from the top left, so each arrow is inserted where its edge is
    // passed; along the bottom, corner 3 therefore comes before corner 2. Negative arc sweeps are
    // clockwise in Qt.
    QPainterPath path;
    path.moveTo(L + 5, T);
    if (m_arrowCorner == 0) {
        path.lineTo(k, T);
        // One pixel inside the widget, which leaves room for the border line at the tip.
        path.lineTo(tipX, 1);
        path.lineTo(k + 20, T);
    }
    path.lineTo(R - 20 - k, T);
    if (m_arrowCorner == 1) {
        path.lineTo(tipX, 1);
        path.lineTo(R + 5 - k, T);
    }
    path.lineTo(R - 5, T);
    path.arcTo(QRectF(R - 10, T, 10, 10), 90, -90);
    path.lineTo(R, D - 5);
    path.arcTo(QRectF(R - 10, D - 10, 10, 10), 0, -90);
    if (m_arrowCorner == 3) {
        path.lineTo(R + 5 - k, D);
        path.lineTo(tipX, h - 1);
        path.lineTo(R - 15 - k, D);
    }
    if (m_arrowCorner == 2) {
        path.lineTo(k + 20, D);
        path.lineTo(tipX, h - 1);
        path.lineTo(k, D);
    }
    path.lineTo(L + 5, D);
    path.arcTo(QRectF(L, D - 10, 10, 10), 270, -90);
    path.lineTo(L, T + 5);
    path.arcTo(QRectF(L, T, 10, 10), 180, -90);
    path.closeSubpath();

    painter.setPen(Qt::NoPen);
    QLinearGradient gradient = VDrawHelpFunc::getGradientFromTheme(QStringLiteral("VHintBox"), QStringLiteral("background"));
    painter.setBrush(gradient);
    painter.drawPath(path);
    painter.setPen(m_borderColor);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}
