// Failures kept from the host: a call that throws through guarded() answers the fallback and
// leaves exactly one error line in the host's log naming the file and line of the guard;
// the module instance's notification filter does the same for a host object that throws.

#include <QtTest>

#include <stdexcept>

#include "core/boundaryguard.h"
#include "core/vxcorvaneinstance.h"
#include "vcorenotify.h"
#include "vrtrecords.h"
#include "vxapplication.h"
#include "vxlogger.h"

namespace {

// The host's log also holds lines of other categories. Filtering by "corvane" lets the tests
// demand an exact number of lines without counting what the host wrote itself.
QList<QJsonObject> moduleLog()
{
    QList<QJsonObject> lines;
    for (const QJsonObject &record : vrt::records::read(VxLogger::recordsName())) {
        if (record.value("category").toString() == "corvane")
            lines.append(record);
    }
    return lines;
}

// A host object whose every query throws, as a broken host interface might.
class ThrowingObject final : public IUnknown
{
public:
    HRESULT QueryInterface(REFIID, void **) override { throw std::runtime_error("query exploded"); }
    // The counts are constants because the test keeps the object on its stack; a Release() that
    // deleted it would destroy memory it does not own.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
};

enum class Thrown { StdException, Other };

} // namespace

// Lets the enum travel through QVariant, which addColumn() and QFETCH use for the row values.
Q_DECLARE_METATYPE(Thrown)

class TstBoundaryGuard : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The log is a file that outlives a single test, so it is removed here to make "exactly
        // one line" hold per row.
        QFile::remove(vrt::records::filePath(VxLogger::recordsName()));
        QVERIFY(moduleLog().isEmpty());
    }

    void passingCallAnswersItsResultAndLogsNothing()
    {
        QCOMPARE(guarded(-1, [] { return 42; }), 42);
        QVERIFY(moduleLog().isEmpty());
    }

    void throwingCallIsLoggedOnceWithFileAndLine_data()
    {
        QTest::addColumn<Thrown>("thrown");
        QTest::addColumn<QString>("reason");
        QTest::newRow("std::exception") << Thrown::StdException << "disk gone";
        QTest::newRow("anything else") << Thrown::Other << "unknown exception";
    }

    void throwingCallIsLoggedOnceWithFileAndLine()
    {
        QFETCH(Thrown, thrown);
        QFETCH(QString, reason);
        const auto call = [thrown]() -> int {
            if (thrown == Thrown::StdException)
                throw std::runtime_error("disk gone");
            // An int is not derived from std::exception, so only a catch-all handler can stop it
            // and there is no what() to log; hence the fixed reason "unknown exception".
            throw 7;
        };
        // Both statements must stay on one source line: __LINE__ then equals the line the guard
        // reports, and splitting them would make the check below look for the wrong number.
        const int line = __LINE__; const int result = guarded(-1, call);
        QCOMPARE(result, -1);

        const QList<QJsonObject> lines = moduleLog();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().value("level").toString(), QString("error"));
        const QString message = lines.first().value("message").toString();
        QVERIFY2(message.contains(QStringLiteral("tst_boundaryguard.cpp:%1:").arg(line)), qPrintable(message));
        QVERIFY2(message.endsWith(reason), qPrintable(message));
    }

    void notificationFilterLogsAThrowingHostObjectOnce()
    {
        VxCorvaneInstance *instance = VxCorvaneInstance::instance();
        QVERIFY(instance);
        ThrowingObject object;
        VCoreNotifyRecord record;
        record.code = VNotifyDocumentAdded;
        record.object = &object;
        // The filter queries the object, the query throws, and 1 is the fallback the caller sees
        // in place of the exception.
        QCOMPARE(instance->filterNotify(&record), 1);

        const QList<QJsonObject> lines = moduleLog();
        QCOMPARE(lines.size(), 1);
        const QString message = lines.first().value("message").toString();
        QVERIFY2(message.contains(QStringLiteral("vxcorvaneinstance_notify.cpp:")), qPrintable(message));
        QVERIFY2(message.endsWith(QStringLiteral("query exploded")), qPrintable(message));
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstBoundaryGuard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_boundaryguard.moc"
