// The document envelope: round trip, refusal of bad files, passwords kept as digests.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "hostdocfixture.h"
#include "ivdocumentpasswords.h"
#include "vdocformats.h"
#include "vdocumentdata.h"

// Saves documents through the host, reads the files back and checks what survives, what is refused
// and with which message. The refusal table starts from one envelope the host itself wrote and
// spoils a single thing per row, so each message can be tied to its cause. Password tests look at
// the raw bytes first and then reopen the same file with missing, wrong and right passwords, given
// directly or through the prompt callback. The host is reset before each test and row, while the
// temporary directory is shared, so file names must differ where tests must not meet.
class TestDocumentEnvelope : public QObject
{
    Q_OBJECT

private:
    // Returns an empty path on failure, since the QVERIFY macros cannot be used in a function that
    // returns a value. The caller has to check it.
    QString writeFile(const QByteArray &bytes)
    {
        // The counter gives each table row a file of its own.
        const QString path = m_dir.filePath(QStringLiteral("doc%1.zel").arg(++m_count));
        QFile f(path);
        // A short write counts as a failure too; otherwise a row could be refused for being cut
        // off and not for its own fault.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    // Uses the host's own save, so the rows start from an envelope with all the fields it writes.
    // An empty result means that the file could not be read back.
    QByteArray validEnvelope()
    {
        const QString path = m_dir.filePath(QStringLiteral("valid.zel"));
        VHostCore *core = VHostCore::instance();
        core->signIn(QStringLiteral("1001"), QStringLiteral("Ann"));
        VHostDocument *doc = core->newDocument(path);
        doc->setContent(QStringLiteral("hello"));
        // QCOMPARE leaves by a plain return, which does not compile in a function returning
        // QByteArray. Inside the lambda it leaves just the lambda; the failure is still recorded
        // and the code below goes on.
        [&] { QCOMPARE(core->saveAs(doc, path, vformat::ZelProtected), S_OK); }();
        core->closeDocument(doc);
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    int m_count = 0;

private slots:
    void init() { resetHost(); }
    void cleanup() { HOST_VERIFY_BALANCED(); }

    void roundTripKeepsEverything()
    {
        VHostCore *core = VHostCore::instance();
        // The last argument is the account's company; the protected save stores it and it is read
        // back as companyId 77 below.
        core->signIn(QStringLiteral("1001"), QStringLiteral("Ann"), QString(), QStringLiteral("77"));
        const QString path = m_dir.filePath(QStringLiteral("round.zel"));
        VHostDocument *doc = core->newDocument(path);
        doc->setContent(QStringLiteral("Text with ünïcode ✓"));
        doc->data().passwordHint = QStringLiteral("the usual");
        doc->data().encryption = VEncryptionOptions{QStringLiteral("Provider"), QStringLiteral("AES"), 256, true};
        // The principals are the module's; the save adds none.
        IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
        QCOMPARE(rights->setPrincipal(u"1001", 2, 0xDF, nullptr), S_OK);
        // The entry handed out carries a reference that must be released. Its title is set after
        // the principal was added and still reaches the saved document.
        IVPermission *department = nullptr;
        QCOMPARE(rights->setPrincipal(u"12", 4, 0x01, &department), S_OK);
        QCOMPARE(department->setTitle(u"Sales ✓"), S_OK);
        department->Release();
        QCOMPARE(core->saveAs(doc, path, vformat::ZelProtected), S_OK);
        // Kept as a copy before the close, because doc must not be used once closeDocument() has
        // taken it.
        const QString guid = doc->docGuid();
        core->closeDocument(doc);

        QString error;
        doc = core->openDocument(path, &error);
        QVERIFY2(doc, qPrintable(error));
        QCOMPARE(doc->content(), QStringLiteral("Text with ünïcode ✓"));
        QCOMPARE(doc->formatCode(), vformat::ZelProtected);
        QCOMPARE(doc->docGuid(), guid);
        QCOMPARE(doc->data().creatorId, qint64(1001));
        QCOMPARE(doc->data().companyId, qint64(77));
        QCOMPARE(doc->data().passwordHint, QStringLiteral("the usual"));
        QCOMPARE(doc->data().encryption.keyLength, 256);
        QVERIFY(doc->data().encryption.encryptProperties);
        // Two entries, as set above: neither the save nor the reopening adds one for the creator.
        QCOMPARE(doc->data().principals.size(), 2);
        QCOMPARE(doc->data().principals.at(0)->rights, 0xDFu);
        QCOMPARE(doc->data().principals.at(1)->type, 4);
        QCOMPARE(doc->data().principals.at(1)->title, QStringLiteral("Sales ✓"));
        QVERIFY(!doc->data().owner);
        QVERIFY(!doc->isModified());
    }

    void refusesBadEnvelope_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        // Qt Test runs the data function once, before init() of the first row, so the helper signs
        // in by itself and closes its document again.
        const QByteArray valid = validEnvelope();
        QVERIFY(!valid.isEmpty());
        QJsonObject root = QJsonDocument::fromJson(valid).object();
        // Works on a copy of root, and insert() replaces the value of an existing key. Each row
        // therefore differs from the valid envelope in one field.
        auto with = [&](const QString &key, const QJsonValue &v) {
            QJsonObject o = root;
            o.insert(key, v);
            return QJsonDocument(o).toJson();
        };
        // The nested object comes out as a copy, so it has to be put back whole for the change to
        // count.
        auto withProtection = [&](const QString &key, const QJsonValue &v) {
            QJsonObject p = root.value(QStringLiteral("protection")).toObject();
            p.insert(key, v);
            return with(QStringLiteral("protection"), p);
        };
        // The second column is a part of the expected message, not all of it; where a field is at
        // fault, that part names the field.
        QTest::newRow("empty") << QByteArray() << "empty";
        QTest::newRow("truncated") << valid.left(valid.size() / 2) << "not a valid document envelope";
        QTest::newRow("garbage") << QByteArray("\x01\x02PK\x03\x04", 6) << "not a valid document envelope";
        // Valid JSON, so this gets past the parser and is stopped by the check of the top level.
        QTest::newRow("array") << QByteArray("[1,2,3]") << "top level is not an object";
        QTest::newRow("wrong type name") << with(QStringLiteral("type"), QStringLiteral("other")) << "\"type\"";
        QTest::newRow("newer version") << with(QStringLiteral("version"), 9) << "unsupported envelope version 9";
        QTest::newRow("content not text") << with(QStringLiteral("content"), 12) << "\"content\" must be a string";
        // JSON has one number type, so 1.5 passes as a number and must be refused for its
        // fraction.
        QTest::newRow("format not integer") << with(QStringLiteral("format"), 1.5) << "\"format\" must be an integer";
        // 1e61 has no fraction but is far above the largest 64-bit integer, about 9.2e18. The
        // range must be checked before a conversion, as casting such a double to an integer is
        // undefined.
        QTest::newRow("format beyond 64 bits") << with(QStringLiteral("format"), 1e61) << "\"format\" must be an integer";
        QTest::newRow("rights beyond 64 bits")
            << withProtection(QStringLiteral("principals"),
                              QJsonArray{QJsonObject{{"id", "5"}, {"type", 2}, {"rights", -1e300}}})
            << "protection.principals[0].\"rights\"";
        // Text that looks like a number is not converted.
        QTest::newRow("format as text") << with(QStringLiteral("format"), QStringLiteral("12")) << "\"format\"";
        QTest::newRow("protection not object") << with(QStringLiteral("protection"), 5) << "\"protection\"";
        QTest::newRow("principals not array")
            << withProtection(QStringLiteral("principals"), QStringLiteral("x")) << "protection.\"principals\"";
        QTest::newRow("principal not object")
            << withProtection(QStringLiteral("principals"), QJsonArray{3}) << "protection.principals[0]";
        // -1 fits 64 bits and is still refused: as an unsigned mask it would have all bits set and
        // grant every right.
        QTest::newRow("principal rights negative")
            << withProtection(QStringLiteral("principals"),
                              QJsonArray{QJsonObject{{"id", "5"}, {"type", 2}, {"rights", -1}}})
            << "protection.principals[0].\"rights\"";
        QTest::newRow("creator id not decimal")
            << withProtection(QStringLiteral("creatorId"), QStringLiteral("abc")) << "protection.\"creatorId\"";
        // The type is right here; it is the empty value that is refused.
        QTest::newRow("empty docguid") << withProtection(QStringLiteral("docguid"), QString()) << "docguid";
        QTest::newRow("evidence not object") << with(QStringLiteral("evidence"), true) << "\"evidence\"";
        // The object has its expected keys and both digest fields are strings, so the refusal is
        // about the digest's content, not about the shape.
        QTest::newRow("bad password digest")
            << with(QStringLiteral("passwords"),
                    QJsonObject{{"open", QJsonObject{{"salt", "AAAA"}, {"digest", "AAAA"}}},
                                {"modify", QJsonValue()},
                                {"hint", ""},
                                {"encryption", QJsonValue()}})
            << "password digest";
        // Leaving a key out is a different fault from a wrong value, and with() can only set
        // values. The lambda is called on the spot and changes a copy.
        QTest::newRow("missing authNo") << [&] {
            QJsonObject o = root;
            o.remove(QStringLiteral("authNo"));
            return QJsonDocument(o).toJson();
        }() << "\"authNo\"";
    }

    void refusesBadEnvelope()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        const QString path = writeFile(bytes);
        QVERIFY(!path.isEmpty());
        // With an account signed in, a refusal cannot be put down to a missing one.
        VHostCore::instance()->signIn(QStringLiteral("1001"), QStringLiteral("Ann"));
        QString error;
        QVERIFY(!VHostCore::instance()->openDocument(path, &error));
        QVERIFY2(error.contains(expected), qPrintable(error));
        QVERIFY2(error.contains(path), qPrintable(error));
        // A refused open must not leave a half-loaded document in the host's list.
        QVERIFY(VHostCore::instance()->documents().isEmpty());
    }

