#include "dialogs/protection/vxauthenticattipdlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "vzelstyle.h"

VxAuthenticatTipDlg::VxAuthenticatTipDlg(QWidget *parent)
    : VxPermissionTitleBaseDlg(parent)
{
    setObjectName(QStringLiteral("VxAuthenticatTipDlg"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Dialog);
    setModal(true);
    setTitleHeight(int(VZELStyle::dpiScaled(40)));

    auto *layout = new QVBoxLayout(this);
    auto *titleRow = new QHBoxLayout;
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("labelTitle"));
    m_close = new QPushButton(QStringLiteral("\u00d7"), this);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_close->setFlat(true);
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(m_close);
    layout->addLayout(titleRow);

    m_content = new QLabel(this);
    m_content->setObjectName(QStringLiteral("labelContent"));
    m_content->setWordWrap(true);
    layout->addWidget(m_content, 1);

    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    m_checkBox->hide();
    layout->addWidget(m_checkBox);

    auto *buttons = new QHBoxLayout;
    m_link = new QLabel(this);
    m_link->setObjectName(QStringLiteral("labelLink"));
    m_link->hide();
    buttons->addWidget(m_link);
    buttons->addStretch();
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

VxAuthenticatTipDlg::~VxAuthenticatTipDlg() = default;

void VxAuthenticatTipDlg::setTitleText(const QString &text)
{
    m_title->setText(text);
}

void VxAuthenticatTipDlg::setContentText(const QString &text)
{
    m_content->setText(text);
}

void VxAuthenticatTipDlg::setOkButtonText(const QString &text)
{
    m_ok->setText(text);
}

void VxAuthenticatTipDlg::setContentFontSize(int px)
{
    m_content->setStyleSheet(QStringLiteral("margin:%1px; font-size:%2px; color:#666666;")
                                 .arg(int(VZELStyle::dpiScaled(10)))
                                 .arg(int(VZELStyle::dpiScaled(px))));
}
