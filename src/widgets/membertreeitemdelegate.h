#pragma once
// Painter of the member tree's rows: group rows with arrow, name and member count, member
// rows like the member list's, and the tri-state check box in pick mode.

#include <QIcon>
#include <QStyledItemDelegate>

#include "widgets/memberrowpainter.h"

class MemberTreeItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit MemberTreeItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintGroup(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                    const QString &toolTip) const;
    void paintCheckBox(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    MemberRowPainter m_row;
    QIcon m_expand;
    QIcon m_collapse;
};
