#pragma once
// Process-wide relay of the host application's cloud-account service: the signed-in
// account's record and one signal for every change of it (see AccountRelay).

#include "service/moduleservices.h"

struct CloudUserInfo;

class VxFalaipcServiceInstance : public AccountRelay
{
    Q_OBJECT

public:
    static VxFalaipcServiceInstance *instance();

    // A default record, filled by the service when the application has one; returns out.
    CloudUserInfo *userInfo(CloudUserInfo *out) const override;
    bool isSignedIn() const override;
    // The host's sign-in prompt; nothing without the service.
    void requestSignIn() const override;

private:
    VxFalaipcServiceInstance();
    // Connects to the service once it exists (it comes with the core application).
    void attach();

    bool m_attached = false;
};
