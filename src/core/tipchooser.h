#pragma once
// Chooses and runs the tip the security layer asks for (sign-in, not authorised, network,
// version, custom, save reminder, team save, save failed, missing document, no permission)
// and the refused-object tip; the module instance forwards its requests here.

#include <QString>

struct VCoreNotifyRecord;
class VxCorvaneInstance;

class TipChooser
{
public:
    explicit TipChooser(VxCorvaneInstance *instance);

    // The answer to a tip request: what the tip returned, or what a quiet start answers.
    int choose(const VCoreNotifyRecord *record);
    // Shows the refused-object tip when the application runs quietly without a visible main
    // window and enterprise protection is off; whether it was shown.
    bool showObjectRefusedTip();

private:
    int signInTip();
    int notAuthorisedTip(const QString &docGuid);
    int teamSaveTip(const QString &text);

    VxCorvaneInstance *m_instance;
    bool m_firstSignInWait = true;
};
