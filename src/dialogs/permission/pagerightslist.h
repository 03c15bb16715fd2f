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
    // "principaltitle" when it is a string; empty otherwise.
    QString title;
};

// What an entry that cannot be read does to the whole list.
enum class OddEntry { RefuseAll, Skip };

// The entries of a "docrights" array; false (and *out empty) unless value is an array whose
// every element is an object with a non-empty "principalid" (text or number), an integral
// "principaltype" from 2 to 6 and an "operationids" array of whole numbers. With
// OddEntry::Skip the elements that are not are left out instead. Operation ids convert with
// the host's table when useHostConversion is set, else with the module's.
bool readPageRights(const Json::Value &value, QVector<PageRight> *out, OddEntry odd = OddEntry::RefuseAll,
                    bool useHostConversion = false);
// The same for the page's JSON text, an object with the array under "docrights".
bool readPageRightsText(const QByteArray &json, QVector<PageRight> *out, bool useHostConversion = false);
