#pragma once
// The protection command of the file menu.

#include <QString>

#include "core/vxcorvanecommand.h"

class VxFileMenuCorvaneCommand : public VxCorvaneCommand
{
    Q_OBJECT
    // Read by the host's file-menu information collection.
    Q_PROPERTY(QString infoId READ infoId WRITE setInfoId)

public:
    VxFileMenuCorvaneCommand(QObject *host, QObject *parent);
    ~VxFileMenuCorvaneCommand() override;

    QString infoId() const { return m_infoId; }
    void setInfoId(const QString &id) { m_infoId = id; }

    VCommand *clone(QObject *host, QObject *parent) override;

public slots:
    void update() override;

private:
    QString m_infoId;
};
