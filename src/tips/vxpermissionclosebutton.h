#pragma once
// The cross of the classic tips' title bar: its icon, by mouse state.

#include <QAbstractButton>

class VxPermissionCloseButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit VxPermissionCloseButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
