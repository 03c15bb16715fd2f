/*
 * Replaces a form's design sizes with scaled ones, in place. scaleWidget and scaleLayout call each
 * other down the tree until no container is left. Values are read from the widgets and written
 * back to them, so a second run on one form would scale it twice.
 */
#include "bubbleformscaling.h"

#include <QLayout>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QWidget>

#include "widgets/vxwidgetscale.h"

namespace {

// For a maximum size of QWIDGETSIZE_MAX by 20 only the 20 is scaled; a minimum of 0 means none is
// set and stays 0.
int scaledLength(int length)
{
    return length >= QWIDGETSIZE_MAX || length <= 0 ? length : vxscale::px(length);
}

QSize scaledSize(const QSize &size)
{
    return QSize(scaledLength(size.width()), scaledLength(size.height()));
}

void scaleLayout(QLayout *layout);

void scaleWidget(QWidget *widget)
{
    widget->setMinimumSize(scaledSize(widget->minimumSize()));
    widget->setMaximumSize(scaledSize(widget->maximumSize()));
    // The exact class is compared, as a cast to QWidget would match labels and buttons too.
    const QMetaObject *meta = widget->metaObject();
    if (auto *stack = qobject_cast<QStackedWidget *>(widget)) {
        for (int i = 0; i < stack->count(); ++i)
            scaleWidget(stack->widget(i));
    } else if (meta == &QWidget::staticMetaObject && widget->layout()) {
        scaleLayout(widget->layout());
    }
}

void scaleLayout(QLayout *layout)
{
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(vxscale::px(m.left()), vxscale::px(m.top()), vxscale::px(m.right()),
                               vxscale::px(m.bottom()));
    // A grid with unlike horizontal and vertical spacings reports -1, which must not be scaled.
    if (layout->spacing() > 0)
        layout->setSpacing(vxscale::px(layout->spacing()));
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QSpacerItem *spacer = item->spacerItem()) {
            const QSizePolicy policy = spacer->sizePolicy();
            const QSize hint = spacer->sizeHint();
            spacer->changeSize(vxscale::px(hint.width()), vxscale::px(hint.height()), policy.horizontalPolicy(),
                               policy.verticalPolicy());
        } else if (QLayout *inner = item->layout()) {
            scaleLayout(inner);
        } else if (QWidget *widget = item->widget()) {
            scaleWidget(widget);
        }
    }
    // changeSize() does not tell the layout, which would go on using its cached sizes.
    layout->invalidate();
}

} // namespace

void scaleBubbleForm(QWidget *root)
{
    if (!root)
        return;
    root->setMinimumSize(scaledSize(root->minimumSize()));
    root->setMaximumSize(scaledSize(root->maximumSize()));
    if (root->layout())
        scaleLayout(root->layout());
}

void setBubblePixelFont(QWidget *widget, int designPx)
{
    QFont font = widget->font();
    font.setPixelSize(vxscale::px(designPx));
    widget->setFont(font);
}
