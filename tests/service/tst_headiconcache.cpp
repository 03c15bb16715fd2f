// The head-icon cache: PNG files named by decimal user ids, written on a pool, and the index
// of ids stored today that a restart on the same day keeps.

#include <QImage>
#include <QThreadPool>
#include <QtTest>

#include "service/boundedimage.h"
#include "service/vxcorvaneheadiconmgr.h"
#include "service/vxmembericonsave.h"

namespace {

// The size parameters exist for the limit tests, which need a real PNG whose header announces an
// exact width and height. The default of 8 by 8 is what savedIconCountsOnceWritten() later reads
// back from disk.
QByteArray pngBytes(int width = 8, int height = 8)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // QImage leaves the pixels of a new image uninitialised, so without the fill the encoded bytes
    // would differ from run to run.
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString indexPath()
{
    return headIconCacheDir() + QStringLiteral("cacheFile");
}

// Stores the index text with a chosen modification time, because the tests tell today's index from
// yesterday's by the age of the file and not by its content. A failing QVERIFY in here leaves this
// helper but not the test that called it; the failure is still recorded.
void writeIndex(const QByteArray &text, const QDateTime &modified)
{
    QDir().mkpath(headIconCacheDir());
    QFile file(indexPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    // The flush has to come before setFileTime(): bytes still held in the buffer would reach the
    // disk on close and set the modification time back to now.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

// Puts an icon file in place without going through the manager, so the file exists while nothing
// has marked it as cached.
void writeIcon(const QString &id)
{
    QDir().mkpath(headIconCacheDir());
    QFile file(VxCorvaneHeadIconMgr::iconFilePath(id));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pngBytes());
}

} // namespace

class TestHeadIconCache : public QObject
{
    Q_OBJECT

    QThreadPool m_pool;

private slots:
    void init()
    {
        QDir(headIconCacheDir()).removeRecursively();
    }

    void cleanup()
    {
        // Jobs left over from one test must end here, before init() of the next test removes the
        // folder they write to.
        m_pool.waitForDone();
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("named");
        QTest::newRow("decimal") << "10001" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent folder") << "../10001" << false;
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("negative") << "-5" << false;
        QTest::newRow("path") << "1/2" << false;
    }

    void fileNames()
    {
        QFETCH(QString, id);
        QFETCH(bool, named);
        const QString path = VxCorvaneHeadIconMgr::iconFilePath(id);
        QCOMPARE(!path.isEmpty(), named);
        // Comparing absolute paths makes the check independent of how the folder and the name were
        // joined.
        if (named)
            QCOMPARE(QFileInfo(path).absoluteFilePath(), QFileInfo(headIconCacheDir() + id + ".png").absoluteFilePath());

        QObject parent;
        auto *manager = new VxCorvaneHeadIconMgr(&parent, &m_pool);
        manager->saveIcon(id, pngBytes());
        // The count can be compared right after the call even if the pool has already run the job:
        // it drops when the job's report is delivered, and that needs the event loop, which first
        // turns in the QTRY_COMPARE below. A refused id does not queue anything, so its count is 0
        // from the start.
        QCOMPARE(manager->pendingSaveCount(), named ? 1 : 0);
        QTRY_COMPARE(manager->pendingSaveCount(), 0);
        QCOMPARE(manager->hasCachedIcon(id), named);
        const QStringList files = QDir(headIconCacheDir()).entryList(QDir::Files);
        // Listing the whole folder also catches a file written under an unexpected name, which a
        // check of the one expected path would miss.
        QCOMPARE(files, named ? QStringList{id + ".png"} : QStringList());
    }

    void savedIconCountsOnceWritten()
    {
        QObject parent;
        auto *manager = new VxCorvaneHeadIconMgr(&parent, &m_pool);
        // With one thread, the blocked job below holds up the entire pool. The limit stays in
        // force for the tests that follow, since m_pool belongs to the test object.
        m_pool.setMaxThreadCount(1);
        // Keep the pool busy so the save cannot have run yet.
        QSemaphore gate;
        m_pool.start(QRunnable::create([&gate] { gate.acquire(); }));
        manager->saveIcon("42", pngBytes());
        QVERIFY(!manager->hasCachedIcon("42"));
        gate.release();
        // A QTRY macro is needed because the mark is set by a report that arrives through the
        // event loop after the file has been written.
        QTRY_VERIFY(manager->hasCachedIcon("42"));
        QTRY_COMPARE(manager->pendingSaveCount(), 0);
        QCOMPARE(QImage(VxCorvaneHeadIconMgr::iconFilePath("42")).size(), QSize(8, 8));

        // Every three hours the marks are forgotten; the files stay.
        QCOMPARE(manager->refreshIntervalMs(), 3 * 60 * 60 * 1000);
        manager->onTimeout();
        QVERIFY(QFile::exists(VxCorvaneHeadIconMgr::iconFilePath("42")));
        // The file is still on disk at this point, so the answer comes from the mark and not from
        // a look at the folder.
        QVERIFY(!manager->hasCachedIcon("42"));
    }

    void bytesThatAreNoImageWriteNothing()
    {
        QObject parent;
        auto *manager = new VxCorvaneHeadIconMgr(&parent, &m_pool);
        manager->saveIcon("7", QByteArray("<html>not found</html>"));
        QTRY_COMPARE(manager->pendingSaveCount(), 0);
        QVERIFY(!QFile::exists(VxCorvaneHeadIconMgr::iconFilePath("7")));
        QVERIFY(!manager->hasCachedIcon("7"));
    }

