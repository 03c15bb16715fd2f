// The text-fit check as a plug-in of the stand-in host: zelhost loads it only when asked to
// judge its pictures, so the check stays out of the host and out of the module.

#include <QStringList>
#include <QWidget>

#include "textfit.h"

extern "C" Q_DECL_EXPORT void zelTextFitClippedTexts(const QWidget *top, QStringList *clipped)
{
    if (!top || !clipped)
        return;
    try {
        *clipped = TextFit::clippedTexts(top);
    } catch (...) {
        clipped->clear();
        clipped->append(QStringLiteral("%1: the check failed").arg(QLatin1String(top->metaObject()->className())));
    }
}
