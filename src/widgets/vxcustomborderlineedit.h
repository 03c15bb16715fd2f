#pragma once
// A line edit that draws a thin grey frame over its own.

#include <QLineEdit>

class VxCustomBorderLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit VxCustomBorderLineEdit(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
