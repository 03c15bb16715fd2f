/*
 * Arranges two labels in a fixed-width popup and adapts its height to them. setTipsText chooses
 * between two base heights depending on whether there is a headline, and showEvent lets the popup
 * grow for long texts before placing it. Painting and the arrow come from TipsBaseWidget.
 */
#include "widgets/titletipswidget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "widgets/vxfittocontent.h"
#include "widgets/vxwidgetscale.h"

TitleTipsWidget::TitleTipsWidget(QWidget *parent)
    : TipsBaseWidget(parent)
    , m_textLabel(new QLabel(this))
    , m_titleLabel(new QLabel(this))
    , m_layout(nullptr)
{
    m_textLabel->setObjectName(QStringLiteral("tipsHeadline"));
    m_titleLabel->setObjectName(QStringLiteral("tipsExplanation"));
    // Both texts are shown literally, even when they contain markup.
    m_textLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setTextFormat(Qt::PlainText);
    setFixedSize(VZELStyle::dpiScaledSize(QSize(240, 76)));

    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(6);
    m_layout->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(12, 10, 12, 10)));
    QFont bold = m_textLabel->font();
    bold.setBold(true);
    m_textLabel->setFont(bold);
    m_layout->addWidget(m_textLabel);
    m_layout->addWidget(m_titleLabel);
    m_titleLabel->setWordWrap(true);
    m_textLabel->setWordWrap(true);
}

void TitleTipsWidget::setTipsText(const QString &text)
{
    const bool hasText = !text.isEmpty();
    // A hidden label leaves the layout, so the spacing goes as well and the base height falls from
    // 76 to 50 design pixels.
    m_textLabel->setVisible(hasText);
    m_textLabel->setText(text);
    m_layout->setSpacing(hasText ? 6 : 0);
    setFixedHeight(vxscale::px(hasText ? 76 : 50));
}

void TitleTipsWidget::setTipsTitle(const QString &text)
{
    m_titleLabel->setText(text);
}

void TitleTipsWidget::placeTextBelowTitle()
{
    // removeWidget only takes the label out of the layout; it stays a child of the popup and is
    // appended again as the last entry.
    m_layout->removeWidget(m_textLabel);
    m_layout->addWidget(m_textLabel);
}

void TitleTipsWidget::showEvent(QShowEvent *event)
{
    // Taller than drawn when the wrapped texts need it.
    vxfit::growToLayout(this);
    if (QWidget *owner = parentWidget()) {
        const QPoint corner = owner->mapToGlobal(owner->rect().bottomRight());
        move(corner.x() - width() + vxscale::px(20), corner.y() + vxscale::px(3));
    }
    // Goes straight to QWidget: the direct base class would move the popup again, with its own
    // offsets.
    QWidget::showEvent(event);
}
