#pragma once
// A borderless popup painted as a white box with a grey outline and an arrow up at its parent.

#include <QColor>
#include <QSize>
#include <QWidget>

class TipsBaseWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TipsBaseWidget(QWidget *parent = nullptr);

    // Design sizes, scaled: half the arrow's base width and its height. No repaint.
    virtual void setArrowSize(int width, int height);
    QSize arrowSize() const { return m_arrowSize; }
    // The arrow tip's x in this widget's coordinates (the parent's centre when there is one).
    int arrowX() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

    QSize m_arrowSize;
    QColor m_lineColor;
};
