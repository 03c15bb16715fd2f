#pragma once
// The page class of the permission web views.

#include <QWebPage>

class VxPermissionWebPage : public QWebPage
{
    Q_OBJECT

public:
    explicit VxPermissionWebPage(QObject *parent = nullptr);
};
