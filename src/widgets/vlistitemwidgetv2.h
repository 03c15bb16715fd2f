#pragma once
// One row of the second-generation dialog's left page list: icon and text on grey, with a
// rounded selection and no hover effect.

#include <QColor>
#include <QWidget>

class QLabel;
class QListWidgetItem;

class VListItemWidgetV2 : public QWidget
{
    Q_OBJECT

public:
    // item: the row's entry in the owning list widget, not owned; may be null.
    VListItemWidgetV2(QWidget *parent, const QString &text, QListWidgetItem *item, const QString &iconPath);
    ~VListItemWidgetV2() override;

    bool isHovered() const { return m_hovered == 1; }
    QLabel *textLabel() const { return m_textLabel; }

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_background;
    QLabel *m_textLabel;
    int m_hovered;
    QListWidgetItem *m_item;
};
