#pragma once
// DPI scaling of a bubble's form, laid out at a factor of 1.0.

class QLayout;
class QWidget;

// Scales the minimum and maximum sizes of form widgets, and the margins, spacings and spacers
// of their layouts, walking down from root through plain containers and stacked pages. Widgets
// of other classes keep their inner layouts; unlimited sizes stay unlimited.
void scaleBubbleForm(QWidget *root);
// The text of widget in a pixel font of the scaled design size.
void setBubblePixelFont(QWidget *widget, int designPx);
