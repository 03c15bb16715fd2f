#pragma once
// The list of accounts to grant rights as: one button per company (and the personal
// account), the current one marked.

#include <QMap>
#include <QWidget>

class VCompanysPopupMenu : public QWidget
{
    Q_OBJECT

public:
    VCompanysPopupMenu(QWidget *parent, const QMap<qint64, QString> &companies, qint64 currentId);

    // The current id until a button is clicked.
    qint64 selectedCompanyId() const { return m_selectedCompanyId; }

public slots:
    void onSelected();

private:
    qint64 m_selectedCompanyId;
};
