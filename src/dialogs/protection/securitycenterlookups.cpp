#include "dialogs/protection/securitycenterlookups.h"

#include <QCoreApplication>
#include <QStringList>

#include <json/value.h>

#include "core/accounthelpers.h"
#include "core/documentfunctions.h"
#include "core/rightsrecords.h"
#include "core/vxdocumentsecurity.h"
#include "service/accountlookups.h"
#include "service/accountrequests.h"
#include "tips/vxpermissonnotauthtipv3.h"
#include "vxdocsecurityclientservices.h"

namespace {

struct RightName
{
    RightsMask bit;
    const char *text;
};

// In the order of the text; a constant table, so no run ever sees it half built.
const RightName kRightNames[] = {
    {0x01, QT_TRANSLATE_NOOP("GetRightsRun", "read")},
    {0x02, QT_TRANSLATE_NOOP("GetRightsRun", "edit")},
    {0x04, QT_TRANSLATE_NOOP("GetRightsRun", "copy")},
    {0x08, QT_TRANSLATE_NOOP("GetRightsRun", "print")},
    {0x10, QT_TRANSLATE_NOOP("GetRightsRun", "saveas")},
    {0x40, QT_TRANSLATE_NOOP("GetRightsRun", "authorize")},
    {0x80, QT_TRANSLATE_NOOP("GetRightsRun", "offline")},
};

constexpr RightsMask kOffline = 0x80;
constexpr RightsMask kBasicRights = 0x01 | 0x02 | 0x04 | 0x08;

bool isCurrentUser(qint64 userId)
{
    bool ok = false;
    const qint64 current = currentUserId().toLongLong(&ok);
    return ok && userId >= 0 && current == userId;
}

} // namespace

GetRightsRun::GetRightsRun(QObject *receiver, qint64 docId, const QString &docGuid, const char *receiverSlot)
    : m_docId(docId)
    , m_docGuid(docGuid)
{
    setAutoDelete(true);
    if (receiver && receiverSlot)
        connect(this, SIGNAL(finished(QString, bool, bool)), receiver, receiverSlot);
}

QString GetRightsRun::rightsText(RightsMask mask, qint64 companyId, bool userIsCreator)
{
    QStringList names;
    for (const RightName &right : kRightNames) {
        const bool counted = (right.bit == kOffline && companyId == 0) ? userIsCreator : (mask & right.bit) != 0;
        if (counted)
            names.append(QCoreApplication::translate("GetRightsRun", right.text));
    }
    return names.join(QStringLiteral("、"));
}

void GetRightsRun::run()
{
    qint64 creatorId = -1;
    qint64 companyId = -1;
    QString creatorName;
    docSecurityClientServ().getDocInfo(m_docGuid, &m_docId, &creatorId, &companyId, &creatorName);
    Json::Value answer;
    RightsMask mask = 0;
    // Asked by the server's number of the document; an answer about another document does
    // not count. The module's own table reads it.
    if (docSecurityClientServ().getMyRight(m_docId, answer) && answersForDocument(answer, m_docGuid))
        mask = serverToClientRights(answer["operationids"], false);
    emit finished(rightsText(mask, companyId, isCurrentUser(creatorId)), (mask & kBasicRights) == kBasicRights,
                  isCurrentUserOfCompany(companyId));
}

GetCreatorNameRun::GetCreatorNameRun(QObject *receiver, const QString &docGuid, qint64 creatorId,
                                     const QString &presetName, const char *receiverSlot)
    : m_creatorId(creatorId)
    , m_name(presetName)
    , m_docGuid(docGuid)
{
    setAutoDelete(true);
    if (receiver && receiverSlot)
        connect(this, SIGNAL(finished(QString, QString, QString)), receiver, receiverSlot);
}

void GetCreatorNameRun::run()
{
    // An unknown creator (the document information failed) has no id to look up or show.
    if (m_creatorId < 0) {
        emit finished(QString(), m_name, QString());
        return;
    }
    const QString userId = QString::number(m_creatorId);
    QString loginType = loginTypeKey(userId, nullptr);
    QString name = m_name;
    if (!requestOAuthNickname(userId, loginType, &name)) {
        loginType.clear();
        name = m_name;
    }
    if (name.isEmpty())
        name = documentCreatorName(m_docGuid);
    emit finished(loginType, name, userId);
}
