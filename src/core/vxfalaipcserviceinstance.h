#pragma once
// Process-wide relay of the host application's cloud-account service: the signed-in
// account's record and one signal for every change of it.

#include <QObject>

struct CloudUserInfo;

class VxFalaipcServiceInstance : public QObject
{
    Q_OBJECT

public:
    static VxFalaipcServiceInstance *instance();

    // A default record, filled by the service when the application has one; returns out.
    CloudUserInfo *userInfo(CloudUserInfo *out) const;
    bool isSignedIn() const;
    // The host's sign-in prompt; nothing without the service.
    void requestSignIn() const;

signals:
    // Sign-in, sign-out, a cancelled login or a lost connection.
    void userInfoChanged();

private:
    VxFalaipcServiceInstance();
    // Connects to the service once it exists (it comes with the core application).
    void attach();

    bool m_attached = false;
};
