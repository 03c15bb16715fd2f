#pragma once
// The module's one model of who may use the active document: the server's rights written
// into the document, and the principals shown for it.

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

#include "widgets/avataritem.h"

namespace Json {
class Value;
}
struct IUnknown;

class CurrentDocRightDataHandler : public QObject
{
    Q_OBJECT

public:
    static CurrentDocRightDataHandler *instance();

    // The rights of the active document from the server; false when refused (no document
    // id, or a request younger than 5000 ms is pending).
    bool requestDocRights();
    // Pictures of the active document's principals; false when refused.
    bool requestAvatarDatas();
    bool currentDocRights(QVector<AvatarItem> *out);
    // Rebuilds the active document's principals from its own rights list.
    bool dealDocRights();

signals:
    void sig_finishedDealDocRights();
    void sig_finishedDealAvatarDatas();

private slots:
    void onRightsArrived(const QString &docGuid, const Json::Value &rights);

private:
    CurrentDocRightDataHandler();

    bool rightsRequestPending = false;
    bool avatarRequestPending = false;
    QElapsedTimer rightsRequestTime;
    QString pendingGuid;
    QMap<QString, QVector<AvatarItem>> principalsByDocument;
};

// Replaces the active document's rights list by a received "docrights" list.
bool writeDocRightsToActiveDocument(const Json::Value &docRights, bool bEnt);
