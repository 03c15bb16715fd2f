#pragma once
// Growing a widget of drawn size to what its texts need: the drawn size stays the minimum.

class QWidget;

namespace vxfit {

// Grows the widget to what its layout needs: first as wide as its rows' minimum, then as tall
// as its wrapped texts need at that width, never past the available area of its screen. A
// fixed side stays fixed at the new length. Nothing happens without a layout.
void growToLayout(QWidget *widget);

} // namespace vxfit
