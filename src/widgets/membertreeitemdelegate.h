#pragma once
// Painter of the member tree's rows: group rows with arrow, name and member count, member
// rows like the member list's, and the tri-state check box in pick mode.

#include <QIcon>
#include "widgets/memberrowdelegate.h"

class MemberTreeItemDelegate : public MemberRowDelegate
{
    Q_OBJECT

public:
    explicit MemberTreeItemDelegate(QObject *parent = nullptr);

private:
    void paintBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paintGroup(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                    const QString &toolTip) const;
    // The tri-state check box of pick mode.
    void paintDecoration(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    QIcon m_expand;
    QIcon m_collapse;
};
