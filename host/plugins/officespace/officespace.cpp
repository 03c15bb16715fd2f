// Cloud-space plug-in: its start-up entry records each call in the records file "officespace"
// and hands the host the cloud client's control object.

#include "vpluginexcontrol.h"
#include "vrtrecords.h"
#include "vxapplication.h"

#include <QCoreApplication>
#include <QJsonObject>

extern "C" void FalaClientInitialize()
{
    QJsonObject record;
    record.insert(QStringLiteral("entry"), QStringLiteral("FalaClientInitialize"));
    record.insert(QStringLiteral("app"), QCoreApplication::applicationName());
    vrt::records::append(QStringLiteral("officespace"), record);
    VxApplication *app = VxApplication::instance();
    if (app && !VxApplication::getPluginExControl())
        app->setPluginExControl(new VPluginExControl(app));
}
