#pragma once
// The module setting that sends one record or event in N; a null value removes it.

#include <QString>

#include "core/vxcorvanesettings.h"

inline void setSamplingDivisor(const QString &value)
{
    VxCorvaneSettings settings;
    if (value.isNull())
        settings.remove(QStringLiteral("infoColPercentage"));
    else
        settings.setValue(QStringLiteral("infoColPercentage"), value);
    settings.sync();
}