    void missingFileIsReported()
    {
        QString error;
        QVERIFY(!VHostCore::instance()->openDocument(m_dir.filePath(QStringLiteral("none.zel")), &error));
        QVERIFY(error.startsWith(QStringLiteral("cannot open")));
    }

    void passwordsAreStoredAsDigests()
    {
        VHostCore *core = VHostCore::instance();
        const QString path = m_dir.filePath(QStringLiteral("secret.zel"));
        VHostDocument *doc = core->newDocument(path);
        IVDocumentPasswords *pw = nullptr;
        QCOMPARE(doc->comDocument()->queryService(IVDocumentPasswords::iid(), reinterpret_cast<void **>(&pw)), S_OK);
        // Both strings are freed right after the setters, so the host must hold its own copies;
        // reading the open password back afterwards shows that it does.
        BSTR open = tlv::allocBstr(QStringLiteral("Op3n-Sesame"));
        BSTR modify = tlv::allocBstr(QStringLiteral("Wr1te-Me"));
        QCOMPARE(pw->setOpenPassword(open), S_OK);
        QCOMPARE(pw->setModifyPassword(modify), S_OK);
        SysFreeString(open);
        SysFreeString(modify);
        QCOMPARE(tlv::fromBstr(pw->openPassword(-1)), QStringLiteral("Op3n-Sesame"));
        pw->Release();
        QCOMPARE(core->save(doc), S_OK);
        core->closeDocument(doc);

        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // A search of the raw bytes finds the plain text wherever in the file it might stand.
        QVERIFY(!bytes.contains("Op3n-Sesame"));
        QVERIFY(!bytes.contains("Wr1te-Me"));

        QString error;
        // No password is given and none can be asked for, so the message speaks of the open
        // password. A wrong one gives a different message.
        QVERIFY(!core->openDocument(path, &error));
        QVERIFY(error.contains(QStringLiteral("open password")));
        QVERIFY(!core->openDocument(path, &error, QStringLiteral("wrong")));
        QVERIFY(error.contains(QStringLiteral("wrong password")));

        doc = core->openDocument(path, &error, QStringLiteral("Op3n-Sesame"));
        QVERIFY2(doc, qPrintable(error));
        QVERIFY(doc->isReadOnly()); // modify password not given
        QCOMPARE(core->save(doc), E_ACCESSDENIED);
        core->closeDocument(doc);

        doc = core->openDocument(path, &error, QStringLiteral("Op3n-Sesame"), QStringLiteral("Wr1te-Me"));
        QVERIFY2(doc, qPrintable(error));
        QVERIFY(!doc->isReadOnly());
        // The file holds no plain text, so this value can only come from the password given to the
        // open.
        QCOMPARE(doc->data().modifyPassword.text, QStringLiteral("Wr1te-Me"));
        core->closeDocument(doc);

        // An open without the open password asks the installed prompt (for the modify password
        // too, when it was not given); its answer is checked as a given one; a cancel refuses.
        struct Case
        {
            bool answered;
            QString open, modify;
            QString error; // empty: opens
            // Only looked at in rows that open; in the refused rows the value has no effect.
            bool readOnly;
        };
        // An empty modify password opens the document read-only, while a wrong one refuses it
        // altogether. The last row fills in the right passwords but returns false, so a cancel
        // wins over the answers.
        const Case cases[] = {
            {true, QStringLiteral("Op3n-Sesame"), QStringLiteral("Wr1te-Me"), QString(), false},
            {true, QStringLiteral("Op3n-Sesame"), QString(), QString(), true},
            {true, QStringLiteral("wrong"), QStringLiteral("Wr1te-Me"), QStringLiteral("wrong password"), false},
            {true, QStringLiteral("Op3n-Sesame"), QStringLiteral("wrong"), QStringLiteral("wrong modify password"), false},
            {true, QString(), QString(), QStringLiteral("needs its open password"), false},
            {false, QStringLiteral("Op3n-Sesame"), QStringLiteral("Wr1te-Me"), QStringLiteral("prompt was cancelled"), false},
        };
        for (const Case &c : cases) {
            QStringList asked;
            // The callback holds references to asked and c, which end with this turn of the loop.
            // The next turn replaces it before opening again.
            core->setPasswordAsker([&](const QString &fileName, bool askModify, QString *open, QString *modify) {
                asked << fileName << QString::number(askModify);
                *open = c.open;
                // The host may pass null when it does not want the modify password.
                if (modify)
                    *modify = c.modify;
                return c.answered;
            });
            doc = core->openDocument(path, &error);
            // One prompt for each open, with the bare file name and askModify as 1. A second
            // question after a wrong answer would make the list longer.
            QCOMPARE(asked, (QStringList{QStringLiteral("secret.zel"), QStringLiteral("1")}));
            if (c.error.isEmpty()) {
                QVERIFY2(doc, qPrintable(error));
                QCOMPARE(doc->isReadOnly(), c.readOnly);
                core->closeDocument(doc);
            } else {
                QVERIFY(!doc);
                QVERIFY2(error.contains(c.error), qPrintable(error));
            }
        }
        // Given passwords are not asked for again.
        bool askedAgain = false;
        // The assignment is also the return value: a call would be recorded and count as answered.
        core->setPasswordAsker([&](const QString &, bool, QString *, QString *) { return askedAgain = true; });
        doc = core->openDocument(path, &error, QStringLiteral("Op3n-Sesame"), QStringLiteral("Wr1te-Me"));
        QVERIFY2(doc, qPrintable(error));
        QVERIFY(!askedAgain);
        core->closeDocument(doc);
        // The callback refers to the local askedAgain, so it must be gone before this function
        // returns.
        core->setPasswordAsker(nullptr);
    }
};

QTEST_GUILESS_MAIN(TestDocumentEnvelope)
#include "tst_documentenvelope.moc"
