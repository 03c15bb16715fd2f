/*
 * Paints a push button entirely by itself: frame, text and icon, each chosen by the button's
 * current state. One paint measures text and icon, centres them as a group, places the two boxes
 * and then draws. The state number doubles as the index into the colour lists, and iconModeFor
 * turns it into the icon mode under which the setters stored the images.
 */
#include "widgets/vxiconbutton.h"

#include <QPaintEvent>
#include <QPainter>

#include "core/vxcorvaneutils.h"
#include "widgets/vxwidgetscale.h"

namespace {

// QIcon has no mode for a pressed button, so Selected stands for Press. The mapping must match the
// modes used in setIcons and setIconPixmaps.
QIcon::Mode iconModeFor(VxIconButton::State state)
{
    switch (state) {
    case VxIconButton::Hover:
        return QIcon::Active;
    case VxIconButton::Press:
        return QIcon::Selected;
    case VxIconButton::Disable:
        return QIcon::Disabled;
    default:
        return QIcon::Normal;
    }
}

} // namespace

VxIconButton::VxIconButton(QWidget *parent)
    : QPushButton(parent)
    , m_iconStyle(IconBeforeText)
    , m_frameFlags(1)
    , m_borderWidth(1)
    , m_radius(0)
    , m_spacing(vxscale::px(3))
{
    setIconSize(VZELStyle::dpiScaledSize(QSize(16, 16)));
}

void VxIconButton::setIconStyle(int style)
{
    m_iconStyle = style;
}

void VxIconButton::setBorderWidth(const int &width)
{
    m_borderWidth = width;
}

// Parts are matched by position in the order of the State values. After "#111111;#222222", Normal
// and Hover have colours of their own, while Press (2) and Disable (3) lie past the end of the
// list.
void VxIconButton::setTextColors(const QString &colors)
{
    m_textColors = colors.split(QLatin1Char(';'));
}

