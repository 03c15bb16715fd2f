#include "dialogs/protection/vxdocumentsecuritycenterdlgsettings.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "dialogs/protection/vxdocumentsecuritycenterdlgaccountencryptsetting.h"
#include "dialogs/protection/vxdocumentsecuritycentersections.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "vzelstyle.h"

QHBoxLayout *createSeparatorRow(QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(int(VZELStyle::dpiScaled(24)), 0, 0, 0);
    auto *line = new QFrame(parent);
    line->setObjectName(QStringLiteral("line"));
    line->setFixedSize(VZELStyle::dpiScaledSize(QSize(375, 2)));
    line->setStyleSheet(QStringLiteral("color:#eeeeee;"));
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    line->setMidLineWidth(1);
    line->setFrameShape(QFrame::HLine);
    row->addWidget(line);
    row->addStretch();
    return row;
}

VxDocumentSecurityCenterDlgSettings::VxDocumentSecurityCenterDlgSettings(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VxDocumentSecurityCenterDlgSettings"));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    setFixedWidth(int(VZELStyle::dpiScaled(424)));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    layout->addWidget(new VxDocumentSecurityCenterDlgBackupSetting(this, true));
    layout->addLayout(createSeparatorRow(this));
    VxDocumentSecurityCenterDlgAuthenticateSetting *authenticate = nullptr;
    if (isSupportDocAuthenticate()) {
        authenticate = new VxDocumentSecurityCenterDlgAuthenticateSetting(this);
        layout->addWidget(authenticate);
        layout->addLayout(createSeparatorRow(this));
    }
    layout->addWidget(new VxDocumentSecurityCenterDlgPasswordEncryptSetting(this));
    layout->addLayout(createSeparatorRow(this));
    auto *account = new VxDocumentSecurityCenterDlgAccountEncryptSetting(this);
    layout->addWidget(account);
    if (authenticate)
        connect(authenticate, &VxDocumentSecurityCenterDlgElementBase::doneSwitch, account,
                &VxDocumentSecurityCenterDlgAccountEncryptSetting::updateContent, Qt::QueuedConnection);
}

VxDocumentSecurityCenterDlgSettings::~VxDocumentSecurityCenterDlgSettings() = default;

void VxDocumentSecurityCenterDlgSettings::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#f9f9f9")));
}
