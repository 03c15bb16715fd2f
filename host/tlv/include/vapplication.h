#pragma once
// The host's Qt application: icons, the cloud-account service and the main windows.

#include <QApplication>
#include <QIcon>
#include <QList>
#include <QPointer>

class VCloudAccountService;
class VxMainWindow;

class VApplication : public QApplication
{
    Q_OBJECT

public:
    VApplication(int &argc, char **argv);
    ~VApplication() override;

    // The host application object; null when the Qt application is of another class.
    static VApplication *instance();

    // An icon of the host's icon set (":/tlv/icons/<name>.svg" or ".png"); null when unknown.
    Q_INVOKABLE static QIcon loadIcon(const QString &name);

    // The main window the user works in: the active one, else the last one activated,
    // else the newest; null without any.
    static VxMainWindow *currentMainWindow();
    static QList<VxMainWindow *> mainWindows();

    // Null until the core application is ready.
    VCloudAccountService *cloudAccountService() const;

    // Bookkeeping of the main windows (called by VxMainWindow).
    void addMainWindow(VxMainWindow *window);
    void removeMainWindow(VxMainWindow *window);
    void setCurrentMainWindow(VxMainWindow *window);

protected:
    void setCloudAccountService(VCloudAccountService *service);

private:
    QList<QPointer<VxMainWindow>> m_mainWindows;
    QPointer<VxMainWindow> m_current;
    VCloudAccountService *m_cloudAccountService = nullptr;
};
