#pragma once
// The ribbon: a tab bar over one page per tab, each page a row of command widgets.

#include <QWidget>

class QStackedWidget;
class QToolButton;
class VRbHScrollWidget;
class VRbSubTabBar;

class VRbTabWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VRbTabWidget(QWidget *parent = nullptr);

    VRbSubTabBar *subTabBar() const { return m_tabBar; }
    // The button left of the tabs that opens the file menu.
    QToolButton *fileButton() const { return m_fileButton; }

    // Adds a tab; `contextName` names it for lookups ("SecurityDoc" for the security tab).
    VRbHScrollWidget *addTab(const QString &title, const QString &contextName);
    int count() const;
    VRbHScrollWidget *page(int index) const;
    QString contextName(int index) const;
    int indexOfContext(const QString &contextName) const;
    int currentIndex() const;
    void setCurrentIndex(int index);

private:
    VRbSubTabBar *m_tabBar;
    QStackedWidget *m_pages;
    QToolButton *m_fileButton;
};
