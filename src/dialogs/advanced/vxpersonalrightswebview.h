#pragma once
// The browser of the personal-rights pages of the advanced permission dialog: the permission
// web view with the personal bridge object, events sent once the page is ready, and the
// member list last sent to the page for its local searches.

#include <json/value.h>

#include "dialogs/advanced/vxpermissionwebview.h"

class VxPersonalRightsJsObject;

class VxPersonalRightsWebView : public VxPermissionWebView
{
    Q_OBJECT

public:
    explicit VxPersonalRightsWebView(QWidget *parent = nullptr);
    ~VxPersonalRightsWebView() override;

    QObject *bridgeObject() const override;
    VxPersonalRightsJsObject *personalJsObject() const { return m_personalJsObject; }

    void setParamData(const QString &json);
    QString getRetData() const;
    QString getRetEditRightData() const;

    // onNativeNotify(event, data) once the page's document is ready (at once when it is).
    void nativeNotifyOnReady(const QString &event, const QString &data);

    // A command of the personal bridge object: the asynchronous data commands here, every
    // other one to the owner (invalid without one).
    QVariant execPageCommand(const QVariant &cmd, const QVariant &args);

    // The asynchronous data commands; true when an answer will follow.
    bool asycGetDocRights(const QString &args);
    bool asycGetJoinGroups(const QString &args);
    bool asycGetUsers(const QString &args);
    bool asycGetGroupMembers(const QString &args);

    const Json::Value &memberCache() const { return m_memberCache; }
    void setMemberCache(const Json::Value &members) { m_memberCache = members; }

private:
    VxPersonalRightsJsObject *m_personalJsObject = nullptr;
    Json::Value m_memberCache;
};
