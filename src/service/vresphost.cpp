#include "service/vresphost.h"

#include <QTimer>

VRespHost::VRespHost(QObject *parent, const QString &requestText)
    : QObject(parent)
    , m_requestText(requestText)
{
}

void VRespHost::setParameter(const QString &key, const QString &typeName, const QVariant &value)
{
    m_parameters.insert(key, qMakePair(typeName, value));
}

void VRespHost::armTimeout()
{
    if (m_answered)
        return;
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setSingleShot(true);
        connect(m_timer, &QTimer::timeout, this, &VRespHost::onTimeout);
    }
    m_timer->start(m_timeoutMs);
}

void VRespHost::onTimeout()
{
    if (!m_answered)
        finishFailed();
}

void VRespHost::appendParamsToJson(Json::Value *answer) const
{
    if (!answer)
        return;
    for (auto it = m_parameters.cbegin(); it != m_parameters.cend(); ++it) {
        const std::string key = it.key().toStdString();
        if (answer->isObject() && answer->isMember(key))
            continue;
        const QString &type = it.value().first;
        const QVariant &value = it.value().second;
        if (type == QLatin1String("int"))
            (*answer)[key] = value.toInt();
        else if (type == QLatin1String("uint"))
            (*answer)[key] = value.toUInt();
        else if (type == QLatin1String("string"))
            (*answer)[key] = value.toString().toStdString();
        else if (type == QLatin1String("bool"))
            (*answer)[key] = value.toBool();
    }
}

void VRespHost::answer(const Json::Value &value)
{
    if (m_answered)
        return;
    m_answered = true;
    if (m_timer)
        m_timer->stop();
    emit sig_finishedResp(value);
    deleteLater();
}
