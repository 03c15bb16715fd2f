/*
 * Lays items out in rows, starting a new row when the next item would pass the right edge. One
 * routine, placeItems, does the arithmetic for both questions Qt asks: heightForWidth runs it
 * without moving anything, setGeometry runs it for real, so the height promised and the height
 * used agree. Spacings come from the constructor or, when negative, from the style. The layout
 * owns the items in its list until takeAt hands them out.
 */
#include "widgets/qflowlayout.h"

#include <QWidget>

QFlowLayout::QFlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_hSpacing(hSpacing)
    , m_vSpacing(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

QFlowLayout::~QFlowLayout()
{
    // Deletes the layout items; widgets behind them belong to their parent widget and survive.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void QFlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *QFlowLayout::itemAt(int index) const
{
    // Gives null past the end, which is how callers that count upwards notice the last item.
    return m_items.value(index, nullptr);
}

QLayoutItem *QFlowLayout::takeAt(int index)
{
    // QList::takeAt needs a valid index, so the range is checked first. The caller owns the
    // returned item.
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

int QFlowLayout::count() const
{
    return m_items.size();
}

QSize QFlowLayout::sizeHint() const
{
    // The preferred height depends on the width and is answered by heightForWidth, so the hint is
    // just the minimum.
    return minimumSize();
}

// Room for the largest item in each direction: items of 40x20 and 30x25 with a margin of 4 give
// 48x33.
QSize QFlowLayout::minimumSize() const
{
    QSize size(-1, -1);
    for (QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const int m = margin();
    return size + QSize(2 * m, 2 * m);
}

Qt::Orientations QFlowLayout::expandingDirections() const
{
    return {};
}

void QFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    placeItems(rect, false);
}

bool QFlowLayout::hasHeightForWidth() const
{
    return true;
}

int QFlowLayout::heightForWidth(int width) const
{
    return placeItems(QRect(0, 0, width, 0), true);
}

int QFlowLayout::styleSpacing(QStyle::PixelMetric metric) const
{
    QObject *owner = parent();
    if (!owner)
        return -1;
    // A layout's parent is the widget it is installed on or, when nested, the enclosing layout,
    // whose spacing is then used.
    if (owner->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(owner);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    return static_cast<QLayout *>(owner)->spacing();
}

int QFlowLayout::resolvedHorizontalSpacing(QLayoutItem *item) const
{
    int space = m_hSpacing >= 0 ? m_hSpacing : styleSpacing(QStyle::PM_LayoutHorizontalSpacing);
    // A style may answer -1 when its gap depends on the kinds of controls; it is then asked for
    // the gap between two push buttons.
    if (space == -1) {
        // Items without a widget (spacers, nested layouts) have no style to ask.
        QWidget *widget = item->widget();
        space = widget ? widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal)
                       : 0;
    }
    return space;
}

int QFlowLayout::resolvedVerticalSpacing(QLayoutItem *item) const
{
    int space = m_vSpacing >= 0 ? m_vSpacing : styleSpacing(QStyle::PM_LayoutVerticalSpacing);
    if (space == -1) {
        QWidget *widget = item->widget();
        space = widget ? widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical)
                       : 0;
    }
    return space;
}

// Returns the height used, margins included. With width 100, margin 4, gaps of 6 and three items
// of 40x20, the first two start at 4 and 50; the third would end at 136, past 95, so it starts a
// second row at y 30 and the result is 30 + 20 + 4 = 54.
int QFlowLayout::placeItems(const QRect &rect, bool testOnly) const
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect area = rect.adjusted(left, top, -right, -bottom);
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;

    for (QLayoutItem *item : m_items) {
        // A hidden widget takes neither room nor a gap.
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        const int spaceX = resolvedHorizontalSpacing(item);
        const int spaceY = resolvedVerticalSpacing(item);
        int nextX = x + hint.width() + spaceX;
        // The gap after the item does not count against the edge. The lineHeight test keeps an
        // item wider than the whole area on the row it starts, instead of wrapping it again.
        if (nextX - spaceX > area.right() && lineHeight > 0) {
            x = area.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    return y + lineHeight - rect.y() + bottom;
}
