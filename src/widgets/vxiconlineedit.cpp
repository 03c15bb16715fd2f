/*
 * Puts an icon label and a clear button inside a line edit and reports when typing has paused.
 * User edits restart a one-shot timer, whose timeout emits stopEdited. Every text change, typed or
 * set by code, also updates the clear button, which shows only while there is text.
 */
#include "widgets/vxiconlineedit.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "core/vxcorvaneutils.h"
#include "widgets/vxwidgetscale.h"

VxIconLineEdit::VxIconLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_layout(nullptr)
    , m_iconLabel(new QLabel(this))
    , m_clearButton(new QPushButton(this))
{
    m_iconLabel->setObjectName(QStringLiteral("iconLabel"));
    m_iconLabel->setCursor(Qt::ArrowCursor);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    m_iconLabel->setFixedSize(VZELStyle::dpiScaledSize(QSize(33, 28)));

    m_clearButton->setObjectName(QStringLiteral("clearButton"));
    m_clearButton->hide();
    m_clearButton->setFixedSize(VZELStyle::dpiScaledSize(QSize(28, 28)));
    m_clearButton->setCursor(Qt::ArrowCursor);
    m_clearButton->setFlat(true);
    m_clearButton->setStyleSheet(QStringLiteral(
        "QPushButton { border: none; background-image: url(:/corvane/pixmap/icon_close_normal.png); "
        "background-position: center; background-repeat: no-repeat; }"
        "QPushButton:hover { background-image: url(:/corvane/pixmap/icon_close_hover.png); }"
        "QPushButton:pressed { background-image: url(:/corvane/pixmap/icon_close_press.png); }"));
    connect(m_clearButton, &QPushButton::clicked, this, &VxIconLineEdit::onClearText);

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(1, 0, 1, 0);
    m_layout->addWidget(m_clearButton);
    m_layout->addStretch();
    m_layout->addWidget(m_iconLabel);
    // Reverses the order of adding: the clear button, added first, ends up at the right and the
    // icon at the left.
    m_layout->setDirection(QBoxLayout::RightToLeft);

    // Keeps the text clear of the child widgets; the margins match their widths, 33 for the icon
    // and 28 for the button.
    setTextMargins(vxscale::px(33), 1, vxscale::px(28), 1);

    m_editTimer.setSingleShot(true);
    connect(&m_editTimer, &QTimer::timeout, this, &VxIconLineEdit::onStopEdit);
    connect(this, &QLineEdit::textEdited, this, &VxIconLineEdit::onTextEdit);
    connect(this, &QLineEdit::textChanged, this, &VxIconLineEdit::onTextChanged);
}

VxIconLineEdit::~VxIconLineEdit() = default;

void VxIconLineEdit::setIconName(const QString &name)
{
    const QIcon icon(pixmapPathFormat().arg(name));
    m_iconLabel->setPixmap(icon.pixmap(VZELStyle::dpiScaledSize(QSize(30, 35)), QIcon::Normal, QIcon::Off));
}

void VxIconLineEdit::onStopEdit()
{
    emit stopEdited();
}

void VxIconLineEdit::onTextEdit()
{
    // Starting a running timer begins the delay anew: with keys at 0 and 600 ms, the signal comes
    // at 1600 ms.
    m_editTimer.start(kStopEditDelayMs);
}

void VxIconLineEdit::onTextChanged()
{
    m_clearButton->setVisible(!text().isEmpty());
}

// clear() counts as a change by code and emits no textEdited, so the timer is not started and the
// signal has to be sent here. The button hides itself through onTextChanged.
void VxIconLineEdit::onClearText()
{
    clear();
    emit stopEdited();
}
