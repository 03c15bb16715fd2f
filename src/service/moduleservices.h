#pragma once
// What the service layer takes from the module instance, without including it: the layer
// above installs the accessors once, when the library loads; until then each answers null or
// false and the user-change hook does nothing.

class QObject;
class QThreadPool;
class VxCorvaneMemberService;

namespace moduleservices {

struct Accessors
{
    // The process-wide module object, created on first use when the application exists.
    QObject *(*instance)() = nullptr;
    VxCorvaneMemberService *(*memberService)() = nullptr;
    QThreadPool *(*threadPool)() = nullptr;
    // Run by the member service when it starts and when the signed-in user changes.
    void (*userChanged)() = nullptr;
};

void install(const Accessors &accessors);

QObject *instance();
VxCorvaneMemberService *memberService();
// The instance's pool; null without an instance.
QThreadPool *threadPool();
// The instance's dynamic property "VxCorvaneInstance_OnlyAddPermission".
bool onlyAddPermission();
void userChanged();

} // namespace moduleservices
