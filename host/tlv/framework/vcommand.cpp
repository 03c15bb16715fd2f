#include "vcommand.h"

#include <QMetaProperty>

#include "vcommandbutton.h"


VCommand::VCommand(QObject *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
}

VCommand::~VCommand() = default;

QWidget *VCommand::hostWindow() const
{
    return qobject_cast<QWidget *>(m_host.data());
}

QString VCommand::id() const
{
    return property("id").toString();
}

void VCommand::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit changed();
}

void VCommand::setDetail(const QString &detail)
{
    if (m_detail == detail)
        return;
    m_detail = detail;
    emit changed();
}

void VCommand::setIcon(const QIcon &icon)
{
    m_icon = icon;
    emit changed();
}

void VCommand::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit changed();
}

void VCommand::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit changed();
}

VCommand *VCommand::clone(QObject *, QObject *)
{
    return nullptr;
}

void VCommand::copyProperties(VCommand *to) const
{
    if (!to || to == this)
        return;
    to->m_text = m_text;
    to->m_detail = m_detail;
    to->m_icon = m_icon;
    to->m_enabled = m_enabled;
    to->m_visible = m_visible;

    // Qt properties that both classes have, except QObject's own.
    const QMetaObject *mo = metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (!p.isReadable() || !p.isWritable())
            continue;
        if (to->metaObject()->indexOfProperty(p.name()) >= 0)
            to->setProperty(p.name(), p.read(this));
    }
    for (const QByteArray &name : dynamicPropertyNames()) {
        if (!name.startsWith("_q_"))
            to->setProperty(name.constData(), property(name.constData()));
    }
    emit to->changed();
}

QWidget *VCommand::createPocketWidget(QWidget *parent)
{
    auto *button = new VCommandButton(this, parent);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(32, 32));
    return button;
}

void VCommand::update()
{
}

void VCommand::trigger()
{
    emit triggered();
}

void VCommand::on_command_changed()
{
    emit changed();
}

void VCommand::notify()
{
    emit changed();
}
