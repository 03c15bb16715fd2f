#pragma once
// The removable member list of the first-generation permission dialog.

#include "widgets/memberlistview.h"

class UserListView : public MemberListView
{
    Q_OBJECT

public:
    explicit UserListView(QWidget *parent = nullptr);
};
