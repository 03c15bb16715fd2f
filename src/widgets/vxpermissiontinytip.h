#pragma once
// Small frameless modal tip (title with icon, optional text, optional button) that closes
// itself one second after it is shown, or sooner when a shorter time is given.

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;
class VShadowBorder;
class VxIconButton;

class VxPermissionTinyTip : public QDialog
{
    Q_OBJECT

public:
    // autoCloseMs: 0 or less for none; the one-second close applies in every case.
    VxPermissionTinyTip(QWidget *parent, int autoCloseMs);
    ~VxPermissionTinyTip() override;

    void setTitle(const QString &text, const QString &iconName);
    void setContentText(const QString &text);
    void setButtonText(const QString &text);
    void setButtonStyleSheet(const QString &css);
    // Centres the tip on its parent widget; nothing without one.
    void moveToParentCenter();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_contentLabel;
    QPushButton *m_button;
    VxIconButton *m_title;
    QHBoxLayout *m_titleRow;
    QHBoxLayout *m_buttonRow;
    QHBoxLayout *m_contentRow;
    int m_autoCloseMs;
    VShadowBorder *m_shadowBorder;
};
