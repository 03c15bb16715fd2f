#pragma once
// Tab widget whose tab bar can be fetched, so that a dialog can hide it and switch pages
// from a list of its own.

#include <QTabWidget>

class VTabWidgetWithBar : public QTabWidget
{
    Q_OBJECT

public:
    explicit VTabWidgetWithBar(QWidget *parent = nullptr);

    QTabBar *tabBar() const { return QTabWidget::tabBar(); }
};
