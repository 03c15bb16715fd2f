#pragma once
// A label that reports a left click on itself.

#include <QLabel>

class VClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit VClickLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
