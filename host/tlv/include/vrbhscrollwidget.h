#pragma once
// One ribbon page: a horizontally scrolling row of command widgets.

#include "vscrollwidget.h"

class QHBoxLayout;

class VRbHScrollWidget : public VScrollWidget
{
    Q_OBJECT

public:
    explicit VRbHScrollWidget(QWidget *parent = nullptr);

    // Appends a widget to the row; the page's content takes ownership.
    void addPocket(QWidget *widget);
    QWidget *content() const { return m_content; }

private:
    QWidget *m_content;
    QHBoxLayout *m_layout;
};
