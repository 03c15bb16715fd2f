#pragma once
// The status-bar label about the current document's protection: finds the current
// document window and answers the document tests; a click opens the protection command.

#include "vstatusitemcommand.h"

struct IVDocument;
class VxSubWindow;

class VStatusPermissionLabelCommand : public VStatusItemCommand
{
    Q_OBJECT

public:
    VStatusPermissionLabelCommand(QObject *host, QObject *parent);

    // The current document window of the host main window; null without one.
    VxSubWindow *getCurrentSubWindow() const;
    // Its document (borrowed); null without one.
    IVDocument *getCurrentDocment() const;

    static bool isFileSecurityDoc(IVDocument *doc);
    static bool isFilePasswordEncrypt(IVDocument *doc);
    static bool isFileHardwareEncrypt(IVDocument *doc);

    // Id of the command that a click opens.
    static QString protectionCommandId();

public slots:
    void update() override;
    // Runs the protection command, handing it this label's dynamic properties for the call.
    void trigger() override;

protected:
    // Document kind of the previous update: 1 secure, 2 password, 4 hardware.
    int m_lastKind = -1;
};
