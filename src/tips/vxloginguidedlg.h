#pragma once
// Asks a signed-out user to sign in before an account-protection step; closes with 1 as soon
// as the host reports a signed-in user.

#include <QDialog>

class QLabel;
class VShadowBorder;

class VxLoginGuideDlg : public QDialog
{
    Q_OBJECT

public:
    // An empty message shows the default text.
    VxLoginGuideDlg(QWidget *parent, const QString &message);

    QLabel *messageLabel() const { return m_messageLabel; }

public slots:
    // Sends the usage record; signed in: closes with 1, else opens the host's sign-in.
    void onLoginBtnClicked();
    void onUserLoginInfoChange(int state);

protected:
    // Grows the guide to fit its texts before it shows.
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    VShadowBorder *m_shadowBorder = nullptr;
    QLabel *m_messageLabel = nullptr;
};
