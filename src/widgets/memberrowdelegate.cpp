#include "widgets/memberrowdelegate.h"

#include <QPainter>

void MemberRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!painter || !index.isValid())
        return;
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
