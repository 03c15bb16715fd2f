#pragma once
// Full-area page shown after a page failed to load: picture, reason and a refresh link.

#include <QWidget>

class QLabel;

class VxCorvaneLoadErrWidget : public QWidget
{
    Q_OBJECT

public:
    // The message is chosen once, from the host's network state and the active document.
    explicit VxCorvaneLoadErrWidget(QWidget *parent = nullptr);

    // Its linkActivated(QString) carries "kk".
    QLabel *refreshLinkLabel() const { return m_refreshLinkLabel; }
    QString messageText() const;

    static QString composeMessage(bool networkDown, bool documentProtected);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_refreshLinkLabel;
    QLabel *m_messageLabel;
};
