// The permission-avatar cache: scaling into 24 x 24 on the pool, file names only for plain
// ids, the overdue age, redirects (at most ten, http and https only) and the end of a batch.

#include <httplib.h>

#include <thread>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QThreadPool>
#include <QtTest>

#include "service/avatarcachefiles.h"
#include "service/boundedimage.h"
#include "service/vxpermissionavatardownloader.h"
#include "service/vxpermissionavatarmanager.h"
#include "service/vxpermissionavatarwriter.h"
#include "vrtdirs.h"
#include "vxapplication.h"

namespace {

QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestAvatarCache : public QObject
{
    Q_OBJECT

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    QStringList m_paths;
    QList<bool> m_clientHeaders; // per picture request: the client headers came along
    httplib::Server m_otherServer;
    std::thread m_otherThread;
    int m_otherPort = 0;

    QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path); }
    QStringList paths()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_paths;
    }

private slots:
    void initTestCase()
    {
        auto log = [this](const httplib::Request &request) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_paths.append(QString::fromStdString(request.path));
        };
        m_server.Get(R"(/r/(\d+))", [log](const httplib::Request &request, httplib::Response &response) {
            log(request);
            response.status = 302;
            response.set_header("Location", "/r/" + std::to_string(std::stoi(request.matches[1]) + 1));
        });
        m_server.Get("/to-file", [log](const httplib::Request &request, httplib::Response &response) {
            log(request);
            response.status = 302;
            response.set_header("Location", "file:///etc/hosts");
        });
        m_server.Get("/to-picture", [log](const httplib::Request &request, httplib::Response &response) {
            log(request);
            response.status = 302;
            response.set_header("Location", "/picture");
        });
        auto picture = [this, log](const httplib::Request &request, httplib::Response &response) {
            log(request);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_clientHeaders.append(request.has_header("X-ZEL-Client-App"));
            }
            const QByteArray png = pngBytes(40, 20);
            response.set_content(png.toStdString(), "image/png");
        };
        m_server.Get("/picture", picture);
        m_server.Get("/missing", [log](const httplib::Request &request, httplib::Response &response) {
            log(request);
            response.status = 404;
        });
        m_server.Get("/to-other-host", [this, log](const httplib::Request &request, httplib::Response &response) {
            log(request);
            response.status = 302;
            response.set_header("Location", QStringLiteral("http://127.0.0.2:%1/picture").arg(m_otherPort).toStdString());
        });
        m_server.Get("/to-same-host", [this, log](const httplib::Request &request, httplib::Response &response) {
            log(request);
            response.status = 302;
            response.set_header("Location", QStringLiteral("http://127.0.0.1:%1/picture").arg(m_port).toStdString());
        });
        m_otherServer.Get("/picture", picture);
        m_otherPort = m_otherServer.bind_to_any_port("127.0.0.2");
        QVERIFY(m_otherPort > 0);
        m_otherThread = std::thread([this] { m_otherServer.listen_after_bind(); });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        QVERIFY(m_port > 0);
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }

    void cleanupTestCase()
    {
        m_server.stop();
        if (m_thread.joinable())
            m_thread.join();
        m_otherServer.stop();
        if (m_otherThread.joinable())
            m_otherThread.join();
    }

    void init()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_paths.clear();
        m_clientHeaders.clear();
    }

    // The client headers go with every hop to the server first asked, never to another host
    // a redirect names.
    void clientHeadersStayWithTheServer_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("headers");
        QTest::newRow("first request") << "/picture" << true;
        QTest::newRow("redirect on the same host") << "/to-same-host" << true;
        QTest::newRow("redirect to another host") << "/to-other-host" << false;
    }

    void clientHeadersStayWithTheServer()
    {
        QFETCH(QString, start);
        QFETCH(bool, headers);
        const QString id = QString::number(3500 + QTest::currentDataTag()[0]);
        QFile::remove(avatarFilePath(id));
        VxPermissionAvatarDownloader downloader;
        QSignalSpy finished(&downloader, &VxPermissionAvatarDownloader::sig_WriteAvatarsFinished);
        downloader.download(id, url(start));
        QVERIFY(finished.wait(10000));
        QVERIFY(QFileInfo::exists(avatarFilePath(id)));
        std::lock_guard<std::mutex> lock(m_mutex);
        QCOMPARE(m_clientHeaders, QList<bool>{headers});
    }

    void filesUnderOfficeHome()
    {
        const QString folder = avatarFolder();
        QCOMPARE(QDir::cleanPath(folder), QDir::cleanPath(vrt::dirs::officeHome() + "/avatars"));
        QVERIFY(QDir(folder).exists());
        QCOMPARE(avatarFilePath("12345"), folder + "12345");
    }

    void onlyPlainIdsName_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << "";
        QTest::newRow("parent folder") << "../12";
        QTest::newRow("separator") << "1/2";
        QTest::newRow("letters") << "12a";
        QTest::newRow("negative") << "-1";
    }

    void onlyPlainIdsName()
    {
        QFETCH(QString, id);
        QCOMPARE(avatarFilePath(id), QString());
        QVERIFY(isAvatarStale(id));
        VxPermissionAvatarWriter writer(id, pngBytes(8, 8));
        writer.run();
        if (!id.isEmpty())
            QVERIFY(!QFileInfo::exists(avatarFolder() + id));
    }

    void writerScales_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("stored");
        QTest::newRow("40 x 20") << QSize(40, 20) << QSize(24, 12);
        QTest::newRow("48 x 32") << QSize(48, 32) << QSize(24, 16);
        QTest::newRow("20 x 60") << QSize(20, 60) << QSize(8, 24);
        QTest::newRow("24 x 24") << QSize(24, 24) << QSize(24, 24);
        QTest::newRow("16 x 16") << QSize(16, 16) << QSize(16, 16);
    }

    void writerScales()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, stored);
        const QString id = QString::number(500 + source.width() * 100 + source.height());
        auto *writer = new VxPermissionAvatarWriter(id, pngBytes(source.width(), source.height()));
        QThread *announcedOn = nullptr;
        connect(writer, &VxPermissionAvatarWriter::finished, this, [&](VxPermissionAvatarWriter *) {
            announcedOn = QThread::currentThread();
        }, Qt::DirectConnection);
        QThreadPool pool;
        pool.start(writer);
        QVERIFY(pool.waitForDone(10000));
        // The file is written on the pool; the end is announced on the writer's own thread,
        // where its receiver may delete it.
        QVERIFY(QFileInfo::exists(avatarFilePath(id)));
        QVERIFY(!announcedOn);
        QTRY_VERIFY(announcedOn);
        QCOMPARE(announcedOn, QThread::currentThread());
        delete writer;
        QImage image;
        QVERIFY(image.load(avatarFilePath(id), "PNG"));
        QCOMPARE(image.size(), stored);
    }

    // The header's size is checked before decoding: an announced side beyond the limit
    // writes nothing, the largest allowed side is shrunk as usual.
    void oversizedPicturesWriteNothing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("written");
        QTest::newRow("wide") << QSize(kMaxDownloadedImageSide + 1, 2) << false;
        QTest::newRow("tall") << QSize(2, kMaxDownloadedImageSide + 1) << false;
        QTest::newRow("largest side") << QSize(kMaxDownloadedImageSide, 200) << true;
    }

    void oversizedPicturesWriteNothing()
    {
        QFETCH(QSize, size);
        QFETCH(bool, written);
        const QString id = QStringLiteral("8%1%2").arg(size.width()).arg(size.height());
        QFile::remove(avatarFilePath(id));
        VxPermissionAvatarWriter writer(id, pngBytes(size.width(), size.height()));
        writer.run();
        QCOMPARE(QFileInfo::exists(avatarFilePath(id)), written);
    }

    void undecodableWritesNothing()
    {
        VxPermissionAvatarWriter writer("777", QByteArray("not a picture"));
        QSignalSpy finished(&writer, &VxPermissionAvatarWriter::finished);
        writer.run();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!QFileInfo::exists(avatarFilePath("777")));
    }

    void overdueAge_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("stale");
        QTest::newRow("exactly overdue") << 604800 << true;
        QTest::newRow("one second younger") << 604799 << false;
        QTest::newRow("older") << 700000 << true;
        QTest::newRow("new") << 0 << false;
    }

    void overdueAge()
    {
        QFETCH(int, age);
        QFETCH(bool, stale);
        QCOMPARE(avatarOverdueSeconds(), 604800);
        const QString id = QStringLiteral("9%1").arg(age);
        QFile file(avatarFilePath(id));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngBytes(4, 4));
        file.flush();
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(isAvatarStale(id), stale);
        QVERIFY(isAvatarStale(QStringLiteral("424242")));
    }

    void redirects_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("requested");
        QTest::addColumn<bool>("written");
        QStringList chain;
        for (int i = 0; i <= 10; ++i)
            chain << QStringLiteral("/r/%1").arg(i);
        QTest::newRow("eleventh redirect not followed") << "/r/0" << chain << false;
        QTest::newRow("redirect to a file address") << "/to-file" << QStringList{"/to-file"} << false;
        QTest::newRow("redirect to a picture") << "/to-picture" << QStringList{"/to-picture", "/picture"} << true;
        QTest::newRow("not found") << "/missing" << QStringList{"/missing"} << false;
    }

    void redirects()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, requested);
        QFETCH(bool, written);
        static int row = 0;
        const QString id = QString::number(3000 + ++row);
        QFile::remove(avatarFilePath(id));
        VxPermissionAvatarDownloader downloader;
        QSignalSpy finished(&downloader, &VxPermissionAvatarDownloader::sig_WriteAvatarsFinished);
        downloader.download(id, url(start));
        // The batch always ends, also when the download is given up.
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(paths(), requested);
        QCOMPARE(QFileInfo::exists(avatarFilePath(id)), written);
    }

    void refusedAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << "";
        QTest::newRow("file") << "file:///etc/hosts";
        QTest::newRow("ftp") << "ftp://127.0.0.1/x.png";
        QTest::newRow("no host") << "http:///x.png";
    }

    void refusedAddresses()
    {
        QFETCH(QString, address);
        VxPermissionAvatarDownloader downloader;
        downloader.download("4001", address);
        QVERIFY(!downloader.isBusy());
    }

    void managerBatches()
    {
        VxPermissionAvatarManager *manager = VxPermissionAvatarManager::instance();
        QSignalSpy finished(manager, &VxPermissionAvatarManager::sig_loadAvatarsFinished);
        manager->loadAvatars({});
        QCOMPARE(finished.count(), 0);

        // Fresh files: the batch ends inside the call.
        for (const QString id : {"6001", "6002"}) {
            QFile file(avatarFilePath(id));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(pngBytes(10, 10));
        }
        manager->loadAvatars({{"6001", url("/missing")}, {"6002", url("/missing")}});
        QCOMPARE(finished.count(), 1);
        QVERIFY(paths().isEmpty());
        QPixmap picture;
        QVERIFY(manager->avatar("6001", &picture));
        QCOMPARE(picture.size(), QSize(10, 10));

        // A missing file is downloaded, scaled and found afterwards.
        finished.clear();
        QVERIFY(!manager->avatar("6003", &picture));
        manager->loadAvatars({{"6003", url("/picture")}});
        QCOMPARE(finished.count(), 0);
        QVERIFY(finished.wait(10000));
        QVERIFY(manager->avatar("6003", &picture));
        QCOMPARE(picture.size(), QSize(24, 12));
    }
};

QTEST_MAIN(TestAvatarCache)
#include "tst_avatarcache.moc"
