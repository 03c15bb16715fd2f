// A finished reply counts as the server's answer only when it brought the whole body its
// headers announced.

#include <QtTest>

#include <QNetworkReply>

#include "service/wholereply.h"

namespace {

// A reply that has finished with the given headers, body and error.
class FinishedReply : public QNetworkReply
{
public:
    FinishedReply(const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &body,
                  QNetworkReply::NetworkError error)
        : m_body(body)
    {
        for (const auto &header : headers)
            setRawHeader(header.first, header.second);
        if (error != QNetworkReply::NoError)
            setError(error, QStringLiteral("failed"));
        open(QIODevice::ReadOnly);
        setFinished(true);
    }

    void setStillRunning() { setFinished(false); }
    void abort() override {}
    qint64 bytesAvailable() const override { return m_body.size() - m_read + QIODevice::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = qMin<qint64>(maxSize, m_body.size() - m_read);
        memcpy(data, m_body.constData() + m_read, size_t(count));
        m_read += count;
        return count;
    }

private:
    QByteArray m_body;
    qint64 m_read = 0;
};

using Headers = QList<QPair<QByteArray, QByteArray>>;

} // namespace

Q_DECLARE_METATYPE(Headers)

class TstWholeReply : public QObject
{
    Q_OBJECT

private slots:
    void wholeOnlyWhenEverythingAnnouncedArrived_data()
    {
        QTest::addColumn<Headers>("headers");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("whole");
        const QByteArray body = "{\"result\":\"ok\"}";
        const QByteArray length = QByteArray::number(body.size());
        QTest::newRow("announced length arrived") << Headers{{"Content-Length", length}} << body
                                                  << int(QNetworkReply::NoError) << true;
        QTest::newRow("no length announced") << Headers{} << body << int(QNetworkReply::NoError) << true;
        QTest::newRow("empty body announced empty") << Headers{{"Content-Length", "0"}} << QByteArray()
                                                    << int(QNetworkReply::NoError) << true;
        QTest::newRow("cut short") << Headers{{"Content-Length", "64"}} << body << int(QNetworkReply::NoError)
                                   << false;
        QTest::newRow("nothing of the body") << Headers{{"Content-Length", "64"}} << QByteArray()
                                             << int(QNetworkReply::NoError) << false;
        QTest::newRow("more than announced") << Headers{{"Content-Length", "3"}} << body
                                             << int(QNetworkReply::NoError) << false;
        QTest::newRow("inflated from gzip") << Headers{{"Content-Length", "9"}, {"Content-Encoding", "gzip"}} << body
                                            << int(QNetworkReply::NoError) << true;
        QTest::newRow("identity encoding counts") << Headers{{"Content-Length", "64"}, {"Content-Encoding", "identity"}}
                                                  << body << int(QNetworkReply::NoError) << false;
        QTest::newRow("failed with whole body") << Headers{{"Content-Length", length}} << body
                                                << int(QNetworkReply::RemoteHostClosedError) << false;
    }
    void wholeOnlyWhenEverythingAnnouncedArrived()
    {
        QFETCH(Headers, headers);
        QFETCH(QByteArray, body);
        QFETCH(int, error);
        QFETCH(bool, whole);
        FinishedReply reply(headers, body, QNetworkReply::NetworkError(error));
        QCOMPARE(isWholeReply(&reply), whole);
        // Asking reads nothing: the caller still gets the whole body.
        QCOMPARE(reply.readAll(), body);
    }

    void unfinishedOrMissingIsNotWhole()
    {
        QVERIFY(!isWholeReply(nullptr));
        FinishedReply reply(Headers{}, QByteArray("x"), QNetworkReply::NoError);
        reply.setStillRunning();
        QVERIFY(!isWholeReply(&reply));
    }
};

QTEST_GUILESS_MAIN(TstWholeReply)
#include "tst_wholereply.moc"
