/*
 * Paints a plain white bar and answers hit tests as caption.
 */
#include "tips/vxaccountencryptiontitle.h"

#include <QPainter>

#include "vhittestevent.h"

VxAccountEncryptionTitle::VxAccountEncryptionTitle(QWidget *parent)
    : QWidget(parent)
{
}

bool VxAccountEncryptionTitle::event(QEvent *event)
{
    if (event->type() == VHitTestEvent::HitTestType) {
        auto *hit = static_cast<VHitTestEvent *>(event);
        // In a bar of 400 by 40 this accepts x from 1 to 398 and y from 1 to 38; the outermost
        // pixels go to QWidget.
        if (rect().adjusted(1, 1, -1, -1).contains(hit->pos())) {
            hit->setResult(VHitTestEvent::HitCaption);
            return true;
        }
    }
    return QWidget::event(event);
}

void VxAccountEncryptionTitle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xff, 0xff, 0xff));
}
