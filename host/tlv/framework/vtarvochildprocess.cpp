#include "vtarvochildprocess.h"

#include <QDateTime>
#include <QJsonObject>
#include <QTimer>

#include "vhostdocument.h"
#include "vrtrecords.h"
#include "vxsubwindow.h"

VTarvoServicesCobClient::VTarvoServicesCobClient(QObject *parent)
    : QObject(parent)
{
}

QString VTarvoServicesCobClient::recordsName()
{
    return QStringLiteral("shell-services");
}

void VTarvoServicesCobClient::notifyDocumentState(const QByteArray &path,
                                                  const QMap<QByteArray, QByteArray> &state,
                                                  std::function<void(bool)> done)
{
    QJsonObject fields;
    for (auto it = state.constBegin(); it != state.constEnd(); ++it)
        fields.insert(QString::fromUtf8(it.key()), QString::fromUtf8(it.value()));
    QJsonObject record;
    record.insert(QStringLiteral("op"), QStringLiteral("notifyDocumentState"));
    record.insert(QStringLiteral("path"), QString::fromUtf8(path));
    record.insert(QStringLiteral("state"), fields);
    record.insert(QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    const bool ok = vrt::records::append(recordsName(), record);
    if (done)
        QTimer::singleShot(0, this, [done, ok] { done(ok); });
}

VTarvoChildProcess::VTarvoChildProcess(QObject *parent)
    : QObject(parent)
    , m_client(new VTarvoServicesCobClient(this))
{
}

void VTarvoChildProcess::notifyTarvoDocInfoChanged(VxSubWindow *window)
{
    if (!window)
        return;
    QJsonObject record;
    record.insert(QStringLiteral("op"), QStringLiteral("notifyTarvoDocInfoChanged"));
    record.insert(QStringLiteral("path"),
                  window->document() ? window->document()->filePath() : QString());
    record.insert(QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    vrt::records::append(VTarvoServicesCobClient::recordsName(), record);
}
