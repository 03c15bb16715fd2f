#include "bubbledisplayrecords.h"

void ensureDocProtectionBubbleRecord()
{
}

bool shouldShowDocProtectionBubble()
{
    return false;
}

void ensureAccountEncryptionBubbleRecord()
{
}

bool alwaysFalse()
{
    return false;
}

void ensureCvtPasswordDocRecord()
{
}
