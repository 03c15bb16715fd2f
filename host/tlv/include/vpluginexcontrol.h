#pragma once
// The cloud client's control object, handed to the host by the cloud-space plug-in: the
// account the cloud client is signed in with, known before the core is up.

#include <QObject>

class VZELUserInfo;

class VPluginExControl : public QObject
{
    Q_OBJECT

public:
    explicit VPluginExControl(QObject *parent = nullptr);

    // The cloud client's own sign-in: its store's "userinfo" (user id, name, e-mail, company
    // id); signed in when the user id is set. Its session stays with the client.
    void userInfo(VZELUserInfo *info) const;
};
