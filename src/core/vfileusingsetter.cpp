#include "vfileusingsetter.h"

#include <QCoreApplication>

VFileUsingSetter::VFileUsingSetter(const QString &storePath, QObject *parent)
    : QObject(parent)
    , m_storePath(storePath)
    , m_entryName(QStringLiteral("%1.%2").arg(QCoreApplication::applicationName()).arg(QCoreApplication::applicationPid()))
{
}

VFileUsingSetter::~VFileUsingSetter() = default;
