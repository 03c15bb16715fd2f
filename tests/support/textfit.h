#pragma once
// Finds what a picture would show wrongly: texts that do not fit their room, controls cut or
// covered, broken pictures.

#include <QString>
#include <QStringList>

class QWidget;

namespace TextFit {

// What a picture of top would show wrongly. Every visible QLabel and QAbstractButton under top
// (top included) whose text, laid out with the widget's own font, alignment and word-wrap
// setting, does not fit its contents rectangle, and every text the module's widgets paint
// themselves (titles, member rows) while top paints once that does not fit the room it is
// drawn in. A text shortened on purpose ("…" in it, the whole text as tool tip) passes unless
// it keeps less than the whole's first word (at most six letters, a wide character counting as
// two) where the window is wide enough for that and the widget's property "designTextWidth",
// the width its design fixes for the text, does not forbid it. Besides texts: a visible control (button, line field, combo or spin box)
// whose frame its window or a parent cuts, two controls that lie over one another, and a
// picture of a web page that shows as a broken image. Each entry names the widget (object
// name and class) and what is wrong; for texts the room it needs and the room it has.
QStringList clippedTexts(const QWidget *top);

// For a gallery picture: empty when every text under top fits, else "name: entry; entry".
QString report(const QWidget *top, const QString &name);

} // namespace TextFit
