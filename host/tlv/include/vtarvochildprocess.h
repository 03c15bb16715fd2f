#pragma once
// The connection to the suite's shell process and its services client. The stand-in has no
// shell process: the client records what it is told in the records file "shell-services".

#include <functional>

#include <QByteArray>
#include <QMap>
#include <QObject>

class VxSubWindow;

class VTarvoServicesCobClient : public QObject
{
    Q_OBJECT

public:
    explicit VTarvoServicesCobClient(QObject *parent = nullptr);

    // Tells the shell the state of a document; `done` runs later on the GUI thread.
    void notifyDocumentState(const QByteArray &path, const QMap<QByteArray, QByteArray> &state,
                             std::function<void(bool)> done);

    static QString recordsName();
};

class VTarvoChildProcess : public QObject
{
    Q_OBJECT

public:
    explicit VTarvoChildProcess(QObject *parent = nullptr);

    VTarvoServicesCobClient *cobClient() const { return m_client; }
    // Tells the shell that the document of a window changed its information.
    void notifyTarvoDocInfoChanged(VxSubWindow *window);

private:
    VTarvoServicesCobClient *m_client;
};
