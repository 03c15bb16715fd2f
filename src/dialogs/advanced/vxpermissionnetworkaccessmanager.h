#pragma once
// The network access manager of a permission page: requests to the rights server name the
// client; those that carry the session cookie neither come from nor go into the disk cache.

#include <QNetworkAccessManager>

class VxPermissionNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit VxPermissionNetworkAccessManager(QObject *parent = nullptr);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override;
};
