// The bounded group-id wait: the group id is field 15 of the file-state record, answers of
// a signed-out service are ignored, and the wait ends at 4000 ms without taking user input.

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include "service/vgroupidgeteventloop.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"

// Queues a key event as the window system would; the public test functions deliver at once.
class QWindowSystemInterface
{
public:
    // Empty tag that picks the delivery mode as a template argument. With AsynchronousDelivery the
    // event goes into the window system queue and waits there until an event loop takes it.
    struct AsynchronousDelivery
    {
    };
    // Declared without a body, so the call below links to the instantiation in the Qt library. The
    // parameter types must match that one exactly, or the link fails.
    template<typename Delivery>
    static bool handleKeyEvent(QWindow *window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                               const QString &text = QString(), bool autorepeat = false, ushort count = 1);
};

namespace {

// Builds a record of the given number of fields, f0, f1 and so on, with field 3 left empty. A
// parser that dropped empty parts would shift the rest: record(17) would then give f16 at index 15
// instead of f15.
QString record(int fields)
{
    QStringList parts;
    for (int i = 0; i < fields; ++i)
        parts << (i == 3 ? QString() : QStringLiteral("f%1").arg(i));
    return parts.join(QLatin1Char('|'));
}

class KeyCounter : public QWidget
{
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent *) override { ++keys; }
};

} // namespace

class TestGroupIdWait : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VxApplication::instance()->initCore();
    }

    void fieldFifteen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("groupId");
        QTest::newRow("16 fields") << record(16) << "f15";
        QTest::newRow("17 fields") << record(17) << "f15";
        // Fields count from 0, so 15 of them end at f14 and index 15 does not exist.
        QTest::newRow("15 fields") << record(15) << "";
        QTest::newRow("empty") << "" << "";
        // The trailing separator makes a sixteenth field that is present but empty; it gives the
        // same empty id as a missing one.
        QTest::newRow("empty field 15") << record(15) + "|" << "";
    }

    void fieldFifteen()
    {
        QFETCH(QString, text);
        QFETCH(QString, groupId);
        QCOMPARE(VGroupIDGetEventLoop::groupIdFromFileState(text), groupId);
    }

    void answerUnderActivePath_data()
    {
        QTest::addColumn<QString>("logined");
        QTest::addColumn<int>("fields");
        QTest::addColumn<QString>("groupId");
        QTest::newRow("16 fields") << "true" << 16 << "f15";
        QTest::newRow("15 fields") << "true" << 15 << "";
        // The record is long enough to hold f15, so only the sign-in flag can make this id empty.
        QTest::newRow("signed out") << "false" << 16 << "";
    }

    void answerUnderActivePath()
    {
        QFETCH(QString, logined);
        QFETCH(int, fields);
        QFETCH(QString, groupId);
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = core->newDocument(m_dir.filePath("team.zel"));
        QVERIFY(SUCCEEDED(core->saveAs(doc, m_dir.filePath("team.zel"), core->openFormatCode())));
        core->setActiveDocument(doc);
        VGroupIDGetEventLoop loop;
        VRpcResponse response;
        response.insert("logined", logined);
        // The answer is keyed by file path, here the same path the active document was saved
        // under.
        response.insert(m_dir.filePath("team.zel"), record(fields));
        loop.onGetFileStateFinished(true, QString(), response);
        QCOMPARE(loop.groupId(), groupId);
        core->closeAll();
    }

    void endsAtTimeoutWithoutUserInput()
    {
        VHostCore::instance()->signOut();
        KeyCounter widget;
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.activateWindow();
        widget.setFocus();

        VGroupIDGetEventLoop loop;
        // Fires 200 ms into the wait, from the event loop that getGroupId runs, so the key is
        // queued while the wait is still on.
        QTimer::singleShot(200, &widget, [&widget] {
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                widget.windowHandle(), QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        });
        QElapsedTimer waited;
        waited.start();
        loop.getGroupId(m_dir.filePath("none.zel"));
        const qint64 elapsed = waited.elapsed();
        QVERIFY2(elapsed >= VGroupIDGetEventLoop::kTimeoutMs, qPrintable(QString::number(elapsed)));
        // With a limit of 4000 ms, the wait must end between 4000 and 5500 ms.
        QVERIFY2(elapsed < VGroupIDGetEventLoop::kTimeoutMs + 1500, qPrintable(QString::number(elapsed)));
        QCOMPARE(loop.groupId(), QString());
        // The key waited in the queue and arrives once input is taken again.
        QCOMPARE(widget.keys, 0);
        // Runs the event loop until the key arrives, which shows that the wait held it back and
        // did not discard it.
        QTRY_COMPARE(widget.keys, 1);
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TestGroupIdWait test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_groupidwait.moc"
