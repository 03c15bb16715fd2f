// Cloud-space plug-in: its start-up entry records each call in the records file "officespace".

#include "vrtrecords.h"

#include <QCoreApplication>
#include <QJsonObject>

extern "C" void FalaClientInitialize()
{
    QJsonObject record;
    record.insert(QStringLiteral("entry"), QStringLiteral("FalaClientInitialize"));
    record.insert(QStringLiteral("app"), QCoreApplication::applicationName());
    vrt::records::append(QStringLiteral("officespace"), record);
}
