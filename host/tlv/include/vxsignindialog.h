#pragma once
// The host's sign-in prompt: account id, name, e-mail and company of the stand-in account.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class VxSignInDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VxSignInDialog(QWidget *parent = nullptr, const QString &message = QString());

    QLineEdit *userIdEdit() const { return m_userId; }
    QLineEdit *userNameEdit() const { return m_userName; }

    // Signs the entered account in to the core; refuses an empty or non-numeric id.
    void accept() override;

private:
    void updateButton();

    QLabel *m_message;
    QLineEdit *m_userId;
    QLineEdit *m_userName;
    QLineEdit *m_email;
    QLineEdit *m_companyId;
    QPushButton *m_signIn;
};
