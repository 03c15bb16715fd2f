/*
 * Puts the filter proxy between model and view, then sets the view's look and mouse behaviour; the
 * setters take no ownership, so the caller keeps every object alive.
 */
#include "widgets/memberviewsetup.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QSortFilterProxyModel>

void setUpMemberView(QAbstractItemView *view, QAbstractItemModel *model, QSortFilterProxyModel *proxy,
                     QAbstractItemDelegate *delegate, QStyle *scrollBarStyle)
{
    proxy->setSourceModel(model);
    view->verticalScrollBar()->setStyle(scrollBarStyle);
    view->setModel(proxy);
    view->setMouseTracking(true);
    view->setItemDelegate(delegate);
    view->setAutoScroll(false);
}
