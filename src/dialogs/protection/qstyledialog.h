#pragma once
// Base of the small frameless authentication dialogs: a shadow border, dragging by any point
// of the surface, and Escape and Space ignored.

#include <QDialog>
#include <QPoint>

class VShadowBorder;

// Scales every margin, spacing and spacer of the layouts under root once, for the display's
// scaling factor.
void scaleFormLayouts(QWidget *root);

class QStyleDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QStyleDialog(QWidget *parent = nullptr);
    ~QStyleDialog() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    VShadowBorder *m_shadow = nullptr;
    bool m_dragging = false;
    QPoint m_lastGlobalPos;
};
