#pragma once
// The status-bar label of the current document's authentication.

#include <QHash>
#include <QIcon>
#include <QString>

#include "vstatuspermissionlabelcommand.h"

struct IVDocument;
class VxCorvaneCommand;

class VStatusAuthenticateLabelCommand : public VStatusPermissionLabelCommand
{
    Q_OBJECT

public:
    VStatusAuthenticateLabelCommand(QObject *host, QObject *parent);
    ~VStatusAuthenticateLabelCommand() override;

    int state() const { return m_state; }
    VxCorvaneCommand *innerCommand() const { return m_inner; }
    // The id of the last document whose evidence state a label read.
    static QString sharedEvidenceId();
    // The notice that an edited, authenticated document needs authenticating again.
    void showReauthenticateNotice();

public slots:
    void update() override;
    // Opens the authentication page through the inner protection command.
    void trigger() override;

private:
    void applyTamperedLook();

    QIcon m_icon;
    QString m_text;
    QString m_detail;
    QString m_textColor;
    VxCorvaneCommand *m_inner;
    // Documents that were shown the re-authentication notice.
    QHash<IVDocument *, bool> m_prompted;
    int m_state = 0;
};
