#pragma once
// A label that shows a headline-and-text tip below itself while the mouse rests on it.

#include <QLabel>

class TitleTipsWidget;

class VxTitleTipsLabel : public QLabel
{
    Q_OBJECT

public:
    explicit VxTitleTipsLabel(QWidget *parent = nullptr);

    void setTipsText(const QString &text);
    void setTipsTitle(const QString &text);
    void placeTextBelowTitle();
    TitleTipsWidget *tipsWidget() const { return m_tips; }

public slots:
    void onShowTips();
    void onHideTips();

protected:
    bool event(QEvent *event) override;

private:
    bool m_hovered;
    bool m_hidePending;
    TitleTipsWidget *m_tips = nullptr;
};
