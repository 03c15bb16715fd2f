#include "vtextwatermark.h"

#include "vxcommonsettings.h"

namespace vtextwatermark {

bool IsWatermarkEnable()
{
    VxCommonSettings settings;
    return settings.value(QStringLiteral("watermark/enabled"), false).toBool();
}

int watermarkMode()
{
    VxCommonSettings settings;
    return settings.value(QStringLiteral("watermark/mode"), 0).toInt();
}

bool requestCfgsFromServer()
{
    return false;
}

} // namespace vtextwatermark
