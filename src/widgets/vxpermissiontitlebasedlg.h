#pragma once
// Dialog base that lets the user drag a frameless window by a band at its top.

#include <QDialog>
#include <QPoint>

// Derived dialogs make themselves frameless, add the shadow border and set the band height.
class VxPermissionTitleBaseDlg : public QDialog
{
    Q_OBJECT

public:
    explicit VxPermissionTitleBaseDlg(QWidget *parent = nullptr);
    ~VxPermissionTitleBaseDlg() override;

    // Device pixels, not scaled.
    void setTitleHeight(int height);
    int titleHeight() const { return m_titleHeight; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool m_dragging;
    QPoint m_pressOffset;
    int m_titleHeight;
};
