#pragma once
// The "feedback" link of the title bars: opens the product's feedback page.

#include <QWidget>

class VxFeedbackWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VxFeedbackWidget(QWidget *parent);
    ~VxFeedbackWidget() override;

    // The feedback page: the deployed "feedback" service with "/feedback/front" and the
    // product name as query; empty when the service is not deployed.
    static QString feedbackPageUrl();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
