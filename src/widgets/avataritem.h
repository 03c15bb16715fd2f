#pragma once
// One principal of a document's rights list as the avatar strips show it.

#include <QPixmap>
#include <QString>

struct AvatarItem
{
    QString key;
    QString id;
    QString name;
    bool isUser = false;   // an account; false for a group or department
    QPixmap avatar;
};
