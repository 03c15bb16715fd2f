#pragma once
// Finds visible texts that do not fit the room their widget gives them.

#include <QString>
#include <QStringList>

class QWidget;

namespace TextFit {

// Every visible QLabel and QAbstractButton under top (top included) whose text, laid out with
// the widget's own font, alignment and word-wrap setting, does not fit its contents rectangle,
// and every text the module's widgets paint themselves (titles, member rows) while top paints
// once that does not fit the room it is drawn in. A text shortened on purpose ("…" in it, the
// whole text as tool tip) is not reported. Each entry names the widget (object name and
// class), the text, the room it needs and the room it has.
QStringList clippedTexts(const QWidget *top);

// For a gallery picture: empty when every text under top fits, else "name: entry; entry".
QString report(const QWidget *top, const QString &name);

} // namespace TextFit
