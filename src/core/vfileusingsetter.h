#pragma once
// Per-process count of protected documents in use, in a store shared by the suite's processes.
//
// So far it knows its store and its own entry name; the counting comes with the recorder itself.

#include <QObject>
#include <QString>

class VFileUsingSetter : public QObject
{
    Q_OBJECT

public:
    // storePath: the native settings path of the shared store.
    VFileUsingSetter(const QString &storePath, QObject *parent = nullptr);
    ~VFileUsingSetter() override;

    QString storePath() const { return m_storePath; }
    // "<application name>.<process id>".
    QString entryName() const { return m_entryName; }

private:
    QString m_storePath;
    QString m_entryName;
};
