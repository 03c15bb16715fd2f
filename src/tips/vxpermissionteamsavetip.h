#pragma once
// Saving a protected file into a team folder: grant the team view or edit rights, or nothing.

#include <QString>
#include <QStringList>

#include <json/value.h>

#include "tips/vxcorvanetipdlg.h"

class VxPermissionTeamSaveTip : public VxCorvaneTipDlg
{
    Q_OBJECT

public:
    VxPermissionTeamSaveTip(QWidget *parent, const QString &fileName, const QString &teamName, qint64 groupId,
                            qint64 contactId, int maxMembers);
    ~VxPermissionTeamSaveTip() override;

    // How long a member-list request may take.
    static constexpr int requestTimeoutMs() { return 10000; }

    QString teamName() const { return m_teamKey; }
    QString groupId() const { return m_groupId; }
    QString contactId() const { return m_contactId; }
    int maxMembers() const { return m_memberLimit; }
    int memberCount() const { return m_memberCount; }
    bool isLimitExceeded() const { return m_limitExceeded; }

signals:
    void docRightsRequest(const QString &docGuid);
    void docRightsLoaded(const QString &docGuid);
    void teamInfoRequest(const QString &teamKey, const QString &groupId);
    void loadResult(bool success, bool readOnly, int memberCount);

public slots:
    void onOKButtonClicked() override;
    void onCancelButtonClicked() override;
    void onCloseButtonClicked() override;
    void onUserInfoChanged(int);
    void onLogincancel();
    void onDisconnected();
    void onTeamInfoReady(const QString &teamKey, const QString &groupId, const QStringList &members);
    void onUserRightsInfoReady(const QString &docGuid, const Json::Value &rights);
    void onRequestTeamInfo();
    void onTeamInfoRequestTimeout();

private:
    void setStateText(const QString &text);
    void enterInitialState();
    void enterAuthorizingState();
    // The retry state; granted: the team's principal was refused, else no member list came.
    void enterFailureState(bool granted = false);
    void enterExceededState();
    void enterSuccessState();

    QString m_teamKey;
    QString m_groupId;
    QString m_contactId;
    int m_memberLimit;
    int m_memberCount = 0;
    bool m_answered = false;
    bool m_readOnly = false;
    bool m_limitExceeded = false;
};
