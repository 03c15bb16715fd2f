#pragma once
// What the layers below the top take from the module instance and the account relay, without
// including them: the top implements these interfaces and installs the accessors once, when
// the library loads, before any dialog can open; until then each answers null or false and
// the user-change hook does nothing. A dialog, tip or widget gets its services here.

#include <QObject>

class QThreadPool;
class VxCorvaneMemberService;
struct CloudUserInfo;

// The module instance as the layers below it see it.
class ModuleInstance
{
public:
    // The instance itself: its dynamic properties and the slots invoked on it by name.
    virtual QObject *moduleObject() = 0;
    virtual VxCorvaneMemberService *memberService() const = 0;
    virtual QThreadPool *threadPool() const = 0;

    // Kept across the save a decryption runs.
    virtual void setSaveAsRetryPending(bool pending) = 0;
    virtual bool isSaveAsRetryPending() const = 0;
    virtual void setFileExportPending(bool pending) = 0;
    virtual bool isFileExportPending() const = 0;

    virtual void setEncryptionApplied(bool applied) = 0;
    // The security-center section a dialog opened from it; -1 outside it.
    virtual void setSecurityCenterEntry(int entry) = 0;
    virtual int securityCenterEntry() const = 0;
    virtual void saveAutoEncryptChoice(int choice) = 0;
    virtual void refreshPermissionFileCount() = 0;

protected:
    ~ModuleInstance() = default;
};

// The host's cloud-account service as one process-wide relay: the signed-in account's record
// and one signal for every change of it.
class AccountRelay : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A default record, filled by the service when the application has one; returns out.
    virtual CloudUserInfo *userInfo(CloudUserInfo *out) const = 0;
    virtual bool isSignedIn() const = 0;
    // The host's sign-in prompt; nothing without the service.
    virtual void requestSignIn() const = 0;

signals:
    // Sign-in, sign-out, a cancelled login or a lost connection.
    void userInfoChanged();
};

namespace moduleservices {

struct Accessors
{
    // The process-wide module object, created on first use when the application exists.
    ModuleInstance *(*instance)() = nullptr;
    // The module object only when it exists already.
    ModuleInstance *(*existingInstance)() = nullptr;
    AccountRelay *(*accountRelay)() = nullptr;
    // Run by the member service when it starts and when the signed-in user changes.
    void (*userChanged)() = nullptr;
};

void install(const Accessors &accessors);

ModuleInstance *instance();
ModuleInstance *existingInstance();
// The instance's member service; null without an instance.
VxCorvaneMemberService *memberService();
// The instance's pool; null without an instance.
QThreadPool *threadPool();
// The instance's dynamic property "VxCorvaneInstance_OnlyAddPermission".
bool onlyAddPermission();
AccountRelay *accountRelay();
// The relay's record of the signed-in account into out; out untouched without a relay.
void accountUserInfo(CloudUserInfo *out);
// The host's sign-in prompt; nothing without a relay.
void requestSignIn();
void userChanged();

} // namespace moduleservices
