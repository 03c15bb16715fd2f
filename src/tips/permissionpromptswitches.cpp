/*
 * Keeps integer switches under one per-user registry key. A prompt is on only at exactly 1, so a
 * stored 0 or 2 turns it off.
 */
#include "tips/permissionpromptswitches.h"

#include "vrtregistry.h"

namespace {

// The suite's per-user common area of the registry.
const QString kPromptSwitchKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Lumivard\\Office\\6.0\\Common");

} // namespace

int readPermissionPromptSwitch(const QString &name)
{
    bool ok = false;
    const int value = vrt::registry::value(kPromptSwitchKey, name, 1).toInt(&ok);
    // A value that does not parse as an integer, like an absent one, reads as 1.
    return ok ? value : 1;
}

void writePermissionPromptSwitch(const QString &name, int value)
{
    vrt::registry::setValue(kPromptSwitchKey, name, value);
}

bool isApplyPermissionPromptOn()
{
    return readPermissionPromptSwitch(kApplyPermissionPrompt) == 1;
}

bool isSaveModifiedPermissionPromptOn()
{
    return readPermissionPromptSwitch(kSaveModifiedPermissionPrompt) == 1;
}
