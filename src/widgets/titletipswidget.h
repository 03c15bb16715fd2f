#pragma once
// A tip popup with a bold headline and a word-wrapped explanation.

#include "widgets/tipsbasewidget.h"

class QLabel;
class QVBoxLayout;

class TitleTipsWidget : public TipsBaseWidget
{
    Q_OBJECT

public:
    explicit TitleTipsWidget(QWidget *parent = nullptr);

    // The headline; an empty one is hidden and the tip becomes lower.
    void setTipsText(const QString &text);
    // The explanation.
    void setTipsTitle(const QString &text);
    // Moves the headline below the explanation.
    void placeTextBelowTitle();

    QLabel *textLabel() const { return m_textLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QVBoxLayout *tipsLayout() const { return m_layout; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_textLabel;
    QLabel *m_titleLabel;
    QVBoxLayout *m_layout;
};
