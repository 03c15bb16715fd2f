#pragma once
// The status-bar label of the current document's protection.

#include <QIcon>
#include <QString>

#include "vstatuspermissionlabelcommand.h"

class VStatusPermissionLabelCommand2 : public VStatusPermissionLabelCommand
{
    Q_OBJECT

public:
    VStatusPermissionLabelCommand2(QObject *host, QObject *parent);
    ~VStatusPermissionLabelCommand2() override;

    int lastKind() const { return m_lastKind; }
    QWidget *createPocketWidget(QWidget *parent) override;

public slots:
    void update() override;
    // Marks the entrance "bottom_statebar_button" and opens the protection command.
    void trigger() override;

private:
    QIcon m_icon;
    QString m_text;
    QString m_detail;
    QString m_textColor;
    bool m_firstUpdate = true;
};
