#pragma once
// Reads and writes the host's JSON document envelope.

#include <QByteArray>
#include <QString>

#include "vdocumentdata.h"

class VDocumentEnvelope
{
public:
    static constexpr const char *typeName = "zelhost-document";
    static constexpr int version = 1;

    static QByteArray write(const VHostDocumentData &data);
    // False, with a message in *error, for anything that is not a complete, well-typed envelope.
    static bool read(const QByteArray &bytes, VHostDocumentData *data, QString *error);
};
