/*
 * Adds no behaviour to MemberListView, just a type to derive from.
 */
#include "widgets/userlistview.h"

UserListView::UserListView(QWidget *parent)
    : MemberListView(parent)
{
}
