#include "dialogs/protection/qstyledialog.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QStyle>

#include "vshadowborder.h"
#include "vzelstyle.h"
#include "widgets/vxwidgetscale.h"

namespace {

constexpr int kShadowStyleHint = int(0xFC000023u);

bool isIgnoredKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Escape || event->key() == Qt::Key_Space;
}

} // namespace

void scaleFormLayouts(QWidget *root)
{
    for (QLayout *layout : root->findChildren<QLayout *>()) {
        layout->setContentsMargins(VZELStyle::dpiScaledMargins(layout->contentsMargins()));
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            grid->setHorizontalSpacing(vxscale::px(grid->horizontalSpacing()));
            grid->setVerticalSpacing(vxscale::px(grid->verticalSpacing()));
        } else {
            layout->setSpacing(vxscale::px(layout->spacing()));
        }
        for (int i = 0; i < layout->count(); ++i) {
            if (QSpacerItem *spacer = layout->itemAt(i)->spacerItem()) {
                const QSize size = VZELStyle::dpiScaledSize(spacer->sizeHint());
                spacer->changeSize(size.width(), size.height(), spacer->sizePolicy().horizontalPolicy(),
                                   spacer->sizePolicy().verticalPolicy());
            }
        }
        layout->invalidate();
    }
}

QStyleDialog::QStyleDialog(QWidget *parent)
    : QDialog(parent)
{
    m_shadow = new VShadowBorder(this, this, false, 12);
    if (style()->styleHint(QStyle::StyleHint(kShadowStyleHint), nullptr, this))
        m_shadow->setColorMultiplier(2.0f);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFocus();
}

QStyleDialog::~QStyleDialog() = default;

void QStyleDialog::mousePressEvent(QMouseEvent *event)
{
    m_dragging = rect().contains(event->pos());
    if (m_dragging)
        m_lastGlobalPos = event->globalPos();
    QDialog::mousePressEvent(event);
}

void QStyleDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging) {
        move(pos() + event->globalPos() - m_lastGlobalPos);
        m_lastGlobalPos = event->globalPos();
    }
    QDialog::mouseMoveEvent(event);
}

void QStyleDialog::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

void QStyleDialog::keyPressEvent(QKeyEvent *event)
{
    if (isIgnoredKey(event))
        return;
    QDialog::keyPressEvent(event);
}

void QStyleDialog::keyReleaseEvent(QKeyEvent *event)
{
    if (isIgnoredKey(event))
        return;
    QWidget::keyReleaseEvent(event);
}
