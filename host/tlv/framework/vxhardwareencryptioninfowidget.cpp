#include "vxhardwareencryptioninfowidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

VxHardwareEncryptionInfoWidget::VxHardwareEncryptionInfoWidget(QWidget *parent)
    : VxHardwareEncryptionInfoWidget(parent, true)
{
}

VxHardwareEncryptionInfoWidget::VxHardwareEncryptionInfoWidget(QWidget *parent, bool buildUi)
    : QWidget(parent)
{
    if (!buildUi)
        return;
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("checkKey"));
    m_infoLabel = new QLabel(this);
    m_infoLabel->setObjectName(QStringLiteral("labelKeyInfo"));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_checkBox);
    layout->addWidget(m_infoLabel, 1);
    connect(m_checkBox, SIGNAL(stateChanged(int)), this, SLOT(onSelectionChanged(int)));
    connect(m_infoLabel, SIGNAL(linkActivated(QString)), this, SLOT(onOpenRenewalWindow()));
}

VxHardwareEncryptionInfoWidget::~VxHardwareEncryptionInfoWidget() = default;

void VxHardwareEncryptionInfoWidget::setKey(const VUsbKeyInfo &key)
{
    m_key = key;
    setSelected(false);
    if (m_checkBox)
        m_checkBox->setEnabled(true);
    showKeyText();
}

void VxHardwareEncryptionInfoWidget::clearKey()
{
    m_key = VUsbKeyInfo();
    setSelected(false);
    if (m_checkBox)
        m_checkBox->setEnabled(false);
    showKeyText();
}

bool VxHardwareEncryptionInfoWidget::isSelected() const
{
    return hasKey() && m_checkBox && m_checkBox->isChecked();
}

void VxHardwareEncryptionInfoWidget::setSelected(bool selected)
{
    if (m_checkBox)
        m_checkBox->setChecked(selected && hasKey());
}

void VxHardwareEncryptionInfoWidget::onSelectionChanged(int state)
{
    emit selectionChanged(state == Qt::Checked && hasKey());
}

void VxHardwareEncryptionInfoWidget::onOpenRenewalWindow()
{
    if (VxHardwareEncryptionService::instance()->postpone(m_key.serial))
        m_key.validUntil = QDate::currentDate().addYears(1);
    showKeyText();
}

void VxHardwareEncryptionInfoWidget::showKeyText()
{
    if (!m_infoLabel)
        return;
    m_infoLabel->setTextFormat(Qt::RichText);
    m_infoLabel->setWordWrap(true);
    if (!hasKey()) {
        m_infoLabel->setText(tr("No USB key found."));
        return;
    }
    const QString until = m_key.validUntil.toString(Qt::ISODate);
    const QString name = m_key.owner.isEmpty() ? m_key.serial : m_key.owner;
    if (m_key.validUntil.isValid() && m_key.validUntil >= QDate::currentDate())
        m_infoLabel->setText(tr("Key of %1, valid until %2.").arg(name.toHtmlEscaped(), until));
    else
        m_infoLabel->setText(tr("Key of %1 expired on %2. <a href=\"renew\">Renew</a>")
                                 .arg(name.toHtmlEscaped(), until));
}

void VxHardwareEncryptionInfoWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QColor(QStringLiteral("#dddddd")));
    painter.setBrush(QColor(QStringLiteral("#ffffff")));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
