#pragma once
// The first-generation permission dialog (products of the older line).

#include <QDialog>
#include <QString>

class QLabel;

class VxCorvaneDlg : public QDialog
{
    Q_OBJECT

public:
    // page: 1 account, 2 password, 3 hardware (USB key).
    VxCorvaneDlg(QWidget *parent, int page, const QString &enterpriseWebPageUrl);
    ~VxCorvaneDlg() override;

    int page() const { return m_page; }
    QString enterpriseWebPageUrl() const { return m_enterpriseWebPageUrl; }
    // Shows or hides the link to the user security center and its icon.
    void setSecureLinkVisible(bool visible);
    bool isSecureLinkVisible() const { return m_secureLinkVisible; }

signals:
    void switchToUserSecureCenter();
    void fileExport();

private:
    int m_page;
    QString m_enterpriseWebPageUrl;
    bool m_secureLinkVisible = true;
    QLabel *m_secureLink = nullptr;
};
