#pragma once
// Title bar of the classic tips: every point of it is a window caption for the host.

#include <QWidget>

class VxPermissionDlgTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit VxPermissionDlgTitleBar(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
};
