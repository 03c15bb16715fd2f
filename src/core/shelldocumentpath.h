#pragma once
// The document path the host shell knows a document by.

#include <QByteArray>

struct IVDocument;

// Lower-cased UTF-8 path: in the word processor the path of its name medium, elsewhere the
// full path; empty without a document or name interface.
QByteArray documentPathForShell(IVDocument *document);
