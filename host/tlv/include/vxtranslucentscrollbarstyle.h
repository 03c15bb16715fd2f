#pragma once
// A thin scroll-bar look: no arrows, no groove, a translucent rounded handle.

#include <QProxyStyle>

class VxTranslucentScrollBarStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // `width` is the bar's design width in pixels at 100 %.
    VxTranslucentScrollBarStyle(QStyle *base, int width);

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void polish(QWidget *widget) override;
    using QProxyStyle::polish;

private:
    int m_width;
};
