// Pictures are fetched once while a download of them runs: permission avatars and member
// head icons asked for again before the first download ends send nothing more, counted in
// the stand-in services' request log; once it ended, asking again downloads again.

#include <httplib.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "core/vxcorvaneinstance.h"
#include "service/avatarcachefiles.h"
#include "service/headiconevents.h"
#include "service/vxcorvaneheadiconmgr.h"
#include "service/vxcorvanememberservice.h"
#include "service/vxpermissionavatardownloader.h"
#include "service/vxpermissionavatarmanager.h"
#include "vxapplication.h"
#include "zelservicesprocess.h"

class TestAvatarDownloads : public QObject
{
    Q_OBJECT

    ZelServicesProcess m_services;
    QString m_session;

    // The picture address the services give for the account, with this session's token.
    QString pictureOf(const QString &userId)
    {
        httplib::Client client = m_services.client();
        const auto result = client.Get(("/api/directory/users/" + userId).toStdString().c_str(),
                                       {{"Cookie", "zel_sid=" + m_session.toStdString()}});
        if (!result || result->status != 200)
            return QString();
        const QJsonObject reply = QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object();
        const QJsonObject user = reply.value("user").isObject() ? reply.value("user").toObject() : reply;
        return user.value("pic").toString();
    }

    // Requests for the picture file of the address received so far.
    int picturesFetched(const QString &address) const
    {
        const QString path = QUrl(address).path();
        int count = 0;
        for (const QJsonValue &entry : m_services.requestLog())
            if (entry.toObject().value("path").toString() == path)
                ++count;
        return count;
    }

private slots:
    void initTestCase()
    {
        VxApplication::instance()->initCore();
        QVERIFY(VxCorvaneInstance::instance());
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        m_session = m_services.signIn(QStringLiteral("alice.owner"));
        QVERIFY(!m_session.isEmpty());
    }

    void init() { QVERIFY(m_services.resetControl()); }

    // Three askers through the downloader and the manager while the picture is slow: one
    // request, one end of the batch; the next ask after the end is a new download.
    void permissionAvatarOncePerDownload()
    {
        const QString id = QStringLiteral("10002");
        const QString address = pictureOf(id);
        QVERIFY2(address.contains(QLatin1String("/avatars/")), qPrintable(address));
        QFile::remove(avatarFilePath(id));
        QVERIFY(m_services.addFault({{"path", QUrl(address).path()}, {"delay_ms", 400}, {"count", -1}}));
        VxPermissionAvatarManager *manager = VxPermissionAvatarManager::instance();
        VxPermissionAvatarDownloader *downloader = manager->downloader();
        QSignalSpy finished(manager, &VxPermissionAvatarManager::sig_loadAvatarsFinished);
        downloader->download(id, address);
        manager->loadAvatars({{id, address}});
        downloader->download(id, address);
        QVERIFY(finished.wait(10000));
        QTest::qWait(100);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(picturesFetched(address), 1);
        QPixmap picture;
        QVERIFY(manager->avatar(id, &picture));

        downloader->download(id, address);
        QVERIFY(finished.wait(10000));
        QCOMPARE(picturesFetched(address), 2);
    }

    // A failed download ends the fetch too: asking again is a new request.
    void failedPermissionAvatarIsAskedAgain()
    {
        const QString id = QStringLiteral("10003");
        const QString address = pictureOf(id);
        QVERIFY(!address.isEmpty());
        QVERIFY(m_services.addFault({{"path", QUrl(address).path()}, {"status", 500}, {"count", 1}}));
        VxPermissionAvatarDownloader downloader;
        QSignalSpy finished(&downloader, &VxPermissionAvatarDownloader::sig_WriteAvatarsFinished);
        downloader.download(id, address);
        QVERIFY(finished.wait(10000));
        downloader.download(id, address);
        QVERIFY(finished.wait(10000));
        QCOMPARE(picturesFetched(address), 2);
    }

    // Member head icons: one request per user id in flight.
    void headIconOncePerDownload()
    {
        VxCorvaneMemberService *members = VxCorvaneInstance::instance()->memberService();
        QVERIFY(members);
        const QString id = QStringLiteral("10002");
        const QString address = pictureOf(id);
        QVERIFY(!address.isEmpty());
        QVERIFY(m_services.addFault({{"path", QUrl(address).path()}, {"delay_ms", 400}, {"count", -1}}));
        QSignalSpy saved(HeadIconEvents::instance(), &HeadIconEvents::iconSaved);
        for (int i = 0; i < 3; ++i)
            members->requestAvatar(address, id);
        QVERIFY(saved.wait(10000));
        QTest::qWait(100);
        QCOMPARE(picturesFetched(address), 1);
        QCOMPARE(saved.count(), 1);

        members->requestAvatar(address, id);
        QVERIFY(saved.wait(10000));
        QCOMPARE(picturesFetched(address), 2);
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TestAvatarDownloads test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_avatardownloads.moc"
