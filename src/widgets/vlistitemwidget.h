#pragma once
// One row of the first-generation dialog's left page list: centred text on a flat
// background, bold under the pointer, white with a blue bar when its item is selected.

#include <QColor>
#include <QWidget>

class QLabel;
class QListWidgetItem;

namespace listrowcolors {
inline QColor normal() { return QColor(QStringLiteral("#f2f2f2")); }
inline QColor hovered() { return QColor(QStringLiteral("#e6e6e6")); }
inline QColor selected() { return QColor(QStringLiteral("#ffffff")); }
inline QColor selectionBar() { return QColor(QStringLiteral("#7db4ec")); }
} // namespace listrowcolors

class VListItemWidget : public QWidget
{
    Q_OBJECT

public:
    // item: the row's entry in the owning list widget, not owned; may be null.
    VListItemWidget(QWidget *parent, const QString &text, QListWidgetItem *item);
    ~VListItemWidget() override;

    QColor backgroundColor() const { return m_background; }
    bool isHovered() const { return m_hovered == 1; }
    QLabel *textLabel() const { return m_textLabel; }

protected:
    // Swallowed so that the list widget sees no move over its rows.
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
