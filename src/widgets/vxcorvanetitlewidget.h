#pragma once
// Title bar with icon, title text and a close button.

#include "widgets/vxcorvanetitlebase.h"

class QPushButton;

class VxCorvaneTitleWidget : public VxCorvaneTitleBase
{
    Q_OBJECT

public:
    explicit VxCorvaneTitleWidget(QWidget *parent = nullptr);

    QSize sizeHint() const override;

signals:
    void closeBtnPressed();
};
