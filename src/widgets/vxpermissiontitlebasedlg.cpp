/*
 * Moves a dialog with the mouse when the press falls in a band at its top. The press stores the
 * cursor's offset from the window and arms the drag, each move places the window by that offset
 * within limits taken from the screens, and the release ends the drag.
 */
#include "widgets/vxpermissiontitlebasedlg.h"

#include <QGuiApplication>
#include <QScreen>
#include <QMouseEvent>

#include "widgets/vxwidgetscale.h"

namespace {

// The bounding box of every screen's work area.
QRect workAreaBound()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    QRect bound = primary ? primary->availableGeometry() : QRect();
    const auto screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        const QRect area = screen->availableGeometry();
        // Screens of 1920 x 1040 at (0, 0) and 1280 x 984 at (1920, 0) give right 3199 and bottom
        // 1039, since QRect's right and bottom are the last pixel inside.
        bound.setLeft(qMin(bound.left(), area.left()));
        bound.setTop(qMin(bound.top(), area.top()));
        bound.setRight(qMax(bound.right(), area.right()));
        bound.setBottom(qMax(bound.bottom(), area.bottom()));
    }
    return bound;
}

} // namespace

VxPermissionTitleBaseDlg::VxPermissionTitleBaseDlg(QWidget *parent)
    : QDialog(parent)
    , m_dragging(false)
    , m_pressOffset(0, 0)
    , m_titleHeight(vxscale::px(32))
{
}

VxPermissionTitleBaseDlg::~VxPermissionTitleBaseDlg() = default;

void VxPermissionTitleBaseDlg::setTitleHeight(int height)
{
    m_titleHeight = height;
}

void VxPermissionTitleBaseDlg::mousePressEvent(QMouseEvent *event)
{
    // Kept for the whole drag, so the window does not jump to the cursor. Presses that a child
    // widget accepts do not arrive here.
    m_pressOffset = event->globalPos() - pos();
    // Any button starts a drag inside the band.
    if (m_pressOffset.y() < m_titleHeight)
        m_dragging = true;
    QWidget::mousePressEvent(event);
}

void VxPermissionTitleBaseDlg::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void VxPermissionTitleBaseDlg::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging) {
        const QRect bound = workAreaBound();
        QPoint p = event->globalPos() - m_pressOffset;
        // For a width of 400, a bound from 0 to 1919 and a scale of 1, the limits are -364 and
        // 1909, so a strip of the window stays within reach on either side.
        const double leftLimit = bound.left() - width() + VZELStyle::dpiScaled(36);
        const double rightLimit = bound.right() - VZELStyle::dpiScaled(10);
        // Only the first correction that applies is made.
        if (p.y() >= bound.bottom() - m_titleHeight)
            p.setY(bound.bottom() - m_titleHeight);
        else if (p.y() < bound.top())
            p.setY(bound.top());
        else if (p.x() <= leftLimit)
            p.setX(static_cast<int>(leftLimit));
        else if (p.x() >= rightLimit)
            p.setX(static_cast<int>(rightLimit));
        move(p);
    }
    QWidget::mouseMoveEvent(event);
}
