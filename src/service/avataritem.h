#pragma once
// One principal of a document's rights list as the avatar strips show it.

#include <QPixmap>
#include <QString>

struct AvatarItem
{
    QString key;       // user id; "G", "D" or "T" followed by a group, department or template id
    QString members;   // the user ids whose pictures make up the picture, joined with ","
    QString name;
    bool isUser = false;   // an account; false for a group, department or template
    QPixmap picture;       // circular; null until known
};

// One user whose picture may have to be fetched.
struct AvatarDownload
{
    QString userId;
    QString avatarUrl;
    QPixmap picture;
};
