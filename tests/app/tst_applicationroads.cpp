// The protection roads of each application through zelhost --app against the stand-in
// services: the word processor ("zel"), the presentation program ("vok"), the spreadsheet
// ("ux") and the PDF viewer ("pdf"). Each row runs a script in a folder and host root of its
// own and checks the files on disk and the save records the module handed the host (the road
// fixture fails any run whose records the host does not know for the application).

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "vdocformats.h"
#include "vdocumentdata.h"
#include "vdocumentenvelope.h"
#include "zelhostroad.h"

using Run = ZelhostRoad::Run;

namespace {

struct Application
{
    QString name;
    QString open;          // the open-format suffix
    QString other;         // a suffix the application protects that is not the open one
    int openFormat;
    int protectionFormat;
    int unencryptable;     // a format code that cannot carry the protection
    QString record;        // the save-parameter record of the application
};

const QList<Application> kApplications{
    {"zel", "docx", "doc", vformat::ZelOpenXml, vformat::ZelProtected, vformat::ZelPlainText, "ZelSaveParams"},
    {"vok", "pptx", "ppt", vformat::VokOpenXml, vformat::VokProtected, 12, "VokSaveParams"},
    {"ux", "xlsx", "xls", vformat::UxOpenXml, vformat::UxProtected, 5, "UxSaveParams"},
};

Application application(const QString &name)
{
    for (const Application &a : kApplications) {
        if (a.name == name)
            return a;
    }
    return Application{};
}

qint64 field(const QJsonObject &save, int number)
{
    const QJsonValue v = save.value(QStringLiteral("fields")).toObject().value(QString::number(number));
    return v.isUndefined() ? -1 : qint64(v.toDouble());
}

QString quoted(const QString &path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

// A new document protected with the second-generation dialog's button.
QString secondGenerationProtectScript(const QString &path)
{
    return QStringLiteral("new %1\n"
                          "trigger AccountEncyption\n"
                          "wait dialog DlgDocSecurityV2\n"
                          "answer name applyAccountEncryptBtn\n"
                          "expect protected\n"
                          "answer name closeButton\n"
                          "wait idle\n")
        .arg(quoted(path));
}

} // namespace

class TstApplicationRoads : public QObject
{
    Q_OBJECT

    ZelhostRoad m_road;
    QString m_dir;   // the running row's folder
    QString m_app;

    QString path(const QString &name) const { return m_dir + QLatin1Char('/') + name; }

