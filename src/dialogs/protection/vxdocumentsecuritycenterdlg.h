#pragma once
// The document security center: the active document's security rank with one piece of
// advice, its card, and the sections that switch each kind of protection on or change it.

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include "vcloudaccountservice.h"

class VShadowBorder;
class VxDocumentSecurityCenterDlgElementBase;

class VxDocumentSecurityCenterDlg : public QDialog
{
    Q_OBJECT

public:
    // What checkLogin answers.
    static constexpr int kGoOn = 0x00020001;
    static constexpr int kParked = int(0x80004004);
    static constexpr int kNoAccountService = int(0x80004005);

    explicit VxDocumentSecurityCenterDlg(QWidget *parent = nullptr);
    ~VxDocumentSecurityCenterDlg() override;

    // Asks the host for the account's cloud backup mode; the answer redraws the rank.
    void requestRoamingMode();
    // Recomputes and shows the rank; a given roaming mode is taken first.
    void updateSecurityRank(const bool *roaming);
    // Whether section may run slotName now (kGoOn). Signed out: the sign-in prompt opens and
    // the slot is invoked on section after a successful sign-in (kParked).
    int checkLogin(VxDocumentSecurityCenterDlgElementBase *section, const QString &slotName, bool needLogin);

    bool roamingAuto() const { return m_roamingAuto; }
    // The card and the sections, in construction order.
    QList<VxDocumentSecurityCenterDlgElementBase *> sections() const { return m_sections; }
    void addSection(VxDocumentSecurityCenterDlgElementBase *section);
    void removeSection(VxDocumentSecurityCenterDlgElementBase *section);

public slots:
    void reject() override;
    void onUserLoginFinished(bool logined);
    void onGetRoamingMode(bool ok, const QString &requestId, const VRpcResponse &response);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VShadowBorder *m_shadow = nullptr;
    QPointer<VxDocumentSecurityCenterDlgElementBase> m_pendingSection;
    QString m_pendingSlot;
    bool m_roamingAuto = false;
    QList<VxDocumentSecurityCenterDlgElementBase *> m_sections;
    bool m_shownReported = false;
};

// The host's cloud-account service (the application's user-information object); null without.
VCloudAccountService *securityCenterAccountService();
