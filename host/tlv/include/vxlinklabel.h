#pragma once
// A rich-text link label with one look at rest and another under the mouse.

#include <QLabel>

// Both texts are markup written by the caller (an <a href> each); activating the anchor
// emits QLabel::linkActivated with its target.
class VxLinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit VxLinkLabel(QWidget *parent = nullptr);

    void setNormalText(const QString &text);
    void setLinkText(const QString &text);
    QString normalText() const { return m_normalText; }
    QString linkText() const { return m_linkText; }

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showCurrentText();

    QString m_normalText;
    QString m_linkText;
    bool m_hovered = false;
};
