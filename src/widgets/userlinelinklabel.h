#pragma once
// A label that behaves like a text link: underlined under the mouse, clickable.

#include <QLabel>

class UserLineLinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit UserLineLinkLabel(QWidget *parent = nullptr);

    // true: underlined for good; false: underlined only while hovered.
    void setUnderline(bool on);
    bool isUnderline() const { return m_underline; }

signals:
    void labelClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyUnderline(bool on);

    bool m_underline;
};
