/*
 * Adds a button inside the password field that switches the echo mode between masked and plain.
 * The button is present only while there is text: text changes and gaining focus bring it up,
 * while clearing the text or losing focus removes it. Both ways go through setButtonShown, which
 * keeps the text margin in step with the button.
 */
#include "widgets/vxpwdlineeditreveal.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>

#include "core/vxcorvaneutils.h"
#include "vzelstyle.h"

VxPwdLineEditReveal::VxPwdLineEditReveal(QWidget *parent)
    : VxPwdLineEdit(parent)
    , m_revealButton(new QPushButton(this))
    , m_revealed(false)
{
    m_revealButton->setObjectName(QStringLiteral("pwdRevealButton"));
    m_revealButton->setFlat(true);
    const int side = sizeHint().height() - 2;
    m_revealButton->setFixedSize(side, side);
    m_revealButton->setCursor(Qt::PointingHandCursor);
    // If a click gave the button the focus, the field's focusOutEvent would hide the button.
    m_revealButton->setFocusPolicy(Qt::NoFocus);
    m_revealButton->setStyleSheet(buttonStyle(QStringLiteral("ishow"), false));
    m_revealButton->hide();

    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(m_revealButton);
    layout->addSpacerItem(new QSpacerItem(1, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    setLayout(layout);

    connect(m_revealButton, &QPushButton::clicked, this, &VxPwdLineEditReveal::onShowBtnClicked);
    // This signal also fires for text set from code, so the button can appear without the field
    // having focus.
    connect(this, &QLineEdit::textChanged, this, &VxPwdLineEditReveal::showButton);
}

// The restricted form names the button's object in the selector. A scaled size of 16 gives
// "icon-size:16px 16px".
QString VxPwdLineEditReveal::buttonStyle(const QString &icon, bool restricted) const
{
    const QString selector = restricted ? QStringLiteral("QPushButton#pwdRevealButton") : QStringLiteral("QPushButton");
    const QString size = QString::number(VZELStyle::dpiScaled(16), 'g', 6);
    return QStringLiteral("%1{border-style:solid;border-width:0px;icon:url(%2);icon-size:%3px %3px;}"
                          "%1:pressed{background:#DDEED5;}")
        .arg(selector, svgPathFormat(true).arg(icon), size);
}

void VxPwdLineEditReveal::onShowBtnClicked()
{
    m_revealed = !m_revealed;
    setEchoMode(m_revealed ? QLineEdit::Normal : QLineEdit::Password);
    // The icon stands for what the next click does: "ihide" while the text is readable.
    m_revealButton->setStyleSheet(buttonStyle(m_revealed ? QStringLiteral("ihide") : QStringLiteral("ishow"), true));
}

void VxPwdLineEditReveal::setButtonShown(bool shown)
{
    if (shown) {
        // Square within the field as laid out, which may be lower than its size hint.
        const int side = qMax(1, qMin(sizeHint().height(), height()) - 2);
        m_revealButton->setFixedSize(side, side);
        m_revealButton->show();
        // The right margin keeps the text from running underneath the button.
        setTextMargins(0, 0, m_revealButton->width(), 0);
    } else {
        m_revealButton->hide();
        setTextMargins(0, 0, 0, 0);
    }
}

void VxPwdLineEditReveal::showButton(const QString &text)
{
    // isHidden tells whether the button itself was hidden, even while the whole field is off
    // screen, where isVisible would be false in both cases.
    if (text.isEmpty() && !m_revealButton->isHidden())
        setButtonShown(false);
    else if (!text.isEmpty() && m_revealButton->isHidden())
        setButtonShown(true);
}

void VxPwdLineEditReveal::focusInEvent(QFocusEvent *event)
{
    // Calls QLineEdit directly and repeats the parent class's Caps Lock check, so a change to that
    // class's focus handlers must be made here and in focusOutEvent too.
    QLineEdit::focusInEvent(event);
    showCapsLockTipIfOn();
    if (!text().isEmpty() && m_revealButton->isHidden())
        setButtonShown(true);
}

void VxPwdLineEditReveal::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    hideTips();
    if (!m_revealButton->isHidden())
        setButtonShown(false);
}
