#pragma once
// The confirmation pop-up for withdrawing all permissions, hanging below its control.

#include <QSize>
#include <QWidget>

class QVBoxLayout;

class VxCorvaneClearWidget : public QWidget
{
    Q_OBJECT

public:
    // The parent is the control below which the pop-up is shown.
    explicit VxCorvaneClearWidget(QWidget *parent = nullptr);

    // The arrow tip's x in this widget's coordinates.
    int arrowX() const;

signals:
    void clearBtnClicked();
    void cancelBtnClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QSize m_arrowSize;
    QVBoxLayout *m_layout;
};
