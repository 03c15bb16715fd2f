#pragma once
// Asks frameless windows where a press landed and moves the window for presses on a caption.

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

// Installed on the application once (libtlv does it when a QApplication starts).
// A left press in a frameless top-level sends a VHitTestEvent to the pressed widget and
// then to its parents; a caption answer swallows the press and drags the window.
class VFramelessWindowHelper : public QObject
{
    Q_OBJECT

public:
    static VFramelessWindowHelper *install();
    static VFramelessWindowHelper *instance();

    // Sends the hit test up the parent chain from `widget` until one answers caption (2);
    // returns 2 then, else 0.
    static int hitTest(QWidget *widget, const QPoint &pos);

    bool isMoving() const { return !m_window.isNull(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit VFramelessWindowHelper(QObject *parent);

    QPointer<QWidget> m_window;
    QPoint m_pressGlobal;
    QPoint m_windowStart;
};
