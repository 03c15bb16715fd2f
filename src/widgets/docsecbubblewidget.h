#pragma once
// A dialog painted as a white rounded balloon with a soft shadow and an arrow.

#include <QColor>
#include <QDialog>

class DocSecBubbleWidget : public QDialog
{
    Q_OBJECT

public:
    // arrowOffset is a design length (scaled here); 0 centres the arrow at the first paint.
    // arrowDirection 0 puts the arrow on the top edge, 1 on the bottom edge.
    DocSecBubbleWidget(QWidget *parent, int arrowOffset, int arrowDirection);
    ~DocSecBubbleWidget() override;

    // Device pixels; negative values become 0. Repaints only on a change.
    void setArrowOffset(int x);
    void setBorderColor(const QColor &color);
    // Design sizes, scaled; (0, 0) gives a balloon without arrow. No repaint.
    virtual void setArrowSize(int width, int height);
    // No repaint.
    void setArrowDirection(int direction) { m_arrowDirection = direction; }

    int arrowOffset() const { return m_arrowOffset; }
    int arrowWidth() const { return m_arrowWidth; }
    int arrowHeight() const { return m_arrowHeight; }
    int arrowDirection() const { return m_arrowDirection; }
    int shadowMargin() const { return m_margin; }
    QColor borderColor() const { return m_borderColor; }

protected:
    void paintEvent(QPaintEvent *event) override;

    int m_arrowOffset;
    int m_arrowWidth;
    int m_arrowHeight;
    int m_arrowDirection;
    int m_margin;
    int m_radius;
    QColor m_backgroundColor;
    QColor m_borderColor;
};
