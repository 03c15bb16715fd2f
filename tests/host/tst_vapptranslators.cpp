// Translations installed on the application by folder, and removed again.

#include "vapptranslators.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtTest>

// Checks translator installation by its visible effect: one source text is looked up through
// QCoreApplication before and after each change, next to the list of files recorded for the
// folder. The installed translators are state of the whole application, so each case relies on its
// local VAppTranslators removing them when it goes out of scope.
class TestVAppTranslators : public QObject
{
    Q_OBJECT

    const QString m_folder = QFileInfo(QStringLiteral(TRANSLATORS_TEST_QM)).absolutePath();
    const QString m_file = QFileInfo(QStringLiteral(TRANSLATORS_TEST_QM)).fileName();

    // Gives "lesen" while the test's .qm file is installed; with no matching translator, Qt
    // returns the source text "read".
    static QString readText() { return QCoreApplication::translate("TestVAppTranslators", "read"); }

private slots:
    void installsAndRemovesByFolder()
    {
        vrt::VAppTranslators translators;
        QCOMPARE(readText(), QStringLiteral("read"));
        QVERIFY(translators.installTranslation(m_folder + QStringLiteral("/"), {m_file}));
        QCOMPARE(readText(), QStringLiteral("lesen"));
        QCOMPARE(translators.installedFiles(m_folder), QStringList(m_file));

        // Installing the folder again replaces its translators instead of stacking them.
        QVERIFY(translators.installTranslation(m_folder, {m_file}));
        QCOMPARE(translators.installedFiles(m_folder), QStringList(m_file));

        // Installed with a trailing slash, queried without one and removed through "/./": the
        // three spellings must count as one folder.
        translators.uninstallTranslation(m_folder + QStringLiteral("/./"));
        QCOMPARE(readText(), QStringLiteral("read"));
        QVERIFY(translators.installedFiles(m_folder).isEmpty());
    }

    void missingFileIsReported()
    {
        vrt::VAppTranslators translators;
        // The missing first file makes the result false, yet the file after it is still installed
        // and listed.
        QVERIFY(!translators.installTranslation(m_folder, {QStringLiteral("nosuch.qm"), m_file}));
        QCOMPARE(translators.installedFiles(m_folder), QStringList(m_file));
        QCOMPARE(readText(), QStringLiteral("lesen"));
        QVERIFY(!translators.installTranslation(QStringLiteral("/nonexistent/mui/"), {QStringLiteral("corvane.qm")}));
        QVERIFY(translators.installedFiles(QStringLiteral("/nonexistent/mui/")).isEmpty());
    }

    void destructionRemovesTranslations()
    {
        QCOMPARE(readText(), QStringLiteral("read")); // the previous case's object is gone
        {
            vrt::VAppTranslators translators;
            QVERIFY(translators.installTranslation(m_folder, {m_file}));
            QCOMPARE(readText(), QStringLiteral("lesen"));
        }
        QCOMPARE(readText(), QStringLiteral("read"));
        QVERIFY(vrt::VAppTranslators::instance());
        QCOMPARE(vrt::VAppTranslators::instance(), vrt::VAppTranslators::instance());
    }
};

QTEST_GUILESS_MAIN(TestVAppTranslators)
#include "tst_vapptranslators.moc"
