#include "vfeaturestate.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include "vrtauth.h"

namespace {

QMutex s_mutex;
QHash<unsigned int, int> s_overrides;

// Features of the document-protection entries, on unless the installation says otherwise.
bool defaultOn(unsigned int feature)
{
    return feature == 0x1000073;
}

} // namespace

int _tlv_QueryFeatureState(unsigned int feature)
{
    {
        QMutexLocker lock(&s_mutex);
        const auto it = s_overrides.constFind(feature);
        if (it != s_overrides.constEnd())
            return it.value();
    }
    const QString key = QStringLiteral("features/%1").arg(feature, 0, 16);
    const QString text = vrt::auth::getStringInfo(key);
    if (text.isEmpty())
        return defaultOn(feature) ? 1 : 0;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

namespace tlv {

void setFeatureState(unsigned int feature, int state)
{
    QMutexLocker lock(&s_mutex);
    if (state < 0)
        s_overrides.remove(feature);
    else
        s_overrides.insert(feature, state);
}

} // namespace tlv
