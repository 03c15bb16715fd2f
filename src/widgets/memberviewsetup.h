#pragma once
// What the member list view and the member tree view set up alike.

class QAbstractItemDelegate;
class QAbstractItemModel;
class QAbstractItemView;
class QSortFilterProxyModel;
class QStyle;

// The view shows the model through the filter proxy and paints its rows with the delegate,
// under a scroll bar of the given style; it tracks the hovered row and does not scroll by
// itself while the pointer is near an edge.
void setUpMemberView(QAbstractItemView *view, QAbstractItemModel *model, QSortFilterProxyModel *proxy,
                     QAbstractItemDelegate *delegate, QStyle *scrollBarStyle);
