#pragma once
// One-time picture notice: the user can now authorise a team.

#include <QDialog>

class QVBoxLayout;
class VShadowBorder;

class VxAuthorizationTipDlg : public QDialog
{
    Q_OBJECT

public:
    explicit VxAuthorizationTipDlg(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VShadowBorder *m_shadowBorder = nullptr;
    QVBoxLayout *m_pictureLayout = nullptr;
};
