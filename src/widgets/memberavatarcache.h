#pragma once
// Row avatars of the member models: the head-icon cache's PNG files, read once per user id
// and kept for the most recently shown rows, so painting never touches the disk.

#include <QCache>
#include <QIcon>
#include <QString>

class MemberAvatarCache
{
public:
    // pattern: a file path with %1 for the user id.
    explicit MemberAvatarCache(const QString &pattern, int capacity = 512);

    QString pattern() const { return m_pattern; }
    // The icon of the user's file; a null icon when there is no such file (remembered too).
    QIcon icon(const QString &userId) const;
    // Forgets every icon, so files written since are read again.
    void clear() { m_icons.clear(); }
    // Forgets one user's icon (a file saved for it since it was read).
    void forget(const QString &userId) { m_icons.remove(userId); }

    // The head-icon cache folder, a separator and "%1.png".
    static QString headIconPattern();

private:
    QString m_pattern;
    mutable QCache<QString, QIcon> m_icons;
};
