#include "vxtranslucentscrollbarstyle.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <QWidget>

#include "vzelstyle.h"

VxTranslucentScrollBarStyle::VxTranslucentScrollBarStyle(QStyle *base, int width)
    : QProxyStyle(base)
    , m_width(width)
{
}

int VxTranslucentScrollBarStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                             const QWidget *widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        return qMax(1, static_cast<int>(VZELStyle::dpiScaled(m_width)));
    case PM_ScrollBarSliderMin:
        return static_cast<int>(VZELStyle::dpiScaled(20));
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect VxTranslucentScrollBarStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                                  SubControl sub, const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar)
        return QProxyStyle::subControlRect(control, option, sub, widget);

    const QRect r = bar->rect;
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const int length = horizontal ? r.width() : r.height();
    const int range = bar->maximum - bar->minimum;
    int sliderLength = length;
    if (range > 0) {
        sliderLength = static_cast<int>(qint64(bar->pageStep) * length / (qint64(range) + bar->pageStep));
        sliderLength = qBound(qMin(length, pixelMetric(PM_ScrollBarSliderMin, option, widget)), sliderLength, length);
    }
    const int sliderStart = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                                    length - sliderLength, bar->upsideDown);
    auto span = [&](int start, int size) {
        return horizontal ? QRect(r.x() + start, r.y(), size, r.height()) : QRect(r.x(), r.y() + start, r.width(), size);
    };
    switch (sub) {
    case SC_ScrollBarGroove:
        return r;
    case SC_ScrollBarSlider:
        return span(sliderStart, sliderLength);
    case SC_ScrollBarSubPage:
        return span(0, sliderStart);
    case SC_ScrollBarAddPage:
        return span(sliderStart + sliderLength, length - sliderStart - sliderLength);
    default:
        return QRect();   // no arrow buttons
    }
}

void VxTranslucentScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                                     QPainter *painter, const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    if (bar->maximum == bar->minimum)
        return;
    QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
    // A little air around the handle so that it floats over the content.
    const int inset = qMax(1, handle.width() < handle.height() ? handle.width() / 4 : handle.height() / 4);
    handle = bar->orientation == Qt::Horizontal ? handle.adjusted(0, inset, 0, -inset) : handle.adjusted(inset, 0, -inset, 0);
    int alpha = 70;
    if (bar->state & State_Sunken)
        alpha = 150;
    else if (bar->state & State_MouseOver)
        alpha = 110;
    const qreal radius = qMin(handle.width(), handle.height()) / 2.0;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, alpha));
    painter->drawRoundedRect(QRectF(handle), radius, radius);
    painter->restore();
}

int VxTranslucentScrollBarStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                           QStyleHintReturn *returnData) const
{
    if (hint == SH_ScrollBar_Transient)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void VxTranslucentScrollBarStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    widget->setAttribute(Qt::WA_Hover);
    widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
}
