#include "vzelstyle.h"

#include <QCoreApplication>
#include <QFont>
#include <QtGlobal>

namespace {

double readFactor()
{
    bool ok = false;
    const double factor = qEnvironmentVariable(VZELStyle::factorVariable()).toDouble(&ok);
    // Anything outside the range a desktop offers is a typo; fall back to 100 %.
    if (!ok || !(factor >= 0.5 && factor <= 4.0))
        return 1.0;
    return factor;
}

int truncated(double value)
{
    return static_cast<int>(value);
}

} // namespace

double VZELStyle::dpi()
{
    static const double factor = readFactor();
    return factor;
}

double VZELStyle::dpiScaled(double length)
{
    return length * dpi();
}

QSize VZELStyle::dpiScaledSize(const QSize &size)
{
    return QSize(truncated(dpiScaled(size.width())), truncated(dpiScaled(size.height())));
}

QMargins VZELStyle::dpiScaledMargins(const QMargins &m)
{
    return QMargins(truncated(dpiScaled(m.left())), truncated(dpiScaled(m.top())),
                    truncated(dpiScaled(m.right())), truncated(dpiScaled(m.bottom())));
}

QRect VZELStyle::dpiScaledRect(const QRect &r)
{
    return QRect(truncated(dpiScaled(r.x())), truncated(dpiScaled(r.y())),
                 truncated(dpiScaled(r.width())), truncated(dpiScaled(r.height())));
}

void VZELStyle::prepareApplication()
{
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    // The suite ships its interface font; here the family its style sheets name resolves to an
    // installed family that covers Latin and CJK, the same on every machine.
    QFont::insertSubstitutions(interfaceFontFamily(), interfaceFontSubstitutes());
}

QString VZELStyle::interfaceFontFamily()
{
    return QStringLiteral("微软雅黑");
}

QStringList VZELStyle::interfaceFontSubstitutes()
{
    return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")};
}
