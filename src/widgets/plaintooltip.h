#pragma once
// Tool tips for texts from outside (names, company names): shown as written, never read as
// markup, so a name such as "<img src=…>" cannot make the tip load anything.

#include <QString>

// text as a tool tip that shows it literally; an empty text stays empty (no tip).
QString plainToolTip(const QString &text);
