#pragma once
// Page shown for an empty list of accounts with permission.

#include <QWidget>

class PermissionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PermissionWidget(QWidget *parent = nullptr);
};