    // A picture whose header announces more than any icon needs is not decoded at all; the
    // largest allowed side still is.
    void oversizedPicturesWriteNothing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("written");
        // The other side is just 2 pixels, so the picture is tiny in area and bytes. Only a limit
        // on the single side can refuse it.
        QTest::newRow("wide") << QSize(kMaxDownloadedImageSide + 1, 2) << false;
        QTest::newRow("tall") << QSize(2, kMaxDownloadedImageSide + 1) << false;
        QTest::newRow("largest side") << QSize(kMaxDownloadedImageSide, 2) << true;
    }

    void oversizedPicturesWriteNothing()
    {
        QFETCH(QSize, size);
        QFETCH(bool, written);
        QObject parent;
        auto *manager = new VxCorvaneHeadIconMgr(&parent, &m_pool);
        manager->saveIcon("31", pngBytes(size.width(), size.height()));
        QTRY_COMPARE(manager->pendingSaveCount(), 0);
        QCOMPARE(QFile::exists(VxCorvaneHeadIconMgr::iconFilePath("31")), written);
    }

    // Both saves are queued behind the blocked job when the stop comes, so neither can have
    // started. They still have to leave the pending count, or the wait for 0 would time out.
    void stoppedJobsWriteNothing()
    {
        QObject parent;
        auto *manager = new VxCorvaneHeadIconMgr(&parent, &m_pool);
        m_pool.setMaxThreadCount(1);
        QSemaphore gate;
        m_pool.start(QRunnable::create([&gate] { gate.acquire(); }));
        manager->saveIcon("8", pngBytes());
        manager->saveIcon("9", pngBytes());
        manager->stopPendingSaves();
        gate.release();
        QTRY_COMPARE(manager->pendingSaveCount(), 0);
        QVERIFY(!QFile::exists(VxCorvaneHeadIconMgr::iconFilePath("8")));
        QVERIFY(!QFile::exists(VxCorvaneHeadIconMgr::iconFilePath("9")));
    }

    void indexOfToday()
    {
        writeIcon("7");
        writeIcon("9");
        writeIcon("11");
        // The text holds an empty entry, a duplicate and an entry that is no decimal id. Reading
        // it leaves 7 and 9, and the index written back is "7;9": the damaged entries are gone for
        // good after one run.
        writeIndex("7;;7;9;../x", QDateTime::currentDateTime());
        QObject parent;
        auto *manager = new VxCorvaneHeadIconMgr(&parent, &m_pool);
        QVERIFY(manager->hasCachedIcon("7"));
        QVERIFY(manager->hasCachedIcon("9"));
        QVERIFY(!manager->hasCachedIcon("11")); // file there, but not marked
        // The index is written when the manager is destroyed, so it has to go before the file is
        // read. Deleting a QObject takes it out of its parent's children, so the parent does not
        // delete it again.
        delete manager;
        QFile index(indexPath());
        QVERIFY(index.open(QIODevice::ReadOnly));
        QCOMPARE(index.readAll(), QByteArray("7;9"));
    }

    void indexOfYesterdayIsIgnored()
    {
        // The icon file is present on purpose: the age of the index is then the one reason left
        // for the id not to count as cached.
        writeIcon("7");
        writeIndex("7", QDateTime::currentDateTime().addDays(-1));
        QObject parent;
        VxCorvaneHeadIconMgr manager(&parent, &m_pool);
        QVERIFY(!manager.hasCachedIcon("7"));
    }

    void managerGoingWithJobsQueued()
    {
        m_pool.setMaxThreadCount(1);
        // The semaphore is declared outside the inner block because the blocked job refers to it
        // until after the manager is gone.
        QSemaphore gate;
        m_pool.start(QRunnable::create([&gate] { gate.acquire(); }));
        {
            // Leaving this block destroys the parent and with it the manager while the save is
            // still queued. The job then runs without a manager and must neither touch it nor
            // write the file.
            QObject parent;
            auto *manager = new VxCorvaneHeadIconMgr(&parent, &m_pool);
            manager->saveIcon("5", pngBytes());
        }
        gate.release();
        m_pool.waitForDone();
        QVERIFY(!QFile::exists(VxCorvaneHeadIconMgr::iconFilePath("5")));
    }

    // At shutdown the pool is drained before the manager goes, and no event loop runs after:
    // a job that has run, its report still posted, must go with the manager, not wait for a
    // delivery that never comes. The job holds a copy of the picture bytes: once it is gone
    // this test's copy is the only one.
    void managerGoingAfterItsJobsRan()
    {
        const QByteArray picture = pngBytes();
        {
            QObject parent;
            auto *manager = new VxCorvaneHeadIconMgr(&parent, &m_pool);
            manager->saveIcon("6", picture);
            m_pool.waitForDone();
            // QByteArray shares its data between copies, and isDetached() is true when there is
            // just one owner. False here means that the job, though finished, still holds its
            // copy, because waitForDone() does not process events.
            QVERIFY(!picture.isDetached());
        }
        QVERIFY(picture.isDetached());
        QVERIFY(QFile::exists(VxCorvaneHeadIconMgr::iconFilePath("6")));
    }
};

QTEST_MAIN(TestHeadIconCache)
#include "tst_headiconcache.moc"
