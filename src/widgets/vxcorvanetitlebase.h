#pragma once
// Common base of the module's title bars: background, icon, title and caption dragging.

#include <QColor>
#include <QIcon>
#include <QWidget>

class VxCorvaneTitleBase : public QWidget
{
public:
    explicit VxCorvaneTitleBase(QWidget *parent = nullptr);
    ~VxCorvaneTitleBase() override;

    void setDraggable(bool draggable);
    bool isDraggable() const { return m_draggable; }
    void setIcon(const QIcon &icon);
    void setTitle(const QString &title);
    QString title() const { return m_title; }

protected:
    void setBackgroundColor(const QColor &color)
    {
        m_background = color;
        update();
    }
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // The widget at the right end; the title ends at its left edge. Set by subclasses.
    QWidget *m_rightWidget;

private:
    // Where the title is drawn: after the icon, up to the right widget.
    QRect titleRect() const;
    // An elided title is shown whole as the bar's tool tip; set when the text or its room changes.
    void updateTitleToolTip();

    QColor m_background;
    bool m_draggable;
    QIcon m_icon;
    QString m_title;
    bool m_titleTipSet = false;   // the tool tip is the elided title's
};
