/*
 * Paints a row by calling the three layer hooks of the subclass in a fixed order, so later layers
 * cover earlier ones, and answers tool tip requests from the row's ToolTipRole.
 */
#include "widgets/memberrowdelegate.h"

#include "widgets/plaintooltip.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

void MemberRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!painter || !index.isValid())
        return;
    // Each hook may leave its pen or font changed, because the restore after it keeps the next
    // layer from inheriting them.
    painter->save();
    paintBackground(painter, option, index);
    painter->restore();
    painter->save();
    paintContent(painter, option, index);
    painter->restore();
    painter->save();
    paintDecoration(painter, option, index);
    painter->restore();
}

bool MemberRowDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    if (!event || !view || !index.isValid() || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString tip = plainToolTip(index.data(Qt::ToolTipRole).toString());
    const QRect row = view->visualRect(index);
    QToolTip::showText(event->globalPos(), tip, view, QRect(view->viewport()->mapToGlobal(row.topLeft()), row.size()));
    // Empty text makes showText hide a tip still on screen, and the event then stays unaccepted.
    event->setAccepted(!tip.isEmpty());
    return event->isAccepted();
}
