#include "vxlinklabel.h"

VxLinkLabel::VxLinkLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setOpenExternalLinks(false);
    setCursor(Qt::PointingHandCursor);
}

void VxLinkLabel::setNormalText(const QString &text)
{
    m_normalText = text;
    showCurrentText();
}

void VxLinkLabel::setLinkText(const QString &text)
{
    m_linkText = text;
    showCurrentText();
}

void VxLinkLabel::enterEvent(QEvent *event)
{
    m_hovered = true;
    showCurrentText();
    QLabel::enterEvent(event);
}

void VxLinkLabel::leaveEvent(QEvent *event)
{
    m_hovered = false;
    showCurrentText();
    QLabel::leaveEvent(event);
}

void VxLinkLabel::showCurrentText()
{
    // Without a hover text the normal one stays.
    setText(m_hovered && !m_linkText.isEmpty() ? m_linkText : m_normalText);
}
