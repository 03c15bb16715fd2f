/*
 * Puts a plain-text label inside the painted balloon of the base class and positions the window
 * against its parent each time it is shown. A parent that moves while the balloon is visible is
 * not followed.
 */
#include "widgets/bubbletipwidget.h"

#include <QHBoxLayout>
#include <QLabel>

#include "widgets/vxwidgetscale.h"

BubbleTipWidget::BubbleTipWidget(QWidget *parent)
    : DocSecBubbleWidget(parent, 0, 0)
    , m_textLabel(new QLabel(this))
    , m_layout(new QHBoxLayout(this))
{
    m_textLabel->setObjectName(QStringLiteral("tipsTextLabel"));
    m_textLabel->setTextFormat(Qt::PlainText);
    m_layout->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(14, 11, 14, 16)));
    m_layout->addWidget(m_textLabel);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void BubbleTipWidget::setText(const QString &text)
{
    m_textLabel->setText(text);
}

QString BubbleTipWidget::text() const
{
    return m_textLabel->text();
}

void BubbleTipWidget::showEvent(QShowEvent *event)
{
    if (QWidget *owner = parentWidget()) {
        const int pw = owner->width();
        const int ph = owner->height();
        const QPoint anchor = owner->mapToGlobal(QPoint(pw / 2, ph));
        // With the arrow on top the balloon hangs from the parent's bottom edge; otherwise it sits
        // on the top edge. For a parent 30 high ending at 500 and a balloon 60 high, y is 500 - 60
        // - 30 = 410, so it ends at 470.
        const int y = m_arrowDirection == 0 ? anchor.y() : anchor.y() - height() - ph;
        move(anchor.x() - width() / 2, y);
    }
    DocSecBubbleWidget::showEvent(event);
}
