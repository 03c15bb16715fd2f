#pragma once
// Title bar of the advanced permission dialog: on whose behalf rights are granted (the
// signed-in person or one of the account's companies) with a switch between them, or, in
// its simple form, a white bar with a caption and a close button.

#include <QImage>
#include <QMap>

#include "widgets/companylistrefresher.h"
#include "widgets/vxcorvanetitlebase.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
struct IVDocument;

class VAdvancePermissionDlgTitle : public VxCorvaneTitleBase
{
    Q_OBJECT

public:
    explicit VAdvancePermissionDlgTitle(QWidget *parent = nullptr);
    ~VAdvancePermissionDlgTitle() override;

    QMap<qint64, QString> &companies() { return m_companies; }
    // 0 the personal account, a company id, or -1 before the first update.
    qint64 currentCompanyId() const { return m_currentCompanyId; }
    // Makes companyId current (emitting companyChange and redrawing later) unless it is already.
    void requestUpdateControl(qint64 companyId);
    void setupSimpleTitle();
    // Nothing before setupSimpleTitle().
    void setTitleText(const QString &text);

    QSize sizeHint() const override;

    // A round picture of the image file, sized for the bar.
    static QImage roundAvatarImage(const QString &imagePath);

    // How and how often the company list is fetched; it arrives in the background.
    CompanyListRefresher &companyListRefresher() { return m_refresher; }

signals:
    void closeBtnPressed();
    void companyChange(qint64 companyId);
    void initFinished();

public slots:
    void onSwitchRoles();
    void updateControl();
    void onDelayInit();

private:
    void updateForCompany(qint64 companyId);
    void updateForProtectedDocument(IVDocument *document);
    // The bar for the current choice with the list at hand; the list may follow later.
    void showForCompany(qint64 companyId);
    void showForProtectedDocument();
    void refreshCompanyList();
    void onCompaniesArrived(const QMap<qint64, QString> &companies);
    // The avatar and the name, unless the simple form or a failed check took them away.
    void showAccountLabels();
    void withdrawAccountLabels();
    void showPersonal(const QString &avatarPath, const QString &userName);
    void showCompany(qint64 companyId);
    void showCompanySwitch();
    void showUserSwitch();
    void showCompaniesSwitch();
    void setSwitchLook(const QString &iconName, const QString &toolTip);
    void makeCurrent(qint64 companyId);

    QLabel *m_avatarLabel;
    QLabel *m_nameLabel;
    QLabel *m_simpleTitleLabel;
    QHBoxLayout *m_layout;
    QPushButton *m_switchButton;
    QPushButton *m_closeButton;
    QMap<qint64, QString> m_companies;
    qint64 m_currentCompanyId;
    QMap<qint64, QString> m_fetchedCompanies;
    CompanyListRefresher m_refresher;
    bool m_hasCompanyList = false;
    // The last update was for a protected document (its owner, no switch).
    bool m_protectedView = false;
    // A failed company check hid the avatar and the name for good.
    bool m_labelsWithdrawn = false;
};
