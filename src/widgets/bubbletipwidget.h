#pragma once
// A text balloon shown next to its parent widget.

#include "widgets/docsecbubblewidget.h"

class QHBoxLayout;
class QLabel;

class BubbleTipWidget : public DocSecBubbleWidget
{
    Q_OBJECT

public:
    explicit BubbleTipWidget(QWidget *parent = nullptr);

    // Plain text.
    void setText(const QString &text);
    QString text() const;

signals:
    void tipsLabelActived(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_textLabel;
    QHBoxLayout *m_layout;
};
