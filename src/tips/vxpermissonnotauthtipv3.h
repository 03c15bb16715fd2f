#pragma once
// The signed-in account may not open the document: change the account, or apply to the
// document's owner for permission.

#include <QString>

#include "widgets/vxpermissiontitlebasedlg.h"

class QLabel;
class QPushButton;
class UserLineLinkLabel;
class VFileUsingSetter;
class VShadowBorder;

// The signed-in account belongs to the company; for 0, its company is one of its listed ones.
bool isCurrentUserOfCompany(qint64 companyId);

class VxPermissonNotAuthTipV3 : public VxPermissionTitleBaseDlg
{
    Q_OBJECT

public:
    VxPermissonNotAuthTipV3(QWidget *parent, const QString &docGuid, const QString &userId, const QString &creatorId,
                            const qint64 &docCompanyId, VFileUsingSetter *setter);
    ~VxPermissonNotAuthTipV3() override;

    QString docGuid() const { return m_docGuid; }
    QString userId() const { return m_userId; }
    QString creatorId() const { return m_creatorId; }
    qint64 docCompanyId() const { return m_docCompanyId; }
    QString accountText() const { return m_accountText; }

    // The task id of this tip's applications.
    static QString taskId();
    // Read, edit, copy and print as server operation-id bits.
    static constexpr unsigned requestedOperations() { return 0xD8; }

public slots:
    void onChangeAcc();
    void onSendReq(bool silent);
    void onSendReq();
    void onUserInfoChanged(int);
    void onLogincancel();
    void onDisconnected();
    void onTroubleshooting();
    void onCloseBtnClicked();
    void onFinishApplyPermissionRequest(int code, const QString &task);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Grows the tip to fit its texts before it shows.
    void showEvent(QShowEvent *event) override;

private:
    void decideApply();
    bool startApplication();

    VFileUsingSetter *m_fileUsing;
    QString m_docGuid;
    QString m_userId;
    QString m_accountText;
    QString m_accountWhole;
    VShadowBorder *m_shadowBorder = nullptr;
    QPushButton *m_applyButton = nullptr;
    QPushButton *m_changeAccountButton = nullptr;
    QLabel *m_applyTextLabel = nullptr;
    QString m_creatorId;
    UserLineLinkLabel *m_helpLink = nullptr;
    int m_failureCount = 0;
    qint64 m_docCompanyId;
    QString m_creatorPlaceholders;
};
