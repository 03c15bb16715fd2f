#pragma once
// The active protected document refused an action for want of a right; offers to apply to
// the owner for that right and reports the outcome in a second tip.

#include <QString>

#include "tips/vxpermissionnewwebtipdlg.h"

class VxNoPermissionTipDlg : public VxPermissionNewWebTipDlg
{
    Q_OBJECT

public:
    VxNoPermissionTipDlg(QWidget *parent, int errorCode, const QString &userId);

    int errorCode() const { return m_errorCode; }
    QString userId() const { return m_userId; }
    // Type sent with the application telemetry; 0 for an unknown code.
    int telemetryType() const { return m_telemetryType; }
    QString accountText() const { return m_accountText; }
    QString rightWord() const { return m_rightWord; }
    // Bits 1 << server operation id: the rights held on the active document plus the one
    // the error code names.
    unsigned requestedOperationMask() const;

    // The task id of this tip's applications.
    static QString taskId();

public slots:
    void onOKButtonClicked() override;
    void onFinishedApplyPermission(int result, const QString &task);

private:
    void fillNoRightTexts();
    void sendApplyRequest();

    int m_failureCount = 0;
    int m_errorCode;
    int m_telemetryType = 0;
    QString m_accountText;
    QString m_accountWhole;
    QString m_rightWord;
    QString m_actionWord;
    QString m_firstMessage;
    QString m_userId;
};
