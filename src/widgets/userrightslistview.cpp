/*
 * Turns mouse movement and clicks over the cells of a row into changes of that row's rights.
 * Moving stores the right under the pointer in the row's HoveredRightRole, and releasing the
 * button reads that role back to learn which right to toggle. The cells come from setRightRect, so
 * without them nothing can be hovered or changed. The new mask goes through the dependency rules
 * before it is written to the model.
 */
#include "widgets/userrightslistview.h"

#include <QMouseEvent>

#include "core/rightsmask.h"
#include "widgets/memberlistmodel.h"
#include "widgets/vxpermissionfiltermodel.h"

UserRightsListView::UserRightsListView(QWidget *parent)
    : UserListView(parent)
{
}

// A second call for the same right replaces its cell.
void UserRightsListView::setRightRect(int right, const QRect &cell)
{
    m_rightRects.insert(right, cell);
}

void UserRightsListView::mouseMoveEvent(QMouseEvent *event)
{
    QListView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    // Cells are stored relative to the row, so they are shifted to the row's place in the
    // viewport. A cell at x 200 in a row whose top is at 60 is tested at (200, 60).
    const QPoint origin = visualRect(index).topLeft();
    QAbstractItemModel *rows = model();
    for (auto it = m_rightRects.cbegin(); it != m_rightRects.cend(); ++it) {
        if (!it.value().translated(origin).contains(event->pos()))
            continue;
        // Nothing has changed, so the model is spared a write for every mouse move.
        if (m_hoveredRow == index.row() && m_hoveredRight == it.key())
            return;
        // The old row is cleared before the new one is marked, so that two rows are not
        // highlighted together.
        if (m_hoveredRow >= 0)
            rows->setData(rows->index(m_hoveredRow, 0), -1, MemberListModel::HoveredRightRole);
        rows->setData(index, it.key(), MemberListModel::HoveredRightRole);
        m_hoveredRow = index.row();
        m_hoveredRight = it.key();
        return;
    }
    // The pointer is on a row but between cells: -1 marks no right.
    if (m_hoveredRow >= 0) {
        rows->setData(rows->index(m_hoveredRow, 0), -1, MemberListModel::HoveredRightRole);
        m_hoveredRow = -1;
        m_hoveredRight = -1;
    }
}

void UserRightsListView::mousePressEvent(QMouseEvent *event)
{
    QAbstractItemView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    const QVariant hovered = index.data(MemberListModel::HoveredRightRole);
    if (m_rightRects.contains(hovered.toInt())) {
        model()->setData(index, hovered, MemberListModel::HoveredRightRole);
        // Set for a press on a row whose hovered right has a cell, and cleared by the next
        // release.
        m_pressed = true;
    }
}

void UserRightsListView::mouseReleaseEvent(QMouseEvent *event)
{
    QListView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid()) {
        const QVariant editable = index.data(MemberListModel::RightsEditableRole);
        const int key = index.data(MemberListModel::HoveredRightRole).toInt();
        // A row without a value for RightsEditableRole counts as editable; only an explicit false
        // blocks the click.
        if ((!editable.isValid() || editable.toBool()) && m_rightRects.contains(key)) {
            const RightsMask k = static_cast<RightsMask>(key);
            const RightsMask old = static_cast<RightsMask>(memberAt(index).rights);
            RightsMask r = old;
            // A full right clicked while the row holds just a part of it fills up the rest instead
            // of taking that part away. For a single right the click toggles: 0x01 with 0x02
            // clicked becomes 0x03, and a second click gives 0x01 again, before the dependency
            // rules.
            const bool completesFull = (k & r) && isFullRights(k) && !isFullRights(r);
            if (!(k & r))
                r |= k;
            else if (completesFull)
                r |= k;
            else
                r &= ~k;
            // Gets the old mask too, so it can tell what this click changed.
            applyRightsDependency(old, &r);
            // Full control (0xDF) lacks the no-access bit that the module's full value 0x3F
            // has, so a row holding all five single rights would be masked back to itself.
            if (completesFull && !isFullRights(r))
                r = rights::Module;
            // If the rules undo the click, neither the model nor the listeners hear of it.
            if (r != old) {
                model()->setData(index, static_cast<int>(r), MemberListModel::RightsRole);
                emit userRightChecked();
            }
        }
    }
    m_pressed = false;
    viewport()->update();
}
