#include "dialogs/protection/securitycenterdesclabel.h"

#include <QResizeEvent>

SecurityCenterDescLabel::SecurityCenterDescLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void SecurityCenterDescLabel::setFullText(const QString &text)
{
    m_fullText = text;
    updateGeometry();
    showFitting();
}

QSize SecurityCenterDescLabel::sizeHint() const
{
    const QSize hint = QLabel::sizeHint();
    const QMargins m = contentsMargins();
    return QSize(fontMetrics().horizontalAdvance(m_fullText) + m.left() + m.right() + 2, hint.height());
}

QSize SecurityCenterDescLabel::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

void SecurityCenterDescLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    showFitting();
}

void SecurityCenterDescLabel::showFitting()
{
    const int room = contentsRect().width();
    const QString shown = fontMetrics().horizontalAdvance(m_fullText) <= room - 2
                              ? m_fullText
                              : fontMetrics().elidedText(m_fullText, Qt::ElideRight, qMax(0, room - 2));
    QLabel::setText(shown);
    setToolTip(shown == m_fullText ? QString() : m_fullText);
}
