#pragma once
// The second-generation permission dialog: account, password, authentication and hardware pages.

#include <QDialog>
#include <QString>

class QLabel;

// Pages of the second-generation dialog.
enum class TabPageIndex { Account = 0, Password = 1, DocumentAuthenticate = 2, Hardware = 3 };

class VxCorvaneDlgV2 : public QDialog
{
    Q_OBJECT

public:
    VxCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl);
    ~VxCorvaneDlgV2() override;

    TabPageIndex page() const { return m_page; }
    QString enterpriseWebPageUrl() const { return m_enterpriseWebPageUrl; }
    // The link stays hidden while the module's security-center entry value is 0 or more.
    void setSecureLinkVisible(bool visible);
    bool isSecureLinkVisible() const;
    // When set, the dialog hides itself on showing, opens the advanced dialog for a
    // signed-in user and rejects.
    void setRedirectToAdvanced(bool redirect);
    bool isRedirectToAdvanced() const { return m_redirectToAdvanced; }

signals:
    void switchToUserSecureCenter();
    void fileExport();

private:
    TabPageIndex m_page;
    QString m_enterpriseWebPageUrl;
    bool m_redirectToAdvanced = false;
    QLabel *m_secureLink = nullptr;
};
