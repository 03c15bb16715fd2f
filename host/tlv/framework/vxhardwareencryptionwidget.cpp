#include "vxhardwareencryptionwidget.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

VxHardwareEncryptionWidget::VxHardwareEncryptionWidget(QWidget *parent)
    : VxHardwareEncryptionWidget(parent, true)
{
}

VxHardwareEncryptionWidget::VxHardwareEncryptionWidget(QWidget *parent, bool buildUi)
    : QWidget(parent)
{
    if (!buildUi)
        return;
    m_description = new QLabel(tr("Encrypt the document with a USB key. Insert the key and "
                                  "click Detect."), this);
    m_description->setObjectName(QStringLiteral("labelDescription"));
    m_description->setWordWrap(true);
    m_keys = new QListWidget(this);
    m_keys->setObjectName(QStringLiteral("listKeys"));
    m_detect = new QPushButton(tr("Detect"), this);
    m_detect->setObjectName(QStringLiteral("btnDetect"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_description);
    layout->addWidget(m_keys);
    layout->addWidget(m_detect);
    connect(m_detect, &QPushButton::clicked, this, [this] { refresh(true, false); });
    connect(m_keys, &QListWidget::itemSelectionChanged, this,
            &VxHardwareEncryptionWidget::selectionChanged);
    refresh(false, false);
}

VxHardwareEncryptionWidget::~VxHardwareEncryptionWidget() = default;

void VxHardwareEncryptionWidget::setSecurityFlag(bool secured)
{
    if (m_secured == secured)
        return;
    m_secured = secured;
    emit statusChanged();
}

bool VxHardwareEncryptionWidget::hasUsbKey() const
{
    return m_keyCount > 0;
}

bool VxHardwareEncryptionWidget::hasSelection() const
{
    return hasUsbKey() && m_keys && !m_keys->selectedItems().isEmpty();
}

bool VxHardwareEncryptionWidget::validateSelection() const
{
    return hasSelection();
}

void VxHardwareEncryptionWidget::refresh(bool notify, bool)
{
    // This machine has no key reader: detection finds no key.
    m_keyCount = 0;
    if (m_keys) {
        m_keys->clear();
        auto *none = new QListWidgetItem(tr("No USB key found"), m_keys);
        none->setFlags(Qt::NoItemFlags);
    }
    if (notify)
        emit statusChanged();
}

void VxHardwareEncryptionWidget::setDescriptionVisible(bool visible)
{
    if (m_description)
        m_description->setVisible(visible);
}

void VxHardwareEncryptionWidget::setDetectBtnVisible(bool visible)
{
    if (m_detect)
        m_detect->setVisible(visible);
}
