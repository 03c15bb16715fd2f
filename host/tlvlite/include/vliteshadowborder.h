#pragma once
// A soft drop shadow drawn in a band along the edges of a frameless widget.

#include <QColor>
#include <QPointer>
#include <QWidget>

class VLiteShadowBorder : public QWidget
{
    Q_OBJECT
public:
    // target: the framed widget; parent: the target itself (the shadow is drawn inside its
    // margins) or the target's parent (drawn around it). aboveContent keeps the border
    // above the parent's other children; otherwise it stays below them. width: the band.
    VLiteShadowBorder(QWidget *target, QWidget *parent, bool aboveContent, int width);

    int shadowWidth() const { return m_width; }
    void setShadowWidth(int width);
    int radius() const { return m_radius; }
    void setRadius(int radius);
    float colorMultiplier() const { return m_multiplier; }
    void setColorMultiplier(float multiplier);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool isAboveContent() const { return m_above; }
    void setAboveContent(bool above);

    // Alpha of ring i (0 = outermost) of the band.
    int ringAlpha(int ring) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void followTarget();

    QPointer<QWidget> m_target;
    int m_width;
    int m_radius = 0;
    float m_multiplier = 1.0f;
    QColor m_color = Qt::black;
    bool m_above;
};
