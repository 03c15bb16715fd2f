#pragma once
// Painter of member list rows: background, avatar and texts, and the decoration of the
// list's mode (check box, add button, remove button or rights cells).

#include <QColor>
#include <QIcon>
#include <QStyledItemDelegate>

#include "widgets/memberrowpainter.h"

class MemberListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit MemberListItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintDecoration(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintRightCells(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    MemberRowPainter m_row;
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
