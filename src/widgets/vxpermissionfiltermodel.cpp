/*
 * Decides for each source row whether it stays in view by giving its search key to the matcher. A
 * new text makes the proxy filter again only if the matcher's setPattern returns true.
 */
#include "widgets/vxpermissionfiltermodel.h"

#include "widgets/memberlistmodel.h"

VxPermissionFilterModel::VxPermissionFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

void VxPermissionFilterModel::setSourceModel(QAbstractItemModel *model)
{
    // Set before the base call, whose model reset can already lead to filterAcceptsRow. A model of
    // another type gives null here, and then every row is accepted.
    m_members = qobject_cast<MemberListModel *>(model);
    QSortFilterProxyModel::setSourceModel(model);
}

void VxPermissionFilterModel::setFilterText(const QString &text)
{
    if (m_matcher.setPattern(text))
        invalidate();
}

bool VxPermissionFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_matcher.isEmpty())
        return true;
    if (!m_members)
        return true;
    const QModelIndex index = m_members->index(sourceRow, filterKeyColumn(), sourceParent);
    if (!index.isValid())
        return true;
    return m_matcher.accepts(m_members->searchKeyAt(sourceRow));
}
