#include "vpopupwidget.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

VPopupWidget::VPopupWidget(QWidget *parent, int popupType, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_popupType(popupType)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

VPopupWidget::~VPopupWidget()
{
    if (m_loop)
        m_loop->quit();
}

void VPopupWidget::setContentWidget(QWidget *widget)
{
    if (m_content == widget)
        return;
    if (m_content) {
        m_layout->removeWidget(m_content);
        m_content->hide();
    }
    m_content = widget;
    if (widget) {
        widget->setParent(this);
        m_layout->addWidget(widget);
        widget->show();
    }
}

void VPopupWidget::exec(QWidget *anchor, const QPoint &globalPos)
{
    if (m_loop)
        return;
    adjustSize();
    move(placement(anchor, globalPos));
    show();
    if (!isVisible())
        return;
    QEventLoop loop;
    m_loop = &loop;
    QPointer<VPopupWidget> self(this);
    loop.exec(QEventLoop::DialogExec);
    if (self)
        m_loop = nullptr;
}

QPoint VPopupWidget::getWidgetGlobalBottomLeftPos(QWidget *widget)
{
    if (!widget)
        return QPoint();
    return widget->mapToGlobal(QPoint(0, widget->height()));
}

void VPopupWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_loop)
        m_loop->quit();
    emit popupHidden();
}

QPoint VPopupWidget::placement(QWidget *anchor, const QPoint &globalPos) const
{
    Q_UNUSED(anchor);
    return globalPos;
}

VPopupWidgetEx::VPopupWidgetEx(QWidget *parent, int popupType, Qt::WindowFlags flags)
    : VPopupWidget(parent, popupType, flags)
{
}

QPoint VPopupWidgetEx::placement(QWidget *anchor, const QPoint &globalPos) const
{
    QScreen *screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return globalPos;
    const QRect area = screen->availableGeometry();
    QPoint pos = globalPos;
    if (pos.y() + height() - 1 > area.bottom() && anchor)
        pos.setY(anchor->mapToGlobal(QPoint(0, 0)).y() - height());
    pos.setX(qBound(area.left(), pos.x(), qMax(area.left(), area.right() - width() + 1)));
    pos.setY(qBound(area.top(), pos.y(), qMax(area.top(), area.bottom() - height() + 1)));
    return pos;
}
