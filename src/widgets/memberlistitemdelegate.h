#pragma once
// Painter of member list rows: background, avatar and texts, and the decoration of the
// list's mode (check box, add button, remove button or rights cells).

#include <QColor>
#include <QIcon>
#include "widgets/memberrowdelegate.h"

class MemberListItemDelegate : public MemberRowDelegate
{
    Q_OBJECT

public:
    explicit MemberListItemDelegate(QObject *parent = nullptr);

private:
    void paintBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paintDecoration(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paintRightCells(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    QColor m_addFill;
    QColor m_removeFill;
    QColor m_hoverBackground;
    QColor m_removeHoverBackground;

    QIcon m_addDisable;
    QIcon m_addNormal;
    QIcon m_removeNormal;
    QIcon m_removeHover;
    QIcon m_groupCheck;
    QIcon m_groupCheckHover;
    QIcon m_groupCheckSelect;
    QIcon m_groupCheckAll;
    QIcon m_groupCheckAllSelect;
};
