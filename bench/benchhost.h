#pragma once
// Set-up shared by the benchmarks that open the module's dialogs in the stand-in host.

#include <QCoreApplication>
#include <QTemporaryDir>

#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"

namespace bench {

// Starts the host's core as the word processor.
inline void startWordProcessor(VxApplication &app)
{
    QCoreApplication::setApplicationName(QStringLiteral("zel"));
    app.initCore();
}

// Signs an owner in and makes a saved, protected document in dir the active one.
inline VHostDocument *openProtectedDocument(const QTemporaryDir &dir)
{
    VHostCore *core = VHostCore::instance();
    core->signIn("1001", "Owner", QString(), QString());
    const QString path = dir.filePath(QStringLiteral("bench.docx"));
    VHostDocument *doc = core->newDocument(path, 12);
    core->saveAs(doc, path, core->protectionFormatCode());
    core->setActiveDocument(doc);
    return doc;
}

} // namespace bench
