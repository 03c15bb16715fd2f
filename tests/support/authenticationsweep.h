#pragma once
// What the authentication sweeps stand on: the services with the author signed in, a saved
// protected document, and the runs of the two dialogs.

#include <memory>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "dialogs/protection/vxdocauthenticatedlg.h"
#include "dialogs/protection/vxzelauthenticatedlg.h"
#include "zelservicesprocess.h"

class QPushButton;
class QStackedWidget;
class QWidget;
class VHostCore;
class VHostDocument;

// The services' faults cleared, the host core reset with its root at rootPath, the author
// (alice.owner, 10001) signed in and agreed to the authentication notice.
void signInAuthor(ZelServicesProcess &services, const QString &rootPath);

// The older dialog with the word processor's copy preparation, shown, its run queued.
class OlderDialogRun
{
public:
    OlderDialogRun();
    VxDocAuthenticateDlg &dialog() { return *m_dialog; }
    // Runs that ended, and closings of the dialog, together.
    int endings() const { return m_ended->count() + m_finished->count(); }
    bool closed() const { return !m_finished->isEmpty(); }

private:
    VxZelAuthenticateDlg m_hooks{nullptr};
    std::unique_ptr<VxDocAuthenticateDlg> m_dialog;
    std::unique_ptr<QSignalSpy> m_ended;
    std::unique_ptr<QSignalSpy> m_finished;
};

class AuthenticationSweepFixture
{
protected:
    ZelServicesProcess m_services;
    QTemporaryDir m_dir;
    VHostDocument *m_doc = nullptr;
    std::unique_ptr<VxZelAuthenticateDlg> m_newer;

    static VHostCore *core();

    // The services started, the module pointed at them, the author signed in and agreed to
    // the authentication notice.
    void startSignedIn();
    void stop();

    // A saved protected document of a few principals.
    void prepareDocument();

    static QByteArray fileBytes(const QString &path);

    // CTest runs the roads side by side, one test each (CORVANE_SWEEP_ROAD); by hand all run.
    static bool runsHere(const char *road);

    static QStackedWidget *pages(QWidget *dialog);

    // The older dialog's run, with the word processor's copy preparation.
    bool runOlderDialog();

    // The newer dialog, loaded: its start button shown and the rights refresh its loading
    // asked for landed. A road's prepare opens it, so that a sweep fails the calls of the
    // authentication, not those of the dialog's own loading; a refresh landing inside some
    // runs and not others would shift the k-th call onto another one than the row names.
    void openNewerDialog();

    // The newer dialog's button of that name when it is shown, else null.
    QPushButton *newerButtonShown(const char *name) const;
    QPushButton *newerStartButton() const;
};
