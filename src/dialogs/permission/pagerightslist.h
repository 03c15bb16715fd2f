#pragma once
// Reads the permission list that a web account page hands back ({"docrights": [...]}) and
// checks it whole, so that a malformed answer never replaces a document's list.

#include <QByteArray>
#include <QString>
#include <QVector>

namespace Json {
class Value;
}

struct PageRight
{
    QString id;
    int type = 0;
    unsigned int rights = 0;
    QString title;
};

// The entries of a "docrights" array; false (and *out empty) unless value is an array whose
// every element is an object with a non-empty "principalid" (text or integer), an integral
// "principaltype" from 2 to 6 and an "operationids" array of known operation ids.
bool readPageRights(const Json::Value &value, QVector<PageRight> *out);
// The same for the page's JSON text, an object with the array under "docrights".
bool readPageRightsText(const QByteArray &json, QVector<PageRight> *out);
