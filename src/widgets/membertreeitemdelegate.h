#pragma once
// Painter of the member tree's rows: group rows with arrow, name and member count, member
// rows like the member list's, and the tri-state check box in pick mode.

#include <QColor>
#include <QIcon>
#include <QStyledItemDelegate>

class MemberTreeItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit MemberTreeItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintCheckBox(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    QColor m_nameColor;
    QColor m_checkedNameColor;
    QColor m_detailColor;

    QIcon m_expand;
    QIcon m_collapse;
    QIcon m_email;
    QIcon m_phone;
    QIcon m_checkboxChecked;
    QIcon m_checkboxUnchecked;
    QIcon m_checkboxPartial;
};
