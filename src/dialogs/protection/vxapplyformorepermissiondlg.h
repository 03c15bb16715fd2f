#pragma once
// Asks the owner of the active protected document for more rights: the held rights are
// checked and locked, the request goes to the rights server, the answer shows in a toast.

#include "widgets/vxpermissiontitlebasedlg.h"

class ApplyPermissionResultWidget;
class QCheckBox;
class Ui_ApplyForMorePermissionDlg;
class VShadowBorder;

class VxApplyForMorePermissionDlg : public VxPermissionTitleBaseDlg
{
    Q_OBJECT

public:
    // entrySource: 0 the permission dialog, 1 the document-protection bubble. The flag is
    // not used.
    VxApplyForMorePermissionDlg(int entrySource, QWidget *parent, bool flag = false);
    ~VxApplyForMorePermissionDlg() override;

    // Checks and locks the boxes of the rights the user already holds (rights-mask bits).
    void setHeldRights(unsigned int rights);

    // Bits 1 << server operation id of every checked box.
    unsigned int requestedOperations() const;
    // The task name of the requests; each dialog's request carries it with a mark of its own.
    static QString taskId();
    // The task of the request this dialog waits for; empty when none is pending.
    QString pendingTask() const { return m_pendingTask; }
    // How long an answer stays on screen.
    static constexpr int resultDisplayMs() { return 1500; }

public slots:
    void onApplyBtnClicked();
    void onCloseButtonClicked();
    void onCheckboxStatusChanged(int);
    void onFinishedApplyMorePermission(int result, const QString &task);
    void onFinishedShowTip();

private:
    QCheckBox *checkBox(int index) const;
    unsigned int checkedIndexMask() const;
    void applyScaling();
    void applyStyles();
    void fillOwnerLine();

    Ui_ApplyForMorePermissionDlg *ui;
    VShadowBorder *m_shadowBorder = nullptr;
    int m_entrySource;
    int m_failCount = 0;
    unsigned int m_heldIndexMask = 0;
    bool m_requestDone = false;
    QString m_pendingTask;
    bool m_updatingHeldRights = false;
    ApplyPermissionResultWidget *m_resultToast = nullptr;
};
