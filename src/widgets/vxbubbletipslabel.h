#pragma once
// A label that shows a text balloon while the mouse rests on it.

#include <QLabel>

class BubbleTipWidget;

class VxBubbleTipsLabel : public QLabel
{
    Q_OBJECT

public:
    explicit VxBubbleTipsLabel(QWidget *parent = nullptr);

    void setTipsText(const QString &text);
    void setTipsEnabled(bool enabled);
    void setTipsArrowSize(int width, int height);
    void setTipsArrowDirection(int direction);
    BubbleTipWidget *tipsWidget() const { return m_tips; }

signals:
    void tipsLabelActived(const QString &text);

public slots:
    void onTipsLabelActived(const QString &text);
    void onShowTips();
    void onHideTips();

protected:
    bool event(QEvent *event) override;

private:
    bool m_tipsEnabled;
    bool m_hovered;
    bool m_hidePending;
    BubbleTipWidget *m_tips;
};
