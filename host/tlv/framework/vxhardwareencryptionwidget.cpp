#include "vxhardwareencryptionwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "vxhardwareencryptioninfowidget.h"
#include "vxhardwareencryptionservice.h"
#include "vxlinklabel.h"

VxHardwareEncryptionWidget::VxHardwareEncryptionWidget(QWidget *parent)
    : VxHardwareEncryptionWidget(parent, true)
{
}

VxHardwareEncryptionWidget::VxHardwareEncryptionWidget(QWidget *parent, bool buildUi)
    : QWidget(parent)
    , m_autoDetectionTimer(new QTimer(this))
{
    m_autoDetectionTimer->setObjectName(QStringLiteral("autoDetectionTimer"));
    if (!buildUi)
        return;
    m_descriptionLabel = new QLabel(tr("Encrypt the document with a USB key. Insert the key and click Detect."), this);
    m_descriptionLabel->setObjectName(QStringLiteral("labelDescription"));
    m_descriptionLabel->setWordWrap(true);
    m_infoWidget = new VxHardwareEncryptionInfoWidget(this);
    m_requestButton = new QPushButton(tr("Apply for a USB key"), this);
    m_requestButton->setObjectName(QStringLiteral("btnRequest"));
    m_requestButton->hide();
    m_detectLink = new VxLinkLabel(this);
    m_detectLink->setObjectName(QStringLiteral("linkDetect"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_descriptionLabel);
    layout->addWidget(m_infoWidget);
    auto *row = new QHBoxLayout;
    row->addWidget(m_detectLink);
    row->addStretch();
    row->addWidget(m_requestButton);
    layout->addLayout(row);
    connect(m_requestButton, SIGNAL(clicked()), this, SLOT(on_requestButtonClick()));
    connect(m_infoWidget, SIGNAL(selectionChanged(bool)), this, SLOT(onSelectionChanged(bool)));
    connect(m_detectLink, SIGNAL(linkActivated(QString)), this, SLOT(on_detectButtonClick()));
    connect(this, SIGNAL(statusChanged()), this, SLOT(onStatusChanged()));
    connect(m_autoDetectionTimer, SIGNAL(timeout()), this, SLOT(onAutoDetectionStart()));
    connect(VxHardwareEncryptionService::instance(), SIGNAL(PostponeSucceed()), this, SLOT(onPostponeSucceed()));
    refresh(false, false);
}

VxHardwareEncryptionWidget::~VxHardwareEncryptionWidget() = default;

void VxHardwareEncryptionWidget::init()
{
    m_autoDetectionTimer->start(autoDetectionIntervalMs());
}

void VxHardwareEncryptionWidget::delayRefresh()
{
    QTimer::singleShot(0, this, [this] { refresh(true, true); });
}

QStringList VxHardwareEncryptionWidget::pluggedSerials() const
{
    QStringList serials;
    const QList<VUsbKeyInfo> keys = VxHardwareEncryptionService::instance()->detectKeys();
    for (const VUsbKeyInfo &key : keys)
        serials.append(key.serial);
    return serials;
}

void VxHardwareEncryptionWidget::refresh(bool notify, bool keepSelection)
{
    const QList<VUsbKeyInfo> keys = VxHardwareEncryptionService::instance()->detectKeys();
    m_detected.clear();
    for (const VUsbKeyInfo &key : keys)
        m_detected.append(key.serial);
    if (m_infoWidget) {
        const bool wasSelected = m_infoWidget->isSelected();
        const QString previous = m_infoWidget->keySerial();
        // The page shows the first key plugged in.
        if (keys.isEmpty())
            m_infoWidget->clearKey();
        else
            m_infoWidget->setKey(keys.first());
        if (keepSelection && wasSelected && !keys.isEmpty() && keys.first().serial == previous)
            m_infoWidget->setSelected(true);
    }
    showState();
    if (notify)
        emit statusChanged();
}

bool VxHardwareEncryptionWidget::hasUsbKey() const
{
    return !m_detected.isEmpty();
}

bool VxHardwareEncryptionWidget::hasSelection() const
{
    return hasUsbKey() && m_infoWidget && m_infoWidget->isSelected();
}

bool VxHardwareEncryptionWidget::validateSelection() const
{
    return hasSelection() && VxHardwareEncryptionService::instance()->isValidKey(m_infoWidget->keySerial());
}

void VxHardwareEncryptionWidget::setSecurityFlag(bool secured)
{
    if (m_secured == secured)
        return;
    m_secured = secured;
    emit statusChanged();
}

void VxHardwareEncryptionWidget::setDescriptionVisible(bool visible)
{
    if (m_descriptionLabel)
        m_descriptionLabel->setVisible(visible);
}

void VxHardwareEncryptionWidget::setDetectBtnVisible(bool visible)
{
    if (m_detectLink)
        m_detectLink->setVisible(visible);
}

void VxHardwareEncryptionWidget::on_requestButtonClick()
{
    VxHardwareEncryptionService::instance()->requestKey();
}

void VxHardwareEncryptionWidget::onSelectionChanged(bool)
{
    emit selectionChanged();
}

void VxHardwareEncryptionWidget::on_detectButtonClick()
{
    refresh(true, false);
}

void VxHardwareEncryptionWidget::onStatusChanged()
{
    showState();
}

void VxHardwareEncryptionWidget::onAutoDetectionStart()
{
    // Only a change of the plugged-in keys refreshes the page.
    if (pluggedSerials() != m_detected)
        refresh(true, true);
}

void VxHardwareEncryptionWidget::onPostponeSucceed()
{
    refresh(true, true);
}

void VxHardwareEncryptionWidget::showState()
{
    if (m_detectLink) {
        const QString text = hasUsbKey() ? tr("Detect again") : tr("Detect");
        m_detectLink->setNormalText(
            QStringLiteral("<a href=\"detect\" style=\"color:#4586d8;text-decoration:none\">%1</a>").arg(text));
        m_detectLink->setLinkText(
            QStringLiteral("<a href=\"detect\" style=\"color:#4586d8;text-decoration:underline\">%1</a>").arg(text));
    }
}
