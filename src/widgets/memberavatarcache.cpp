/*
 * Looks up an icon by user id, reads the PNG on the first request and stores the outcome,
 * including a missing or undecodable file, until it is evicted or forgotten.
 */
#include "widgets/memberavatarcache.h"

#include <QDir>
#include <QFileInfo>

#include "service/vxcorvaneheadiconmgr.h"

MemberAvatarCache::MemberAvatarCache(const QString &pattern, int capacity)
    : m_pattern(pattern)
{
    // Entries are inserted at the default cost of 1, so the capacity counts icons.
    m_icons.setMaxCost(capacity);
}

QIcon MemberAvatarCache::icon(const QString &userId) const
{
    if (const QIcon *cached = m_icons.object(userId))
        return *cached;
    const QString path = m_pattern.arg(userId);
    auto *icon = new QIcon;
    if (QFileInfo(path).isFile()) {
        // Decoded now, so later paints only scale what is in memory.
        const QPixmap pixmap(path);
        if (!pixmap.isNull())
            icon->addPixmap(pixmap);
    }
    // Copied before the insert, because the cache takes ownership and may delete the object at
    // once.
    const QIcon result = *icon;
    m_icons.insert(userId, icon);
    return result;
}

QString MemberAvatarCache::headIconPattern()
{
    return headIconCacheDir() + QDir::separator() + QStringLiteral("%1.png");
}
