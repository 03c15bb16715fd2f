#pragma once
// The commands of one main window, looked up by their host id.

#include <QList>
#include <QObject>
#include <QString>

class VCommand;

class VCommands : public QObject
{
    Q_OBJECT

public:
    explicit VCommands(QObject *parent = nullptr);

    // Takes ownership; the command's "id" property must be set.
    void addCommand(VCommand *command);
    // The command with that id; null when none.
    VCommand *command(const QString &id) const;
    // As command(), and else the first command of that class name.
    VCommand *findCommand(const QString &idOrClassName) const;
    QList<VCommand *> commands() const;
    QStringList ids() const;

    // Runs the command's trigger(); false when there is none or it is disabled.
    bool trigger(const QString &id);
    // Runs update() of every command.
    void updateAll();

    // Runs target's trigger() while it carries the dynamic properties of `from` (except
    // "id"); the target's own values return afterwards.
    static void triggerWithPropertiesOf(VCommand *target, const QObject *from);

private:
    QList<VCommand *> m_commands;
};
