#pragma once
// The signed-in user's record as the host's account services fill it.

#include <QString>

class VZELUserInfo
{
public:
    bool logined() const { return m_logined; }
    QString userId() const { return m_userId; }
    QString userName() const { return m_userName; }
    QString email() const { return m_email; }
    QString companyID() const { return m_companyId; }
    QString sessionId() const { return m_sessionId; }

    void setLogined(bool logined) { m_logined = logined; }
    void setUserId(const QString &id) { m_userId = id; }
    void setUserName(const QString &name) { m_userName = name; }
    void setEmail(const QString &email) { m_email = email; }
    void setCompanyID(const QString &id) { m_companyId = id; }
    void setSessionId(const QString &id) { m_sessionId = id; }

    void clear() { *this = VZELUserInfo(); }

private:
    bool m_logined = false;
    QString m_userId;
    QString m_userName;
    QString m_email;
    QString m_companyId;
    QString m_sessionId;
};
