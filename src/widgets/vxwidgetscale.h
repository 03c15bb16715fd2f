#pragma once
// Short forms of the host style's DPI scaling as the widget kit uses it.

#include <QString>

#include "vzelstyle.h"

namespace vxscale {

// A design length scaled and truncated toward zero.
inline int px(double length)
{
    return static_cast<int>(VZELStyle::dpiScaled(length));
}

// A design length scaled for a style sheet: the unrounded value, six significant digits.
inline QString css(double length)
{
    return QString::number(VZELStyle::dpiScaled(length), 'g', 6) + QStringLiteral("px");
}

} // namespace vxscale
