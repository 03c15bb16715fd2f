#pragma once
// The hover protocol shared by the widgets that show a balloon while the mouse rests on them.

#include <functional>

class QEvent;
class QWidget;

namespace vxhover {

constexpr int kShowDelayMs = 0;
constexpr int kHideDelayMs = 200;

// Enter marks the owner hovered and cancels a pending hide; a mouse move shows the balloon
// after kShowDelayMs; a mouse-watch event while not hovered arms the hide when the cursor is
// outside the visible balloon and calls `hide` after kHideDelayMs.
void handle(QEvent *event, QWidget *owner, QWidget *balloon, bool *hovered, bool *hidePending,
            const std::function<void()> &show, const std::function<void()> &hide);

} // namespace vxhover
