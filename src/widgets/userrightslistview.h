#pragma once
// The member list as a rights grid: one cell per right on every row; a click on a cell
// grants or withdraws that right for that member.

#include <QMap>
#include <QRect>

#include "widgets/userlistview.h"

class UserRightsListView : public UserListView
{
    Q_OBJECT

public:
    explicit UserRightsListView(QWidget *parent = nullptr);

    // The cell of a right's column in row coordinates (y is 0).
    void setRightRect(int right, const QRect &cell);
    QMap<int, QRect> rightRects() const { return m_rightRects; }
    bool isPressed() const { return m_pressed; }

signals:
    void userRightChecked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QMap<int, QRect> m_rightRects;
    int m_hoveredRow = -1;
    int m_hoveredRight = -1;
    bool m_pressed = false;
};
