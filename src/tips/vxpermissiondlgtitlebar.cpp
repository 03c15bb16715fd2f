#include "tips/vxpermissiondlgtitlebar.h"

#include "vhittestevent.h"

VxPermissionDlgTitleBar::VxPermissionDlgTitleBar(QWidget *parent)
    : QWidget(parent)
{
}

bool VxPermissionDlgTitleBar::event(QEvent *event)
{
    if (event->type() == VHitTestEvent::HitTestType) {
        static_cast<VHitTestEvent *>(event)->setResult(VHitTestEvent::HitCaption);
        return true;
    }
    return QWidget::event(event);
}
