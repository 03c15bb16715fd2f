#pragma once
// One row of the first-generation dialog's left page list: centred text on a flat
// background, bold under the pointer, white with a blue bar when its item is selected.

#include <QColor>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QListWidgetItem;

namespace listrowcolors {
inline QColor normal() { return QColor(QStringLiteral("#f2f2f2")); }
inline QColor hovered() { return QColor(QStringLiteral("#e6e6e6")); }
inline QColor selected() { return QColor(QStringLiteral("#ffffff")); }
inline QColor selectionBar() { return QColor(QStringLiteral("#7db4ec")); }
} // namespace listrowcolors

// What the page-list rows share: a centred plain-text label in a row layout, the hover
// state, and pointer moves kept from the list widget.
class VListRowWidget : public QWidget
{
    Q_OBJECT

public:
    bool isHovered() const { return m_hovered; }
    QLabel *textLabel() const { return m_textLabel; }

protected:
    // item: the row's entry in the owning list widget, not owned; may be null.
    VListRowWidget(QWidget *parent, const QString &text, QListWidgetItem *item);

    QListWidgetItem *item() const { return m_item; }
    QHBoxLayout *rowLayout() const { return m_layout; }
    // Called after the pointer entered or left the row.
    virtual void hoverChanged() {}

    // Swallowed so that the list widget sees no move over its rows.
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QLabel *m_textLabel;
    QHBoxLayout *m_layout;
    bool m_hovered = false;
    QListWidgetItem *m_item;
};

class VListItemWidget : public VListRowWidget
{
    Q_OBJECT

public:
    VListItemWidget(QWidget *parent, const QString &text, QListWidgetItem *item);
    ~VListItemWidget() override;

    QColor backgroundColor() const { return m_background; }

protected:
    void hoverChanged() override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_background;
};
