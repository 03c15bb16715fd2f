#pragma once
// The security center's two lookups that would block the GUI: the signed-in account's own
// rights on a document and the display name of its creator. Both run on a pool thread, touch
// no widget and report through a queued signal; the pool deletes them after run().

#include <QObject>
#include <QRunnable>
#include <QString>

#include "core/rightsmask.h"

class GetRightsRun : public QObject, public QRunnable
{
    Q_OBJECT

public:
    GetRightsRun(QObject *receiver, qint64 docId, const QString &docGuid, const char *receiverSlot);
    void run() override;

    // The names of the counted rights of mask joined with "、". The offline right of a
    // personal document (company 0) counts exactly when the user is its creator.
    static QString rightsText(RightsMask mask, qint64 companyId, bool userIsCreator);

signals:
    void finished(const QString &rightsText, bool hasBasicRights, bool inCompany);

private:
    qint64 m_docId;
    QString m_docGuid;
};

class GetCreatorNameRun : public QObject, public QRunnable
{
    Q_OBJECT

public:
    GetCreatorNameRun(QObject *receiver, const QString &docGuid, qint64 creatorId, const QString &presetName,
                      const char *receiverSlot);
    void run() override;

signals:
    void finished(const QString &loginType, const QString &name, const QString &userId);

private:
    qint64 m_creatorId;
    QString m_name;
    QString m_docGuid;
};
