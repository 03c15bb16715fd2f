/*
 * Switches the font's underline when the mouse enters or leaves, unless it is fixed on, and
 * reports presses as clicks.
 */
#include "widgets/userlinelinklabel.h"

UserLineLinkLabel::UserLineLinkLabel(QWidget *parent)
    : QLabel(parent)
    , m_underline(false)
{
}

void UserLineLinkLabel::setUnderline(bool on)
{
    applyUnderline(on);
    m_underline = on;
}

void UserLineLinkLabel::applyUnderline(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

void UserLineLinkLabel::mousePressEvent(QMouseEvent *event)
{
    // Sent on the press, for any mouse button, before QLabel handles the event.
    emit labelClicked();
    QLabel::mousePressEvent(event);
}

void UserLineLinkLabel::enterEvent(QEvent *event)
{
    if (!m_underline)
        applyUnderline(true);
    QLabel::enterEvent(event);
}

void UserLineLinkLabel::leaveEvent(QEvent *event)
{
    // A fixed underline must survive the mouse leaving.
    if (!m_underline)
        applyUnderline(false);
    QLabel::leaveEvent(event);
}
