#pragma once
// The request that asks the rights server for a WeChat permission link of a document.

#include <QString>
#include <QVector>

// POSTs {"doc_guid", "operation_ids": 24} to <server>/wxapi/v1/doc/<guid>/request with the
// session cookie; true when the server answered with a 2xx status and a JSON object whose
// "code" is 0. Blocks for the whole request. The
// caller's operation ids are not sent: the server's request always asks for 24.
bool requestWechatPermission(const QString &docGuid, const QVector<int> &operationIds);
// The body that requestWechatPermission posts.
QByteArray wechatPermissionRequestBody(const QString &docGuid);
