#pragma once
// A command shown as an item of the main window's status bar.

#include "vcommand.h"

class VStatusItemCommand : public VCommand
{
    Q_OBJECT

public:
    VStatusItemCommand(QObject *host, QObject *parent);

    // "#rrggbb" or a colour name; empty for the status bar's own colour.
    QString textColor() const { return m_textColor; }
    void setTextColor(const QString &color);

    void copyProperties(VCommand *to) const override;
    // A flat button with icon and text that triggers the command.
    QWidget *createPocketWidget(QWidget *parent) override;

private:
    QString m_textColor;
};
