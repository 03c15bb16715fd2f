#pragma once
// A password field with a button at its right end that shows or masks the text.

#include "widgets/vxpwdlineedit.h"

class QPushButton;

class VxPwdLineEditReveal : public VxPwdLineEdit
{
    Q_OBJECT

public:
    explicit VxPwdLineEditReveal(QWidget *parent = nullptr);

    QPushButton *revealButton() const { return m_revealButton; }
    bool isRevealed() const { return m_revealed; }

public slots:
    void onShowBtnClicked();
    void showButton(const QString &text);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString buttonStyle(const QString &icon, bool restricted) const;
    void setButtonShown(bool shown);

    QPushButton *m_revealButton;
    bool m_revealed;
};
