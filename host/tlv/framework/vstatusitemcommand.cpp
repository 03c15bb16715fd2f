#include "vstatusitemcommand.h"

#include "vcommandbutton.h"

namespace {

// A flat status-bar button that also takes the item's text colour.
class VStatusItemButton : public VCommandButton
{
public:
    VStatusItemButton(VStatusItemCommand *command, QWidget *parent)
        : VCommandButton(command, parent)
    {
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        setIconSize(QSize(16, 16));
        sync();
    }

protected:
    void sync() override
    {
        VCommandButton::sync();
        auto *item = qobject_cast<VStatusItemCommand *>(command());
        const QString color = item ? item->textColor() : QString();
        setStyleSheet(color.isEmpty() ? QString()
                                      : QStringLiteral("QToolButton { color: %1; }").arg(color));
    }
};

} // namespace

VStatusItemCommand::VStatusItemCommand(QObject *host, QObject *parent)
    : VCommand(host, parent)
{
}

void VStatusItemCommand::setTextColor(const QString &color)
{
    if (m_textColor == color)
        return;
    m_textColor = color;
    emit changed();
}

void VStatusItemCommand::copyProperties(VCommand *to) const
{
    if (auto *item = qobject_cast<VStatusItemCommand *>(to))
        item->m_textColor = m_textColor;
    VCommand::copyProperties(to);
}

QWidget *VStatusItemCommand::createPocketWidget(QWidget *parent)
{
    return new VStatusItemButton(this, parent);
}
