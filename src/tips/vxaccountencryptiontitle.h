#pragma once
// The white title bar of the login guide; the window is dragged by it.

#include <QWidget>

class VxAccountEncryptionTitle : public QWidget
{
    Q_OBJECT

public:
    explicit VxAccountEncryptionTitle(QWidget *parent = nullptr);

protected:
    // A hit test inside the bar, 1 px in from its edges, answers caption.
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
