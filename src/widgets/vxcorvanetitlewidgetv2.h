/*
 * Declares a title bar that shows a settable text and reports its close button by signal.
 */
#pragma once
// Grey title bar of the second-generation permission dialog.

#include "widgets/vxcorvanetitlebase.h"

class QLabel;
class QPushButton;

class VxCorvaneTitleWidgetV2 : public VxCorvaneTitleBase
{
    Q_OBJECT

public:
    explicit VxCorvaneTitleWidgetV2(QWidget *parent = nullptr);

    void setTitleText(const QString &text);
    QSize sizeHint() const override;

signals:
    // Relayed from the button's click; whoever owns the bar has to connect it and do the closing.
    void closeBtnPressed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *m_closeButton;
    QLabel *m_titleLabel;
};
