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
    // Local picture files of the account: the one fetched in this session, and the one kept
    // from an earlier session (empty when there is none).
    QString avatarPath() const { return m_avatarPath; }
    QString avatarPath2() const { return m_avatarPath2; }

    void setLogined(bool logined) { m_logined = logined; }
    void setUserId(const QString &id) { m_userId = id; }
    void setUserName(const QString &name) { m_userName = name; }
    void setEmail(const QString &email) { m_email = email; }
    void setCompanyID(const QString &id) { m_companyId = id; }
    void setSessionId(const QString &id) { m_sessionId = id; }
    void setAvatarPaths(const QString &fetched, const QString &kept)
    {
        m_avatarPath = fetched;
        m_avatarPath2 = kept;
    }

    void clear() { *this = VZELUserInfo(); }

private:
    bool m_logined = false;
    QString m_userId;
    QString m_userName;
    QString m_email;
    QString m_companyId;
    QString m_sessionId;
    QString m_avatarPath;
    QString m_avatarPath2;
};
