/*
 * Keeps the list of main windows, the current one and the account service for the rest of the
 * host. The list holds guarded pointers, so a destroyed window turns into a null entry that
 * readers skip until the next removal clears it. The static functions go through the application
 * object and give an empty answer without one.
 */
#include "vapplication.h"

#include <QFile>

#include "vcloudaccountservice.h"
#include "vxmainwindow.h"

VApplication::VApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

VApplication::~VApplication() = default;

VApplication *VApplication::instance()
{
    // Null as well when the running application object is of another class.
    return qobject_cast<VApplication *>(QCoreApplication::instance());
}

QIcon VApplication::loadIcon(const QString &name)
{
    if (name.isEmpty())
        return QIcon();
    // The order matters: with both files present the SVG is taken.
    for (const char *suffix : {".svg", ".png"}) {
        const QString path = QStringLiteral(":/tlv/icons/") + name + QLatin1String(suffix);
        if (QFile::exists(path))
            return QIcon(path);
    }
    return QIcon();
}

VxMainWindow *VApplication::currentMainWindow()
{
    VApplication *app = instance();
    if (!app)
        return nullptr;
    // The window with the focus wins, then the one last set as current, then the newest registered
    // window still alive, hence the backward loop.
    if (auto *active = qobject_cast<VxMainWindow *>(QApplication::activeWindow()))
        return active;
    if (app->m_current)
        return app->m_current;
    for (int i = app->m_mainWindows.size() - 1; i >= 0; --i) {
        if (app->m_mainWindows.at(i))
            return app->m_mainWindows.at(i);
    }
    return nullptr;
}

QList<VxMainWindow *> VApplication::mainWindows()
{
    QList<VxMainWindow *> result;
    if (VApplication *app = instance()) {
        for (const QPointer<VxMainWindow> &w : app->m_mainWindows) {
            if (w)
                result.append(w);
        }
    }
    return result;
}

VCloudAccountService *VApplication::cloudAccountService() const
{
    return m_cloudAccountService;
}

void VApplication::addMainWindow(VxMainWindow *window)
{
    if (window && !m_mainWindows.contains(window))
        m_mainWindows.append(window);
}

void VApplication::removeMainWindow(VxMainWindow *window)
{
    m_mainWindows.removeAll(window);
    // Also drops the entries of windows destroyed without being removed.
    m_mainWindows.removeAll(nullptr);
    if (m_current == window)
        m_current = nullptr;
}

void VApplication::setCurrentMainWindow(VxMainWindow *window)
{
    m_current = window;
}

void VApplication::setCloudAccountService(VCloudAccountService *service)
{
    m_cloudAccountService = service;
}
