#include "dialogs/advanced/bridgeprotocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

constexpr int kMaxTaskIdDigits = 18;

} // namespace

bool isBridgeTaskId(const QString &taskId)
{
    if (taskId.isEmpty() || taskId.size() > kMaxTaskIdDigits)
        return false;
    for (const QChar c : taskId)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool parseBridgeTaskId(const QString &args, QString *taskId)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(args.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonValue value = document.object().value(QStringLiteral("taskid"));
    if (!value.isString() || !isBridgeTaskId(value.toString()))
        return false;
    if (taskId)
        *taskId = value.toString();
    return true;
}

bool parseEditRequest(const QString &json, QString *data, QString *taskId)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject() || document.object().isEmpty())
        return false;
    const QJsonObject request = document.object();
    const QJsonValue dataValue = request.value(QStringLiteral("data"));
    const QJsonValue taskValue = request.value(QStringLiteral("taskid"));
    if (!dataValue.isString() || !taskValue.isString())
        return false;
    const QString task = taskValue.toString();
    if (!task.isEmpty() && !isBridgeTaskId(task))
        return false;
    *data = dataValue.toString();
    *taskId = task;
    return true;
}

QByteArray encodeBridgePayload(const QString &text)
{
    return QUrl::toPercentEncoding(text).toBase64();
}

QString decodeBridgePayload(const QByteArray &payload)
{
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(payload, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return QString();
    return QUrl::fromPercentEncoding(*decoded);
}

QString scriptStringLiteral(const QString &text)
{
    // The array's text is ["..."]; the literal is what lies between the brackets.
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    QString literal = QString::fromUtf8(json.mid(1, json.size() - 2));
    // Valid in JSON, but line ends inside a string literal of the page's script engine.
    literal.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    literal.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return literal;
}

QString bridgeCallbackScript(const QString &taskId, const QString &answer)
{
    if (!isBridgeTaskId(taskId))
        return QString();
    return QStringLiteral("callback(%1, \"%2\")")
        .arg(scriptStringLiteral(taskId), QString::fromLatin1(encodeBridgePayload(answer)));
}

QString nativeNotifyScript(const QString &event, const QString &data)
{
    return QStringLiteral("onNativeNotify(%1, %2)").arg(scriptStringLiteral(event), scriptStringLiteral(data));
}
