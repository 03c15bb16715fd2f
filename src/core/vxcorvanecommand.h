#pragma once
// The document-protection command of the ribbon and the security tab.

#include <QString>
#include <QStringList>

#include "vtriggercommand.h"

namespace corvane {
// Pages a protection command can open.
inline const QString kPageAccount = QStringLiteral("Account");
inline const QString kPagePassword = QStringLiteral("Password");
inline const QString kPageDocumentAuthenticate = QStringLiteral("DocumentAuthenticate");
inline const QString kPageHardware = QStringLiteral("Hardware");
inline const QStringList commandPageNames = {kPageAccount, kPagePassword, kPageDocumentAuthenticate};
} // namespace corvane

class VxCorvaneCommand : public VTriggerCommand
{
    Q_OBJECT

public:
    VxCorvaneCommand(QObject *host, QObject *parent);
    ~VxCorvaneCommand() override;
};
