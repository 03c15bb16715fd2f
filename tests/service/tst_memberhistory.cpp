// The recent-members history: the file of one key (at most ten Base64 lines, replaced whole,
// readable only by its owner), loading it into members and merging the chosen members back.

#include <QtTest>

#include "service/memberhistoryfile.h"
#include "service/vxcorvanememberservice.h"

namespace {

const QString kKey = QStringLiteral("10001");

// Gives one line as it stands in the file, with its line end. Base64 text is plain ASCII, so
// toLatin1() loses nothing even when the nickname holds other characters.
QByteArray line(const QString &contact, const QString &nickname, const QString &userid)
{
    return memberhistory::encodeLine({contact, nickname, userid}).toLatin1() + '\n';
}

// Writes raw bytes past the service's own writer, so a test can store more than ten lines, or
// damaged ones, which writeEntries() would not produce.
void writeFile(const QString &key, const QByteArray &bytes)
{
    QDir().mkpath(memberhistory::historyFolder());
    QFile file(memberhistory::historyFilePath(key));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The result of readEntries() is dropped, so a failed read shows up in a test through the list it
// returns and not as an error of its own.
QList<HistoryEntry> readFile(const QString &key)
{
    QList<HistoryEntry> entries;
    memberhistory::readEntries(key, &entries);
    return entries;
}

MemberItem member(const QString &userid, const QString &nickname, const QString &email,
                  const QString &phone = QString())
{
    MemberItem item;
    item.userid = userid;
    item.nickname = nickname;
    item.email = email;
    item.phonenumber = phone;
    return item;
}

QStringList userIds(const QList<MemberItem> &members)
{
    QStringList ids;
    for (const MemberItem &m : members)
        ids.append(m.userid);
    return ids;
}

QStringList userIds(const QList<HistoryEntry> &entries)
{
    QStringList ids;
    for (const HistoryEntry &e : entries)
        ids.append(e.userid);
    return ids;
}

// A QSignalSpy is a list of emissions, each a list of arguments, and the member is the first
// argument. An argument of another type would come out as a default member with an empty user id,
// which the id comparisons then catch.
QList<MemberItem> emitted(const QSignalSpy &spy)
{
    QList<MemberItem> members;
    for (const QList<QVariant> &args : spy)
        members.append(args.at(0).value<MemberItem>());
    return members;
}

} // namespace

class TestMemberHistory : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test starts without a history folder, so a file found later was written by that
        // test.
        QDir(memberhistory::historyFolder()).removeRecursively();
    }

    void keysThatAreNotPlainIds_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("valid");
        QTest::newRow("user id") << "10001" << true;
        QTest::newRow("default") << "default" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent folder") << "../10001" << false;
        QTest::newRow("absolute") << "/tmp/x" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("space") << "10 01" << false;
    }

    void keysThatAreNotPlainIds()
    {
        QFETCH(QString, key);
        QFETCH(bool, valid);
        QCOMPARE(memberhistory::isValidKey(key), valid);
        QCOMPARE(memberhistory::historyFilePath(key).isEmpty(), !valid);
        // The writer has to refuse the same keys as isValidKey(), since the key becomes part of a
        // file name.
        QCOMPARE(memberhistory::writeEntries(key, {{"a@b.cn", "A", "1"}}), valid);
        if (valid)
            QVERIFY(QFile::exists(memberhistory::historyFilePath(key)));
        QCOMPARE(QDir(memberhistory::historyFolder()).entryList(QDir::Files).size(), valid ? 1 : 0);
        // This is where the key "../10001" would land if it were joined to the folder unchecked:
        // one level above, where the listing of the folder does not see it.
        QVERIFY(!QFile::exists(QDir(memberhistory::historyFolder()).absoluteFilePath("../10001.dat")));
    }

    void lineFormat()
    {
        // Empty fields are written as one space and read back empty; the user id is lowered.
        const QByteArray encoded = line(QStringLiteral("a@b.cn"), QString(), QStringLiteral("AB"));
        // Encoding keeps the user id as given, "AB"; it becomes "ab" when the line is decoded. The
        // trim takes off the line end that line() added.
        QCOMPARE(QByteArray::fromBase64(encoded.trimmed()), QByteArray("a@b.cn##### #####AB"));
        HistoryEntry entry;
        QVERIFY(memberhistory::decodeLine(encoded, &entry));
        QCOMPARE(entry, (HistoryEntry{"a@b.cn", "", "ab"}));
        // The text is good Base64 but holds no separator, so it cannot be cut into three fields.
        QVERIFY(!memberhistory::decodeLine(QByteArray("bm90aGluZw==\n"), &entry)); // "nothing"
        QVERIFY(!memberhistory::decodeLine(line(QString(), "x", "1"), &entry));      // no contact
    }

    // A '#' beside a separator stays in its own field.
    void fieldsNextToSeparatorsReadBack_data()
    {
        QTest::addColumn<QString>("nickname");
        // Joined plainly, this nickname and the separator after it make six # in a row. A cut at
        // the first five would give "Ann" and the user id "#101".
        QTest::newRow("ends with #") << "Ann#";
        // Here the extra # follows the separator, so the cut must take the first five of the six.
        // Together with the row above this rules out any fix that prefers one end of a run of #.
        QTest::newRow("starts with #") << "#1 fan";
        // The worst run: five, one and five again would make eleven # with no other character to
        // show where the nickname lies.
        QTest::newRow("only #") << "#";
        QTest::newRow("holds the separator") << "a#####b";
    }

    void fieldsNextToSeparatorsReadBack()
    {
        QFETCH(QString, nickname);
        // The contact holds a single # as well, which must not be taken for part of a separator.
        const HistoryEntry written{"a#b@corvane.test", nickname, "101"};
        QVERIFY(memberhistory::writeEntries(kKey, {written}));
        QCOMPARE(readFile(kKey), QList<HistoryEntry>{written});
    }

    void twelveLinesGiveTenMembersInOrder()
    {
        QByteArray bytes;
        // The ids run from 100 to 111. Ten lines count, so 100 to 109 are expected and the last
        // two lines of the file, 110 and 111, are dropped.
        for (int i = 0; i < 12; ++i)
            bytes += line(QStringLiteral("m%1@corvane.test").arg(i), QStringLiteral("M%1").arg(i),
                          QString::number(100 + i));
        writeFile(kKey, bytes);

        VxCorvaneMemberService service;
        QSignalSpy spy(&service, &VxCorvaneMemberService::historyFinished);
        service.loadHistory(kKey, true);
        // The spy is read without waiting, so loadHistory() has to emit all its signals before it
        // returns.
        const QList<MemberItem> members = emitted(spy);
        QCOMPARE(members.size(), 10);
        QStringList expected;
        for (int i = 0; i < 10; ++i)
            expected.append(QString::number(100 + i));
        QCOMPARE(userIds(members), expected);
        QCOMPARE(members.at(3).email, QStringLiteral("m3@corvane.test"));
        QCOMPARE(members.at(3).nickname, QStringLiteral("M3"));
        // The signals follow the order of the file, while the stored lists hold the reverse: 109
        // comes first and 100 last. Code that takes entries from these lists has to allow for
        // that, as saving does when it puts them back in file order.
        std::reverse(expected.begin(), expected.end());
        QCOMPARE(userIds(service.loadedHistory(kKey).toList()), expected);
        QCOMPARE(userIds(service.historyMembers(kKey).toList()), expected);
    }

    void damagedLinesAreSkipped()
    {
        QByteArray bytes = line("first@corvane.test", "First", "1");
        bytes += "!!!!not base64 at all!!!!\n";                       // decodes to nothing useful
        // Valid Base64 with one separator instead of two: the third field is missing, so the line
        // is skipped.
        bytes += QByteArray("two#####fields").toBase64() + '\n';       // two parts
        bytes += line("not a contact", "Nobody", "3");                 // neither e-mail nor phone
        // A missing user id does not drop the line, as the contact alone is enough. The member
        // gets the made-up id "UnknownId_1", and the all-digit contact lands in phonenumber.
        bytes += line("13800000004", "Phone", "");                     // no user id
        // The line after the damaged ones must still load, which shows that a bad line does not
        // end the reading. Its contact comes out in lower case.
        bytes += line("LAST@CORVANE.TEST", "Last", "5");
        writeFile(kKey, bytes);

        VxCorvaneMemberService service;
        QSignalSpy spy(&service, &VxCorvaneMemberService::historyFinished);
        service.loadHistory(kKey, true);
        const QList<MemberItem> members = emitted(spy);
        QCOMPARE(userIds(members), QStringList({"1", "UnknownId_1", "5"}));
        QCOMPARE(members.at(1).phonenumber, QStringLiteral("13800000004"));
        QCOMPARE(members.at(2).email, QStringLiteral("last@corvane.test"));
    }

    void missingFileGivesTheEmptyRecord()
    {
        VxCorvaneMemberService service;
        QSignalSpy spy(&service, &VxCorvaneMemberService::historyFinished);
        service.loadHistory(kKey, true);
        // A listener still gets one signal when there is no file, and recognises the case by the
        // empty user id. Code that handles historyFinished must therefore check the id before
        // showing a member.
        QCOMPARE(spy.size(), 1);
        QVERIFY(emitted(spy).at(0).userid.isEmpty());
        QVERIFY(!service.historyContains(kKey, "a@b.cn"));
    }

    void savingNothingWithoutFileLeavesNoFile()
    {
        VxCorvaneMemberService service;
        service.loadHistory(kKey, true);
        service.saveHistory(kKey);
        QVERIFY(!QFile::exists(memberhistory::historyFilePath(kKey)));
    }

    void chosenMembersAreSavedAheadOfTheOldOnes()
    {
        writeFile(kKey, line("old1@corvane.test", "Old1", "201") + line("old2@corvane.test", "Old2", "202"));
        VxCorvaneMemberService service;
        service.loadHistory(kKey, true);

        const MemberItem chosen = member("301", "New", "New@Corvane.Test");
        const MemberItem phoneOnly = member("302", "Phone", QString(), "13800000302");
        const MemberItem dropped = member("303", "Dropped", "dropped@corvane.test");
        for (const MemberItem &m : {chosen, phoneOnly, dropped}) {
            // Two steps are needed for a member to be saved: it is added to the pending list, and
            // it is marked as chosen. Being on the pending list alone is not enough, as member 303
            // shows below.
            service.addPendingHistory(kKey, m);
            service.updateHistoryMember(kKey, m, true);
        }
        // Adding a member again moves it instead of storing it twice: 301, 302, 303 becomes 302,
        // 303, 301.
        service.addPendingHistory(kKey, chosen); // chosen again: moves to the end
        QCOMPARE(userIds(service.pendingHistory(kKey)), QStringList({"302", "303", "301"}));
        // Taking the mark away leaves 303 on the pending list but keeps it out of the saved file.
        service.updateHistoryMember(kKey, dropped, false);
        // The signed-in user itself is never remembered.
        service.addPendingHistory(kKey, member(kKey, "Me", "me@corvane.test"));
        // The user id equals the key here, and that is how the service recognises the signed-in
        // user.
        service.updateHistoryMember(kKey, member(kKey, "Me", "me@corvane.test"), true);
        service.saveHistory(kKey);

        const QList<HistoryEntry> saved = readFile(kKey);
        // The pending list is written from its end: 301 was added last and comes first, 303 is
        // left out, then 302. The old entries follow in the order they had in the file, 201 before
        // 202.
        QCOMPARE(userIds(saved), QStringList({"301", "302", "201", "202"}));
        QCOMPARE(saved.at(0).contact, QStringLiteral("new@corvane.test"));
        // A member without an e-mail address is stored under the phone number.
        QCOMPARE(saved.at(1).contact, QStringLiteral("13800000302"));
        // The comparison is exact, so any right for group or others fails it. Qt reports the
        // owner's rights a second time as those of the current user, hence the four flags.
        QCOMPARE(QFile::permissions(memberhistory::historyFilePath(kKey)),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    }

    void neverMoreThanTenLines()
    {
        QList<HistoryEntry> entries;
        for (int i = 0; i < 15; ++i)
            entries.append({QStringLiteral("m%1@corvane.test").arg(i), "M", QString::number(i)});
        // The writer itself cuts the list: 15 entries go in and 10 line ends come out, so callers
        // need not shorten it first.
        QVERIFY(memberhistory::writeEntries(kKey, entries));
        QFile file(memberhistory::historyFilePath(kKey));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count('\n'), 10);
    }

    void leftoverTemporaryFileKeepsTheOldFile()
    {
        writeFile(kKey, line("old@corvane.test", "Old", "201"));
        // What a crash between writing and renaming leaves: a half-written file beside it.
        const QString path = memberhistory::historyFilePath(kKey);
        QFile temp(path + QStringLiteral(".aB3xYz"));
        QVERIFY(temp.open(QIODevice::WriteOnly));
        // Nine characters are a cut-off piece of one line without its line end, so the content
        // could not be loaded as a member even if it were read.
        temp.write(line("new@corvane.test", "New", "301").left(9));
        // Closing puts the bytes on disk before the service looks at the folder.
        temp.close();

        VxCorvaneMemberService service;
        QSignalSpy spy(&service, &VxCorvaneMemberService::historyFinished);
        service.loadHistory(kKey, true);
        QCOMPARE(userIds(emitted(spy)), QStringList({"201"}));

        // The next save replaces the file whole and is read back intact.
        service.addPendingHistory(kKey, member("301", "New", "new@corvane.test"));
        service.updateHistoryMember(kKey, member("301", "New", "new@corvane.test"), true);
        service.saveHistory(kKey);
        QCOMPARE(userIds(readFile(kKey)), QStringList({"301", "201"}));
    }

    void unwritableFolderKeepsTheOldFile()
    {
        writeFile(kKey, line("old@corvane.test", "Old", "201"));
        // The file stays writable and just the folder is locked. A writer that truncated the old
        // file in place would still succeed here and lose its content; one that needs a new file
        // beside it fails and leaves the old one alone. The execute right is kept so the file can
        // still be opened.
        QFile::setPermissions(memberhistory::historyFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // An administrator account can write in spite of the permissions. The test proves nothing
        // then, and the rights are restored before the skip because QSKIP leaves the function at
        // once.
        if (QFileInfo(memberhistory::historyFolder()).isWritable()) {
            QFile::setPermissions(memberhistory::historyFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("running with rights that ignore folder permissions");
        }
        QVERIFY(!memberhistory::writeEntries(kKey, {{"new@corvane.test", "New", "301"}}));
        // Without the write right on the folder, init() of a later run could not remove the files
        // in it.
        QFile::setPermissions(memberhistory::historyFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(userIds(readFile(kKey)), QStringList({"201"}));
    }
};

// The history needs no images or windows, so an application object without a GUI is enough, and
// the test runs without a display.
QTEST_GUILESS_MAIN(TestMemberHistory)
#include "tst_memberhistory.moc"
