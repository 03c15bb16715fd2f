#pragma once
// Search filter between a member list model and its view.

#include <QSortFilterProxyModel>

#include "widgets/memberfiltermatcher.h"

class MemberListModel;

class VxPermissionFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit VxPermissionFilterModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *model) override;

    QString filterText() const { return m_matcher.pattern(); }

public slots:
    // Case-insensitive fixed-string search in nickname, e-mail and phone number. Rows are
    // re-filtered in one pass (a layout change) rather than removed and inserted range by
    // range, which is what keeps a keystroke quick on a company directory.
    void setFilterText(const QString &text);
    // The same search, under the name of the base class's slot.
    void setFilterFixedString(const QString &pattern) { setFilterText(pattern); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    MemberListModel *m_members = nullptr;
    MemberFilterMatcher m_matcher;
};
