#pragma once
// A masked password field: nothing can be copied or cut out of it, and it warns while Caps
// Lock is on. The balloons show next to the text cursor.

#include <QLineEdit>

class VxPwdToolTipWidget;

class VxPwdLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit VxPwdLineEdit(QWidget *parent = nullptr);
    ~VxPwdLineEdit() override;

    VxPwdToolTipWidget *capsLockTip() const { return m_capsLockTip; }
    VxPwdToolTipWidget *copyTip() const { return m_copyTip; }
    int tipTimeout() const { return m_tipTimeout; }
    bool isDialogWatched() const { return m_dialogFilterInstalled; }

    // Shows tip next to the text cursor; a visible tip stays where it is.
    void showTip(VxPwdToolTipWidget *tip);
    void hideTips();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    void showCapsLockTipIfOn();

private:
    void buildTips();
    void watchDialog();
    bool isCopyOrCut(QKeyEvent *event) const;
    // Clears the window system's selection buffer when it holds this field's selection.
    void dropSelectionBuffer();

    VxPwdToolTipWidget *m_capsLockTip;
    VxPwdToolTipWidget *m_copyTip;
    int m_tipTimeout;
    bool m_dialogFilterInstalled;
};
