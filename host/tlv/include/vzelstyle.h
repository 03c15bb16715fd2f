#pragma once
// The host style's DPI scaling: one process-wide display factor for every widget.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QStringList>

// The factor comes from the environment variable ZEL_DPI_FACTOR (1.0 when unset or invalid),
// read once per process; it is never derived from the screen.
class VZELStyle
{
public:
    static double dpi();
    static double dpiScaled(double length);
    // Each component is scaled and truncated toward zero.
    static QSize dpiScaledSize(const QSize &size);
    static QMargins dpiScaledMargins(const QMargins &margins);
    static QRect dpiScaledRect(const QRect &rect);

    // Turns Qt's own high-DPI scaling off and maps the interface font family to the installed
    // substitutes; call before the application object is created.
    static void prepareApplication();
    // The family the module's style sheets name, and the families it resolves to, in order.
    static QString interfaceFontFamily();
    static QStringList interfaceFontSubstitutes();

    static constexpr const char *factorVariable() { return "ZEL_DPI_FACTOR"; }
};
