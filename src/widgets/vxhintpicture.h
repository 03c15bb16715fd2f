#pragma once
// Pictures and fonts of the hint pages.

#include <QString>

class QHBoxLayout;
class QLabel;
class QWidget;

// The label shows the named icon file at its own size and takes that size.
void showHintPicture(QLabel *label, const QString &iconName);
// A copy of the widget's font with the scaled pixel size, optionally bold.
void setPixelSize(QWidget *widget, int designPx, bool bold = false);
// A row (no margins, no spacing) holding, between stretches, a fixed 64 x 64 (scaled) label
// that shows the named icon file at the file's own size.
QHBoxLayout *fixedHintPictureRow(QWidget *parent, const QString &iconName);