    // The row's folder, empty, with a host root of its own (the copy notices are shown once
    // per account and root).
    void startRow(const QString &app, const QString &row)
    {
        m_app = app;
        m_dir = m_road.root() + QStringLiteral("/roads/") + app + QLatin1Char('-') + row;
        QDir(m_dir).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir + QStringLiteral("/root")));
    }

    Run zelhost(const QString &name, const QString &script)
    {
        return m_road.zelhost(m_app + QLatin1Char('-') + name + QStringLiteral(".zs"), QStringLiteral("timeout 20000\n") + script,
                              QStringList{"--app", m_app, "--root", path("root")} + m_road.account("alice.owner"));
    }

    QList<QJsonObject> saveLog() const
    {
        QList<QJsonObject> entries;
        QFile log(path("root/logs/savelog.jsonl"));
        if (!log.open(QIODevice::ReadOnly))
            return entries;
        for (const QByteArray &line : log.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                entries << QJsonDocument::fromJson(line).object();
        }
        return entries;
    }

    // The last save the module made through a save-parameter record or the automation save-as.
    QJsonObject lastModuleSave() const
    {
        const QList<QJsonObject> log = saveLog();
        for (int i = log.size() - 1; i >= 0; --i) {
            const QString op = log.at(i).value("op").toString();
            if (op == QLatin1String("saveWithParams") || op == QLatin1String("automationSaveAs"))
                return log.at(i);
        }
        return QJsonObject();
    }

    static QJsonObject envelope(const QString &file) { return ZelhostRoad::readEnvelope(file); }
    static bool isProtected(const QString &file)
    {
        return !envelope(file).value("protection").toObject().value("docguid").toString().isEmpty();
    }
    static int formatOf(const QString &file) { return envelope(file).value("format").toInt(-1); }
    // The file's open password is the text.
    static bool openPasswordIs(const QString &file, const QString &text)
    {
        QFile in(file);
        VHostDocumentData data;
        return in.open(QIODevice::ReadOnly) && VDocumentEnvelope::read(in.readAll(), &data, nullptr)
               && data.openPassword.matches(text);
    }

    // A document file written as the host writes one; with a modify password it opens
    // read-only unless the password is given.
    static bool writeDocument(const QString &file, int format, const QString &modifyPassword)
    {
        VHostDocumentData data;
        data.formatCode = format;
        data.content = QStringLiteral("kept words");
        if (!modifyPassword.isEmpty())
            data.modifyPassword = VPasswordSecret::fromText(modifyPassword);
        QFile out(file);
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(VDocumentEnvelope::write(data)) > 0;
    }

    static QString protectScript(const QString &opening, const QString &between = QString())
    {
        return opening
               + QStringLiteral("trigger AccountEncyption\n"
                                "wait dialog CorvaneDlgV3\n"
                                "answer name pushButton_protect\n")
               + between
               + QStringLiteral("answer name pushButton_close\n"
                                "wait idle\n");
    }

    static QString unprotectScript()
    {
        return QStringLiteral("trigger AccountEncyption\n"
                              "wait dialog CorvaneDlgV3\n"
                              "answer name pushButton_protect\n"
                              "answer text Ok\n"
                              "answer name pushButton_close\n"
                              "wait idle\n"
                              "expect unprotected\n");
    }

    void expectRun(const Run &run)
    {
        QString log;
        for (const QJsonObject &e : saveLog())
            log += QString::fromUtf8(QJsonDocument(e).toJson(QJsonDocument::Compact)) + QLatin1Char('\n');
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out + QStringLiteral("\nsaves:\n") + log));
    }

    // The save record of a protecting save into file.
    void expectProtectionSave(const QJsonObject &save, const QString &file)
    {
        const Application a = application(m_app);
        QCOMPARE(save.value("op").toString(), QStringLiteral("saveWithParams"));
        QCOMPARE(save.value("record").toString(), a.record);
        QCOMPARE(field(save, 2), qint64(a.protectionFormat));
        QCOMPARE(field(save, 10), qint64(0));
        QCOMPARE(QFileInfo(save.value("path").toString()), QFileInfo(file));
        QCOMPARE(save.value("result").toString(), QStringLiteral("0x00000000"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_road.start(), qPrintable(m_road.services().errorOutput()));
    }

    void cleanupTestCase() { m_road.stop(); }

    void protectRoads_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("row");
        for (const Application &a : kApplications) {
            for (const char *row : {"own path", "open-format copy", "copy exists", "read-only copy", "only adding"})
                QTest::addRow("%s: %s", qPrintable(a.name), row) << a.name << QString::fromLatin1(row);
        }
    }

    void protectRoads()
    {
        QFETCH(QString, app);
        QFETCH(QString, row);
        startRow(app, QString(row).replace(QLatin1Char(' '), QLatin1Char('-')));
        const Application a = application(app);

        if (row == QLatin1String("own path")) {
            // A document in a format that carries the protection is saved over its file.
            const QString plan = path("plan." + a.open);
            expectRun(zelhost("own", protectScript(QStringLiteral("new %1\n").arg(quoted(plan))) + "expect protected\n"));
            QVERIFY(isProtected(plan));
            QCOMPARE(formatOf(plan), a.protectionFormat);
            expectProtectionSave(lastModuleSave(), plan);
        } else if (row == QLatin1String("open-format copy")) {
            // A format that cannot carry it: the copy named up to the first dot with the open
            // suffix is protected; the document's own file stays as it was.
            const QString notes = path("notes.final.txt");
            const QString copy = path("notes." + a.open);
            expectRun(zelhost("copy", protectScript(QStringLiteral("new %1\nsaveas %1 %2\n").arg(quoted(notes)).arg(a.unencryptable),
                                                    "answer text \"i know\"\n")));
            QVERIFY2(QFile::exists(copy), qPrintable(QDir(m_dir).entryList().join(' ')));
            QVERIFY(isProtected(copy));
            QCOMPARE(formatOf(copy), a.protectionFormat);
            QVERIFY(!isProtected(notes));
            QCOMPARE(formatOf(notes), a.unencryptable);
            expectProtectionSave(lastModuleSave(), copy);
        } else if (row == QLatin1String("copy exists")) {
            // The copy's name is taken: the document is protected where it is, the other file
            // is not touched.
            const QString notes = path("notes.final.txt");
            const QString taken = path("notes." + a.open);
            QVERIFY(writeDocument(taken, a.openFormat, QString()));
            QFile takenFile(taken);
            QVERIFY(takenFile.open(QIODevice::ReadOnly));
            const QByteArray takenBytes = takenFile.readAll();
            takenFile.close();
            expectRun(zelhost("exists", protectScript(QStringLiteral("new %1\nsaveas %1 %2\n").arg(quoted(notes)).arg(a.unencryptable))
                                            + "expect protected\n"));
            QVERIFY(isProtected(notes));
            QCOMPARE(formatOf(notes), a.protectionFormat);
            QVERIFY(takenFile.open(QIODevice::ReadOnly));
            QCOMPARE(takenFile.readAll(), takenBytes);
            const QJsonObject save = lastModuleSave();
            expectProtectionSave(save, notes);
            // In place: the module gave the document its owner entry before the save.
            const QJsonArray found = save.value("principals").toArray();
            QVERIFY2(!found.isEmpty(), qPrintable(QJsonDocument(save).toJson()));
            QCOMPARE(found.at(0).toObject().value("id").toString(), QStringLiteral("10001"));
        } else if (row == QLatin1String("read-only copy")) {
            // Opened without its modify password: the copy beside it is protected, the user is
            // told where it is, and the open document stays unprotected as its file is.
            const QString locked = path("locked." + a.other);
            const QString copy = path("locked." + a.open);
            QVERIFY(writeDocument(locked, a.openFormat, QStringLiteral("modify")));
            expectRun(zelhost("readonly", protectScript(QStringLiteral("open %1\n").arg(quoted(locked)),
                                                        "answer text \"i know\"\nanswer text OK\n")
                                              + "expect unprotected\n"));
            QVERIFY2(QFile::exists(copy), qPrintable(QDir(m_dir).entryList().join(' ')));
            QVERIFY(isProtected(copy));
            QVERIFY(!isProtected(locked));
            expectProtectionSave(lastModuleSave(), copy);
        } else {
            // Only adding people (the save-as retry): saved where it is, whatever its format.
            const QString draft = path("draft.final.txt");
            const QString copy = path("draft.copy.txt");
            expectRun(zelhost("onlyadd", QStringLiteral("new %1\nsaveas %1 %3\nretrysaveas AccountEncyption %2 %3\n"
                                                        "wait dialog CorvaneDlgV3\n"
                                                        "answer name pushButton_protect\n"
                                                        "answer name pushButton_close\n"
                                                        "wait idle\n"
                                                        "expect nodialog\n"
                                                        "expect protected\n")
                                             .arg(quoted(draft), quoted(copy))
                                             .arg(a.unencryptable)));
            QVERIFY(isProtected(copy));
            QCOMPARE(formatOf(copy), a.protectionFormat);
            QVERIFY(!QFile::exists(path("draft." + a.open)));
            expectProtectionSave(lastModuleSave(), copy);
        }
    }

    void unprotectRoads_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("row");
        for (const Application &a : kApplications) {
            for (const char *row : {"open suffix", "converted file", "converted file exists"})
                QTest::addRow("%s: %s", qPrintable(a.name), row) << a.name << QString::fromLatin1(row);
        }
    }

    // Removing the protection saves the document in the open format first.
    void unprotectRoads()
    {
        QFETCH(QString, app);
        QFETCH(QString, row);
        startRow(app, QString(row).replace(QLatin1Char(' '), QLatin1Char('-')));
        const Application a = application(app);

        if (row == QLatin1String("open suffix")) {
            // Already in the open suffix (written in capitals): saved over its own file.
            const QString plan = path("plan." + a.open.toUpper());
            expectRun(zelhost("open", protectScript(QStringLiteral("new %1\n").arg(quoted(plan))) + unprotectScript()));
            QVERIFY(!isProtected(plan));
            QCOMPARE(formatOf(plan), a.openFormat);
            const QJsonObject save = lastModuleSave();
            QCOMPARE(save.value("op").toString(), QStringLiteral("saveWithParams"));
            QCOMPARE(save.value("record").toString(), a.record);
            QCOMPARE(QFileInfo(save.value("medium").toObject().value("path").toString()), QFileInfo(plan));
            // The in-place copy of the open format: no save-as field, the decrypt flag.
            QCOMPARE(field(save, 5), qint64(0));
            QCOMPARE(field(save, 10), qint64(1));
            QCOMPARE(field(save, app == QLatin1String("vok") ? 12 : 2), qint64(a.openFormat));
        } else if (row == QLatin1String("converted file")) {
            // Another suffix: the open-format file keeps every dot of the name but the last.
            const QString original = path("Q3.final." + a.other);
            const QString converted = path("Q3.final." + a.open);
            expectRun(zelhost("convert", protectScript(QStringLiteral("new %1\n").arg(quoted(original))) + unprotectScript()
                                             + QStringLiteral("expect document %1\n").arg(quoted(converted))));
            QVERIFY(QFile::exists(converted));
            QVERIFY(!isProtected(converted));
            QCOMPARE(formatOf(converted), a.openFormat);
            QVERIFY(isProtected(original));
            const QJsonObject save = lastModuleSave();
            QCOMPARE(QFileInfo(save.value("path").toString()), QFileInfo(converted));
            QCOMPARE(save.value("format").toInt(), a.openFormat);
            if (app == QLatin1String("zel")) {
                // The word processor's automation save-as writes it.
                QCOMPARE(save.value("op").toString(), QStringLiteral("automationSaveAs"));
            } else {
                QCOMPARE(save.value("op").toString(), QStringLiteral("saveWithParams"));
                QCOMPARE(field(save, 10), qint64(1));
            }
        } else {
            // The converted name is taken: the document's own file in the open format.
            const QString original = path("Q3.final." + a.other);
            const QString taken = path("Q3.final." + a.open);
            QVERIFY(writeDocument(taken, a.openFormat, QString()));
            QFile takenFile(taken);
            QVERIFY(takenFile.open(QIODevice::ReadOnly));
            const QByteArray takenBytes = takenFile.readAll();
            takenFile.close();
            expectRun(zelhost("taken", protectScript(QStringLiteral("new %1\n").arg(quoted(original))) + unprotectScript()));
            QVERIFY(!isProtected(original));
            QCOMPARE(formatOf(original), a.openFormat);
            QVERIFY(takenFile.open(QIODevice::ReadOnly));
            QCOMPARE(takenFile.readAll(), takenBytes);
            const QJsonObject save = lastModuleSave();
            QCOMPARE(save.value("op").toString(), QStringLiteral("saveWithParams"));
            QCOMPARE(QFileInfo(save.value("path").toString()), QFileInfo(original));
            QCOMPARE(field(save, 2), qint64(a.openFormat));
            QCOMPARE(field(save, 10), qint64(1));
        }
    }

    void passwordRoads_data()
    {
        QTest::addColumn<QString>("app");
        for (const Application &a : kApplications)
            QTest::newRow(qPrintable(a.name)) << a.name;
    }

    // Password set in the application's password dialog and saved; then the dialog's link
    // converts the password protection into account protection.
    void passwordRoads()
    {
        QFETCH(QString, app);
        startRow(app, QStringLiteral("passwords"));
        const Application a = application(app);
        const QString plan = path("secret." + a.open);
        expectRun(zelhost("password", QStringLiteral("new %1\n"
                                                     "trigger PasswordEncryption\n"
                                                     "wait dialog PasswordEncryDlg\n"
                                                     "type edPassword opensesame\n"
                                                     "type edConfirmPassword opensesame\n"
                                                     "answer name pushButton_apply\n"
                                                     "wait idle\n"
                                                     "save\n")
                                          .arg(quoted(plan))));
        QVERIFY(openPasswordIs(plan, QStringLiteral("opensesame")));
        QVERIFY(!isProtected(plan));

        const QString other = path("private." + a.open);
        expectRun(zelhost("convert", QStringLiteral("new %1\n"
                                                    "trigger PasswordEncryption\n"
                                                    "wait dialog PasswordEncryDlg\n"
                                                    "answer link label_convert2privatedoc\n"
                                                    "wait dialog CorvaneDlgV3\n"
                                                    "answer name pushButton_protect\n"
                                                    "answer name pushButton_close\n"
                                                    "wait idle\n"
                                                    "expect nodialog\n"
                                                    "expect protected\n")
                                         .arg(quoted(other))));
        QVERIFY(isProtected(other));
        expectProtectionSave(lastModuleSave(), other);
    }

    // The presentation program's and the spreadsheet's second-generation dialog (the compact
    // and the new password dialogs turned off): protected over its own file, unprotected with
    // the link, then a password set on its page and saved.
    void secondGenerationRoads_data()
    {
        QTest::addColumn<QString>("app");
        for (const char *app : {"vok", "ux"})
            QTest::newRow(app) << QString::fromLatin1(app);
    }

    void secondGenerationRoads()
    {
        QFETCH(QString, app);
        startRow(app, QStringLiteral("second-generation"));
        const Application a = application(app);
        expectRun(zelhost("warm", QStringLiteral("new %1\nquit\n").arg(quoted(path("warm." + a.open)))));
        QVERIFY(ZelhostRoad::setModuleSwitches(path("root"), {"isAllowOpenV3dlg", "isAllowOpenNewPwDlg"}, false));

        const QString plan = path("plan." + a.open);
        expectRun(zelhost("protect", secondGenerationProtectScript(plan)));
        QVERIFY(isProtected(plan));
        QCOMPARE(formatOf(plan), a.protectionFormat);
        expectProtectionSave(lastModuleSave(), plan);

        expectRun(zelhost("unprotect", QStringLiteral("open %1\n"
                                                      "trigger AccountEncyption\n"
                                                      "wait dialog DlgDocSecurityV2\n"
                                                      "answer link accountDecrypt\n"
                                                      "answer text Ok\n"
                                                      "wait button applyAccountEncryptBtn\n"
                                                      "answer name closeButton\n"
                                                      "wait idle\n"
                                                      "expect unprotected\n")
                                           .arg(quoted(plan))));
        QVERIFY(!isProtected(plan));
        QCOMPARE(formatOf(plan), a.openFormat);
        const QJsonObject save = lastModuleSave();
        QCOMPARE(save.value("op").toString(), QStringLiteral("saveWithParams"));
        QCOMPARE(save.value("record").toString(), a.record);
        QCOMPARE(QFileInfo(save.value("medium").toObject().value("path").toString()), QFileInfo(plan));
        QCOMPARE(field(save, 10), qint64(1));
        QCOMPARE(field(save, app == QLatin1String("vok") ? 12 : 2), qint64(a.openFormat));

        expectRun(zelhost("password", QStringLiteral("open %1\n"
                                                     "trigger PasswordEncryption\n"
                                                     "wait dialog DlgDocSecurityV2\n"
                                                     "type lineEditOpenFilePassword opensesame\n"
                                                     "type lineEditOpenFilePasswordAgain opensesame\n"
                                                     "answer name applyPasswordEncryptionBtn\n"
                                                     "wait idle\n"
                                                     "save\n")
                                          .arg(quoted(plan))));
        QVERIFY(openPasswordIs(plan, QStringLiteral("opensesame")));
        QVERIFY(!isProtected(plan));
    }

    // The PDF viewer: protected and unprotected over its own file in the second-generation
    // dialog; it has no copy and no password of its own, and a PDF it may not save keeps its
    // protection without a save being tried.
    void pdfRoads()
    {
        startRow(QStringLiteral("pdf"), QStringLiteral("roads"));
        const QString scan = path("scan.pdf");
        expectRun(zelhost("protect", secondGenerationProtectScript(scan)));
        QVERIFY(isProtected(scan));
        QJsonObject save = lastModuleSave();
        QCOMPARE(save.value("record").toString(), QStringLiteral("ZelSaveParams"));
        QCOMPARE(QFileInfo(save.value("medium").toObject().value("path").toString()), QFileInfo(scan));
        QCOMPARE(field(save, 8), qint64(1));
        QCOMPARE(field(save, 10), qint64(0));
        for (int n : {3, 6, 7, 14})
            QCOMPARE(field(save, n), qint64(1));

        // Read-only now (a modify password it was opened without): the decryption stops
        // before any save.
        VHostDocumentData data;
        {
            QFile file(scan);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QString error;
            QVERIFY2(VDocumentEnvelope::read(file.readAll(), &data, &error), qPrintable(error));
        }
        VHostDocumentData locked = data.clone();
        locked.modifyPassword = VPasswordSecret::fromText(QStringLiteral("modify"));
        const QString lockedPath = path("locked.pdf");
        {
            QFile file(lockedPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(VDocumentEnvelope::write(locked));
        }
        expectRun(zelhost("unprotect", QStringLiteral("open %1\n"
                                                      "trigger AccountEncyption\n"
                                                      "wait dialog DlgDocSecurityV2\n"
                                                      "answer link accountDecrypt\n"
                                                      "answer text Ok\n"
                                                      "answer name closeButton\n"
                                                      "wait idle\n"
                                                      "expect unprotected\n")
                                           .arg(quoted(scan))));
        QVERIFY(!isProtected(scan));
        save = lastModuleSave();
        QCOMPARE(QFileInfo(save.value("medium").toObject().value("path").toString()), QFileInfo(scan));
        QCOMPARE(field(save, 8), qint64(0));
        QCOMPARE(field(save, 10), qint64(1));
        for (int n : {3, 6, 7, 14})
            QCOMPARE(field(save, n), qint64(1));

        const int savesBefore = saveLog().size();
        expectRun(zelhost("readonly", QStringLiteral("open %1\n"
                                                     "trigger AccountEncyption\n"
                                                     "wait dialog DlgDocSecurityV2\n"
                                                     "answer link accountDecrypt\n"
                                                     "answer text Ok\n"
                                                     "answer name closeButton\n"
                                                     "wait idle\n"
                                                     "expect protected\n")
                                          .arg(quoted(lockedPath))));
        QVERIFY(isProtected(lockedPath));
        QCOMPARE(saveLog().size(), savesBefore);

        // No password of its own: the password page's apply writes nothing.
        expectRun(zelhost("password", QStringLiteral("open %1\n"
                                                     "trigger PasswordEncryption\n"
                                                     "wait dialog DlgDocSecurityV2\n"
                                                     "type lineEditOpenFilePassword opensesame\n"
                                                     "type lineEditOpenFilePasswordAgain opensesame\n"
                                                     "answer name applyPasswordEncryptionBtn\n"
                                                     "expect dialog DlgDocSecurityV2\n"
                                                     "answer name closeButton\n"
                                                     "wait idle\n"
                                                     "save\n")
                                          .arg(quoted(scan))));
        QVERIFY(envelope(scan).value("passwords").isNull());
    }
};

QTEST_GUILESS_MAIN(TstApplicationRoads)

#include "tst_applicationroads.moc"
