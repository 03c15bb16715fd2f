#pragma once
// Base of the member list's and the member tree's row painters: a row is painted in three
// layers, background, content and decoration, each with a painter state of its own.

#include <QStyledItemDelegate>

#include "widgets/memberrowpainter.h"

class MemberRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const final;
    // Row tips carry names from the server: shown as plain text.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    virtual void paintBackground(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const = 0;
    virtual void paintContent(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const = 0;
    virtual void paintDecoration(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const = 0;

    MemberRowPainter m_row;
};
