/*
 * Shows a state as a coloured tag by combining a style sheet on the widget, a word in one label
 * and an optional picture in another. Each state setter replaces the frame or background, sets the
 * text and its colour, shows or hides the icon and finally measures the result to set the tag's
 * minimum width. The two setters write to the same labels and style sheet, so the last call
 * decides what is seen.
 */
#include "widgets/vxpermissiondocstattagwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

#include "core/vxcorvaneutils.h"
#include "widgets/vxwidgetscale.h"

namespace {

// The class name as selector keeps border and background off the child labels, which would inherit
// a rule without one. The string has to match the class name, or the tag loses its frame.
QString tagStyle(const QString &body)
{
    return QStringLiteral("VxPermissionDocStatTagWidget { %1 }").arg(body);
}

// The tag is at least as wide as its icon and text with a little room on each side.
void fitTagToText(QWidget *tag, QLabel *text, const QLabel *icon)
{
    // Polishing applies the label's style sheet and font first, so the size hint is that of the
    // text as drawn. At scale 1 a text 60 wide needs 60 + 8 = 68, and with the 16 pixel icon 68 +
    // 17 = 85.
    text->ensurePolished();
    int needed = text->sizeHint().width() + 2 * vxscale::px(4);
    // isHidden() reports the explicit hide, whereas isVisible() would also be false for a shown
    // icon as long as the tag itself is not on screen.
    if (!icon->isHidden())
        needed += icon->width() + vxscale::px(1);
    tag->setMinimumWidth(needed);
    // A maximum set by the caller is raised when it is too small for the text, but it is not
    // lowered again for a shorter one.
    if (tag->maximumWidth() < needed)
        tag->setMaximumWidth(needed);
}

} // namespace

VxPermissionDocStatTagWidget::VxPermissionDocStatTagWidget(QWidget *parent)
    : QWidget(parent)
    , m_textLabel(new QLabel(this))
    , m_iconLabel(new QLabel(this))
{
    m_textLabel->setObjectName(QStringLiteral("tagText"));
    m_iconLabel->setObjectName(QStringLiteral("tagIcon"));
    m_iconLabel->setFixedSize(VZELStyle::dpiScaledSize(QSize(16, 16)));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(0, 0, 0, 0)));
    layout->setSpacing(vxscale::px(1));
    // The expanding spacers at both ends keep icon and text together in the middle when the tag is
    // wider than they need.
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_iconLabel);
    layout->addWidget(m_textLabel);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    setIconName(QStringLiteral("tag_protection"));
    // The font size comes before the first state, because setProtected measures the text with it.
    setTextPixelSize(12);
    setProtected(false);
    // A plain QWidget subclass paints the background and border of its style sheet only with this
    // attribute or its own paintEvent.
    setAttribute(Qt::WA_StyledBackground, true);
}

VxPermissionDocStatTagWidget::~VxPermissionDocStatTagWidget() = default;

// Changes the font without measuring again, so call it before the state setter whose text it is
// meant for.
void VxPermissionDocStatTagWidget::setTextPixelSize(int px)
{
    QFont font = m_textLabel->font();
    font.setPixelSize(vxscale::px(px));
    m_textLabel->setFont(font);
}

void VxPermissionDocStatTagWidget::setProtected(bool protectedState)
{
    if (protectedState) {
        setStyleSheet(tagStyle(QStringLiteral("background-color: rgba(31, 187, 125, 255); border-radius: %1;")
                                   .arg(vxscale::css(2))));
        m_iconLabel->show();
        m_textLabel->setText(tr("Protected"));
        setTextColor(QStringLiteral("#FFFFFF"));
    } else {
        setStyleSheet(tagStyle(QStringLiteral("border-radius: %1; border: %2 solid rgba(246, 94, 99, 255);")
                                   .arg(vxscale::css(3), vxscale::css(1))));
        m_iconLabel->hide();
        m_textLabel->setText(tr("Unprotected"));
        setTextColor(QStringLiteral("rgba(246, 94, 99, 255)"));
    }
    // Comes last because the width depends on the text and on whether the icon is hidden, both set
    // above.
    fitTagToText(this, m_textLabel, m_iconLabel);
}

void VxPermissionDocStatTagWidget::setEvidenceState(int state)
{
    if (state == 0) {
        setStyleSheet(tagStyle(QStringLiteral("border-radius: %1; border: %2 solid rgba(246, 127, 94, 255);")
                                   .arg(vxscale::css(4), vxscale::css(1))));
        m_iconLabel->hide();
        m_textLabel->setText(tr("UnEvidence"));
        setTextColor(QStringLiteral("rgba(246, 127, 94, 255)"));
        fitTagToText(this, m_textLabel, m_iconLabel);
        return;
    }
    // Shared start of the states with a filled background: icon shown and white text. The branch
    // for state 4 hides the icon again and leaves its name empty.
    m_iconLabel->show();
    setTextColor(QStringLiteral("#FFFFFF"));
    QString iconName;
    if (state == 1) {
        m_textLabel->setText(tr("Evidenced"));
        setStyleSheet(tagStyle(QStringLiteral("background-color: rgba(31, 187, 125, 255); border-radius: %1;")
                                   .arg(vxscale::css(4))));
        iconName = QStringLiteral("evidenced");
    } else if (state == 2) {
        m_textLabel->setText(tr("HasBeenTampered"));
        setStyleSheet(tagStyle(QStringLiteral("background-color: rgba(255, 170, 0, 255); border-radius: %1;")
                                   .arg(vxscale::css(4))));
        iconName = QStringLiteral("hasbeentampered");
    } else if (state == 4) {
        // Evidence the service did not confirm: never shown as authenticated.
        m_textLabel->setText(tr("Not verified"));
        setStyleSheet(tagStyle(QStringLiteral("background-color: rgba(139, 151, 175, 255); border-radius: %1;")
                                   .arg(vxscale::css(4))));
        m_iconLabel->hide();
    }
    setIconName(iconName);
    fitTagToText(this, m_textLabel, m_iconLabel);
}

void VxPermissionDocStatTagWidget::setTextColor(const QString &color)
{
    // Only family and colour are given here, which leaves the text size to setTextPixelSize. The
    // colour is pasted in as it is, so both the # form and the rgba() form work.
    m_textLabel->setStyleSheet(QStringLiteral("QLabel { font-family: \"微软雅黑\"; color: %1; }").arg(color));
}

void VxPermissionDocStatTagWidget::setIconName(const QString &name)
{
    // An unknown or empty name leaves a transparent picture.
    m_iconLabel->setPixmap(renderSvgPixmap(svgPathFormat(true).arg(name), m_iconLabel->size()));
}
