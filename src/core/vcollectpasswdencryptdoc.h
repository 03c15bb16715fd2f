#pragma once
// Reports, sampled, that a password-protected document was opened from a local drive:
// a digest of the device identifier and the path, with the password kind.

#include <QRunnable>
#include <QString>

class VCollectPasswdEncryptDoc : public QRunnable
{
public:
    // kind: the password kind 1 to 3.
    VCollectPasswdEncryptDoc(const QString &path, int kind);

    void run() override;

    QString path() const { return m_path; }
    int kind() const { return m_kind; }

    // Paths on network shares and empty paths are not reported.
    static bool isCollectable(const QString &path);
    // Lower-case hex MD5 of the UTF-8 of deviceId + "||" + path.
    static QString digest(const QString &deviceId, const QString &path);

private:
    QString m_path;
    int m_kind;
};
