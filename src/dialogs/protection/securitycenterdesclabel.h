#pragma once
// The grey description of a security-center section: shortened with "…" to the room its row
// leaves, the whole text then in the tool tip.

#include <QLabel>

class SecurityCenterDescLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString fullText READ fullText)

public:
    explicit SecurityCenterDescLabel(QWidget *parent);

    void setFullText(const QString &text);
    QString fullText() const { return m_fullText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showFitting();

    QString m_fullText;
};
