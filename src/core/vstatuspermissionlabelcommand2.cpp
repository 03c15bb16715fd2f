#include "vstatuspermissionlabelcommand2.h"

VStatusPermissionLabelCommand2::VStatusPermissionLabelCommand2(QObject *host, QObject *parent)
    : VStatusPermissionLabelCommand(host, parent)
{
}

VStatusPermissionLabelCommand2::~VStatusPermissionLabelCommand2() = default;
