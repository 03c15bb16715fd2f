#pragma once
// Waits, at most four seconds and without taking user input, for the cloud-account
// service to name the team (group) a file belongs to.

#include <QEventLoop>
#include <QString>

#include "vcloudaccountservice.h"

class VGroupIDGetEventLoop : public QEventLoop
{
    Q_OBJECT

public:
    static constexpr int kTimeoutMs = 4000;
    // Field of the file-state record that holds the group id.
    static constexpr int kGroupIdField = 15;

    explicit VGroupIDGetEventLoop(QObject *parent = nullptr);

    // Runs the wait; afterwards groupId() holds the answer (empty when none came).
    void getGroupId(const QString &filePath);
    QString groupId() const { return m_groupId; }

    // Field 15 of a "|"-separated record; empty for fewer than 16 fields.
    static QString groupIdFromFileState(const QString &record);

public slots:
    void onGetFileStateFinished(bool ok, const QString &requestId, const VRpcResponse &response);
    void triggerGet(const QString &filePath);
    void onTimeoutTriggerGet();

private:
    QString m_groupId;
    QString m_requestId;
};
