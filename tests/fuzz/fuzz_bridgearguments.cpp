// What pages and the account service hand the bridge: the JSON argument of an asynchronous
// command, the binding-status body, and any text written back into a page. A task id that
// is accepted is decimal digits only, every script stays one call with string literals, and
// the answer payload decodes to the text it was made from.

#include <cstddef>
#include <cstdint>

#include <QJsonArray>
#include <QJsonDocument>

#include "dialogs/advanced/bridgeprotocol.h"
#include "dialogs/advanced/visbindwechatresphostforent.h"
#include "fuzzsupport.h"

namespace {

// The literal parses back, as JSON, to the text it was made from.
bool literalRoundTrips(const QString &text)
{
    const QString literal = scriptStringLiteral(text);
    const QJsonDocument document =
        QJsonDocument::fromJson(QStringLiteral("[%1]").arg(literal).toUtf8());
    return document.isArray() && document.array().size() == 1 && document.array().at(0).toString() == text
           && !literal.contains(QChar(0x2028)) && !literal.contains(QChar(0x2029)) && !literal.contains(QLatin1Char('\n'));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication(fuzz::App::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const QString text = QString::fromUtf8(bytes);

    QString taskId;
    if (parseBridgeTaskId(text, &taskId)) {
        fuzz::check(isBridgeTaskId(taskId), "an accepted task id is not decimal");
        const QString script = bridgeCallbackScript(taskId, text);
        fuzz::check(script.startsWith(QStringLiteral("callback(\"") + taskId + QStringLiteral("\", \"")),
                    "the answer script does not start with the task id");
    } else {
        fuzz::check(taskId.isEmpty(), "a refused argument left a task id");
    }
    fuzz::check(decodeBridgePayload(encodeBridgePayload(text)) == text, "the payload does not decode to its text");
    fuzz::check(literalRoundTrips(text), "a script literal does not hold its text");
    if (!isBridgeTaskId(text))
        fuzz::check(bridgeCallbackScript(text, QString()).isEmpty(), "a task id that is not decimal was written");

    const QString bound = wechatBindStatusAnswer(bytes);
    fuzz::check(bound == QLatin1String("1") || bound == QLatin1String("0"), "a binding answer other than 1 or 0");
    return 0;
}
