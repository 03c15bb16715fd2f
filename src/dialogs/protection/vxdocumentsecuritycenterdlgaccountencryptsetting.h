#pragma once
// The security center's account-encryption section. Unprotected: an offer to protect.
// Protected and created by the signed-in account: who holds rights, with a link to change
// them. Protected by somebody else: its creator, the account's own rights and a link to ask
// for more.

#include <QMap>
#include <QString>

#include <json/value.h>

#include "dialogs/protection/vxdocumentsecuritycenterdlgelementbase.h"

class QLabel;
class SecurityCenterDescLabel;
class QLayoutItem;
class QSpacerItem;
class QVBoxLayout;

class VxDocumentSecurityCenterDlgAccountEncryptSetting : public VxDocumentSecurityCenterDlgElementBase
{
    Q_OBJECT

public:
    explicit VxDocumentSecurityCenterDlgAccountEncryptSetting(QWidget *parent);
    ~VxDocumentSecurityCenterDlgAccountEncryptSetting() override;

    // "has permissions objects" and the principals' titles of rights ("docrights"), broken
    // into lines of label's width when a label is given; empty without a rights list.
    static QString grantedPrincipalsText(const Json::Value &rights, QLabel *label);

public slots:
    void onSwitch();
    void doSwitch();
    void updateContent();
    void onRightsArrived(const QString &docGuid, const Json::Value &rights);
    void onRightsStringBack(const QString &rightsText, bool hasBasicRights, bool inCompany);
    void onCreatorNameBack(const QString &loginType, const QString &name, const QString &userId);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SecurityCenterDescLabel *m_descLabel = nullptr;
    QLabel *m_linkLabel = nullptr;
    QSpacerItem *m_spacer = nullptr;
    QLayoutItem *m_grantedRow = nullptr;
    QLayoutItem *m_detailsBlock = nullptr;
    QMap<QString, QLabel *> m_grantedLabels;
    QMap<QString, QLabel *> m_detailLabels;
    QVBoxLayout *m_layout = nullptr;
    // The document the shown answers must be about.
    QString m_docGuid;
    // The document whose owner was asked for rights from here: its link stays "already apply".
    QString m_appliedDocGuid;

    void showApplied();
};
