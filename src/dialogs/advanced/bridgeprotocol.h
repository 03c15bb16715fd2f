#pragma once
// The texts of the page bridge: task ids, the answer payload and the scripts that call into
// a page. Every value written into a script is a JSON string literal, so no page text can
// end the literal and run as script.

#include <QByteArray>
#include <QString>

// The version of the bridge protocol that getClientApiVersion() reports.
constexpr int kBridgeClientApiVersion = 1;

// A task id as pages number them: 1 to 18 decimal digits.
bool isBridgeTaskId(const QString &taskId);
// The "taskid" of an asynchronous command's argument: a JSON object whose "taskid" is a
// string of decimal digits. False, *taskId untouched, for anything else.
bool parseBridgeTaskId(const QString &args, QString *taskId);

// {"data": text, "taskid": text} of a request for an edit page. False for anything else,
// and for a task id that is neither empty nor decimal: its answer could not reach the page.
bool parseEditRequest(const QString &json, QString *data, QString *taskId);

// UTF-8, then every byte except A-Z a-z 0-9 - . _ ~ as %XX (upper-case), then Base64.
QByteArray encodeBridgePayload(const QString &text);
// The page's decodeURIComponent(atob(payload)); empty for text that is not such a payload.
QString decodeBridgePayload(const QByteArray &payload);

// text as a JavaScript string literal: JSON, with U+2028 and U+2029 escaped as well.
QString scriptStringLiteral(const QString &text);
// callback("<taskId>", "<payload>"); empty when the task id is refused.
QString bridgeCallbackScript(const QString &taskId, const QString &answer);
// onNativeNotify("<event>", "<data>").
QString nativeNotifyScript(const QString &event, const QString &data);
