#pragma once
// A scroll area that can bring one of its child widgets into view.

#include <QScrollArea>

class VScrollWidget : public QScrollArea
{
    Q_OBJECT

public:
    explicit VScrollWidget(QWidget *parent = nullptr);

    // Scrolls so that `child` (a descendant of the content) is visible.
    void ensureWidgetVisible(QWidget *child);
};