// The icon size is read at the time of the call, so a different size has to be set beforehand.
void VxIconButton::setIcons(const QString &normal, const QString &hover, const QString &press, const QString &disable)
{
    const QString format = pixmapPathFormat();
    QIcon icon;
    icon.addFile(format.arg(normal), iconSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(format.arg(hover), iconSize(), QIcon::Active, QIcon::Off);
    icon.addFile(format.arg(press), iconSize(), QIcon::Selected, QIcon::Off);
    icon.addFile(format.arg(disable), iconSize(), QIcon::Disabled, QIcon::Off);
    setIcon(icon);
}

// The pixmaps are rendered once, at the present icon size; enlarging the icon later does not
// render them again.
void VxIconButton::setIconPixmaps(const QString &normal, const QString &hover, const QString &press,
                                  const QString &disable)
{
    const QString format = svgPathFormat(true);
    QIcon icon;
    icon.addPixmap(renderSvgPixmap(format.arg(normal), iconSize()), QIcon::Normal, QIcon::Off);
    icon.addPixmap(renderSvgPixmap(format.arg(hover), iconSize()), QIcon::Active, QIcon::Off);
    icon.addPixmap(renderSvgPixmap(format.arg(press), iconSize()), QIcon::Selected, QIcon::Off);
    icon.addPixmap(renderSvgPixmap(format.arg(disable), iconSize()), QIcon::Disabled, QIcon::Off);
    setIcon(icon);
}

// The order decides overlaps: a disabled button never looks pressed, and a button held down looks
// pressed although the mouse is also over it. A checked button keeps the pressed look.
VxIconButton::State VxIconButton::currentState() const
{
    if (!isEnabled())
        return Disable;
    if (isDown() || isChecked())
        return Press;
    if (underMouse())
        return Hover;
    return Normal;
}

QColor VxIconButton::stateTextColor(State state) const
{
    QColor background;
    QColor text;
    QColor border;
    stateColors(state, &background, &text, &border);
    return text;
}

// Each list is checked separately, so a short or empty one affects only its own colour. Without an
// entry the background is an invalid colour, which drawContent takes as no fill.
void VxIconButton::stateColors(State state, QColor *background, QColor *text, QColor *border) const
{
    const int i = static_cast<int>(state);
    *background = i < m_backgroundColors.size() ? QColor(m_backgroundColors.at(i)) : QColor();
    *text = i < m_textColors.size() ? QColor(m_textColors.at(i))
                                    : palette().color(QPalette::Active, QPalette::ButtonText);
    *border = i < m_borderColors.size() ? QColor(m_borderColors.at(i)) : QColor(QStringLiteral("#bbbbbb"));
}

// Centring first settles the vertical position; the two side-by-side styles then move the boxes
// sideways only. With an icon 16 wide, text 40 and spacing 3, the content is 59 wide: the icon
// covers 0 to 15 and the text starts at 19. In the other styles both boxes stay centred.
void VxIconButton::layoutContent(const QRect &content, QRect *textBox, QRect *iconBox) const
{
    textBox->moveCenter(content.center());
    iconBox->moveCenter(content.center());
    if (m_iconStyle == IconBeforeText) {
        iconBox->moveLeft(content.left());
        textBox->moveRight(content.right());
    } else if (m_iconStyle == TextBeforeIcon) {
        textBox->moveLeft(content.left());
        iconBox->moveRight(content.right());
    }
}

void VxIconButton::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect r = event->rect();
    const QFontMetrics metrics = painter.fontMetrics();
    QRect textBox(0, 0, metrics.horizontalAdvance(text()) + vxscale::px(2), metrics.height() + 1);
    QRect iconBox(QPoint(0, 0), iconSize());
    QRect content(0, 0, iconBox.width() + textBox.width() + m_spacing, qMax(iconBox.height(), textBox.height()));
    content.moveCenter(r.center());
    layoutContent(content, &textBox, &iconBox);
    // The outline of a one-pixel pen reaches one pixel beyond the rectangle's size, so the frame
    // is made smaller to stay visible at the right and bottom.
    drawContent(&painter, r.adjusted(0, 0, -1, -1), textBox, iconBox);
}

void VxIconButton::drawContent(QPainter *painter, const QRect &frame, const QRect &textBox, const QRect &iconBox)
{
    const State state = currentState();
    QIcon::Mode mode = iconModeFor(state);
    QColor background;
    QColor textColor;
    QColor border;
    stateColors(state, &background, &textColor, &border);

    painter->save();
    // A pen of width 0 would still draw a hairline in Qt, so no border needs NoPen.
    painter->setPen(m_borderWidth != 0 ? QPen(border, m_borderWidth) : QPen(Qt::NoPen));
    painter->setBrush(background.isValid() ? QBrush(background) : QBrush(Qt::NoBrush));
    if (m_frameFlags & 1)
        painter->drawRoundedRect(frame, m_radius, m_radius);
    painter->restore();

    if (m_iconStyle != IconOnly) {
        painter->save();
        painter->setPen(textColor);
        painter->drawText(textBox, Qt::AlignCenter, text());
        painter->restore();
    }

    const QIcon buttonIcon = icon();
    if (m_iconStyle == TextOnly || buttonIcon.isNull())
        return;
    // An icon that came without an image for this state, for example through a plain setIcon, is
    // drawn with its normal one.
    if (buttonIcon.availableSizes(mode, QIcon::Off).isEmpty())
        mode = QIcon::Normal;
    if (isDisplayScaleOne()) {
        buttonIcon.paint(painter, iconBox, Qt::AlignCenter, mode, QIcon::Off);
    } else {
        // QIcon may return a pixmap smaller than requested; drawing it into the box stretches it
        // to the full icon size.
        const QPixmap pixmap = buttonIcon.pixmap(iconBox.size(), mode, QIcon::Off);
        if (!pixmap.isNull())
            painter->drawPixmap(iconBox, pixmap);
    }
}
