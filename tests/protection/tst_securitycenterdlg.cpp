// The document security center driven through the stand-in host: its sections per
// application, the backup switch over the roaming calls, a section's action parked behind a
// sign-in and resumed after it, the refresh on sign-out, the evidence poll, the password rows,
// the account section's answers and lookups, and the usage records of closing and showing.

#include <QtTest>
#include <QtWidgets>

#include <json/value.h>

#include "core/vxcorvaneinstance.h"
#include "dialogs/protection/securitycenterlookups.h"
#include "dialogs/protection/vxdocumentsecuritycenterdlg.h"
#include "dialogs/protection/vxdocumentsecuritycenterdlgaccountencryptsetting.h"
#include "dialogs/protection/vxdocumentsecuritycentersections.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "service/vxcorvanememberservice.h"
#include "tlvtesting.h"
#include "vdocumentdata.h"
#include "vcloudaccountservice.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vroamingmode.h"
#include "vrtrecords.h"
#include "vxapplication.h"
#include "vzelstyle.h"

namespace {

// The calls the module made to the cloud-account service, in order: "method(args,...)".
QStringList accountCalls()
{
    // Reads the whole record on each call, so a test that cares about new calls takes the size
    // first and looks at mid(size). A record with method changeRoamingMode and the one argument
    // auto becomes "changeRoamingMode(auto)".
    QStringList calls;
    for (const QJsonObject &record : vrt::records::read(VCloudAccountService::recordsName())) {
        QStringList args;
        for (const QJsonValue &arg : record.value(QStringLiteral("args")).toArray())
            args << arg.toString();
        calls << QStringLiteral("%1(%2)").arg(record.value(QStringLiteral("method")).toString(), args.join(','));
    }
    return calls;
}

// The usage records (category 10) sent since `from`, as "event" or "event,value".
QStringList centerUsage(int from)
{
    QStringList out;
    const QList<QJsonObject> records = vrt::records::read(QStringLiteral("pelmstat"));
    // `from` is an index into all the records, whatever their category, which is why it has to
    // come from usageCount(). If nothing was added since, the loop does not run and the list is
    // empty.
    for (int i = from; i < records.size(); ++i) {
        const QStringList fields = records.at(i).value(QStringLiteral("fields")).toString().split(QStringLiteral("#@+#"));
        // The last field equal to "10" marks the category, and what follows it is the event with
        // its value: fields ending in 10, 2, 0 give "2,0". A record without that field, or with
        // nothing after it, is skipped.
        const int at = fields.lastIndexOf(QStringLiteral("10"));
        if (at >= 0 && at + 1 < fields.size())
            out << fields.mid(at + 1).join(',');
    }
    return out;
}

// Taken before an action and handed to centerUsage() after it, so records from the setup or from
// earlier tests are left out.
int usageCount()
{
    return vrt::records::read(QStringLiteral("pelmstat")).size();
}

void releaseOn(QWidget *w)
{
    QTest::mousePress(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
}

} // namespace

class TstSecurityCenterDlg : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    VHostCore *core() { return VHostCore::instance(); }

    // Sets the application name both in Qt and in the host core, so the two agree before a dialog
    // is built. The document becomes the active one only if the save succeeded, but it is returned
    // either way.
    VHostDocument *openDocument(const QString &app, const QString &name)
    {
        QCoreApplication::setApplicationName(app);
        core()->setAppName(app);
        VHostDocument *doc = core()->newDocument(m_dir.filePath(name));
        if (SUCCEEDED(core()->save(doc)))
            core()->setActiveDocument(doc);
        return doc;
    }

    // Finds a section by its class, not by its object name. The result is null when the dialog has
    // no such section, which sectionsPerApplication uses as its test for the authentication
    // section.
    template<typename T>
    T *section(VxDocumentSecurityCenterDlg &dialog)
    {
        return dialog.findChild<T *>();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VxApplication::instance()->initCore();
        QVERIFY(VxCorvaneInstance::instance());
    }

    void cleanup()
    {
        // Tasks and their posted events are finished before the core is reset, so no late answer
        // arrives in the next test.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        // The sign-in prompt is a top-level window of its own and can outlive the dialog that
        // asked for it; left open, it would be found by the next search for a prompt.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("VxSignInDialog"))
                w->close();
        core()->reset();
        tlv::testing::resetAll();
    }

    // Four sections in the word processor, three elsewhere; a line between each two.
    void sectionsPerApplication_data()
    {
        // The `sections` column leaves out the card, so the registered parts number one more. With
        // 4 sections the dialog registers 5 parts and draws 3 lines.
        QTest::addColumn<QString>("app");
        QTest::addColumn<int>("sections");
        QTest::addColumn<bool>("authentication");
        QTest::newRow("zel") << "zel" << 4 << true;
        QTest::newRow("vok") << "vok" << 3 << false;
        QTest::newRow("ux") << "ux" << 3 << false;
    }

    void sectionsPerApplication()
    {
        QFETCH(QString, app);
        QFETCH(int, sections);
        QFETCH(bool, authentication);
        openDocument(app, QStringLiteral("sections.docx"));
        VxDocumentSecurityCenterDlg dialog(nullptr);
        // The card and every section registered, card first.
        QCOMPARE(dialog.sections().size(), sections + 1);
        QVERIFY(dialog.sections().first()->inherits("VxDocumentSecurityCenterDlgChildPage"));
        QCOMPARE(bool(section<VxDocumentSecurityCenterDlgAuthenticateSetting>(dialog)), authentication);
        QWidget *page = dialog.findChild<QWidget *>(QStringLiteral("VxDocumentSecurityCenterDlgSettings"));
        QVERIFY(page);
        QCOMPARE(page->findChildren<QFrame *>(QStringLiteral("line")).size(), sections - 1);
    }

    // The switch follows the account's roaming mode; a click asks for the other one, and the
    // switch and the rank follow the host's new answer.
    void backupSwitch_data()
    {
        // `name` is the object name the switch carries in that mode. In the auto row it is
        // takeOff, the click asks for manual and the usage record ends in 0; the manual row is the
        // mirror image.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("usage");
        QTest::newRow("auto") << "auto" << "takeOff" << "changeRoamingMode(manual)" << "2,0";
        QTest::newRow("manual") << "manual" << "takeOn" << "changeRoamingMode(auto)" << "2,1";
    }

    void backupSwitch()
    {
        QFETCH(QString, mode);
        QFETCH(QString, name);
        // The account and its mode are set before the dialog is built, so the first mode the
        // dialog learns is already the one of the row.
        core()->signIn(QStringLiteral("1001"), QStringLiteral("Owner"));
        QVERIFY(vroaming::setMode(QStringLiteral("1001"), mode));
        openDocument(QStringLiteral("zel"), QStringLiteral("backup.docx"));
        VxDocumentSecurityCenterDlg dialog(nullptr);
        auto *backup = section<VxDocumentSecurityCenterDlgBackupSetting>(dialog);
        // The label's object name changes with the state, so finding it by name also proves which
        // state is shown. The wait is needed because the mode may arrive after the constructor has
        // returned.
        QTRY_VERIFY(backup->findChild<QLabel *>(name));
        QCOMPARE(dialog.roamingAuto(), mode == QLatin1String("auto"));
        auto *desc = backup->findChild<QLabel *>(QStringLiteral("descLabel"));
        QCOMPARE(desc->property("fullText").toString(), mode == QLatin1String("auto") ? QString("already to cloud") : QString("mutiple device check and edit"));
        auto *rank = dialog.findChild<QLabel *>(QStringLiteral("SecurityRank_Descript_Label"));
        QCOMPARE(rank->text(), mode == QLatin1String("auto") ? QString("security rank normal") : QString("security rank low"));

        // Counted after the dialog has settled, so the comparison below can ask for exactly one
        // record, the one of the click.
        const int before = usageCount();
        releaseOn(backup->findChild<QLabel *>(name));
        QTRY_VERIFY(accountCalls().contains(QString(QTest::currentDataTag()) == "auto" ? "changeRoamingMode(manual)"
                                                                                       : "changeRoamingMode(auto)"));
        QFETCH(QString, sent);
        QVERIFY(accountCalls().contains(sent));
        QFETCH(QString, usage);
        QCOMPARE(centerUsage(before), QStringList{usage});
        const QString other = name == QLatin1String("takeOn") ? QStringLiteral("takeOff") : QStringLiteral("takeOn");
        // The opposite name appears once the new mode has been taken over. For the auto row that
        // means takeOn, roamingAuto() false and a rank that falls from normal to low.
        QTRY_VERIFY(backup->findChild<QLabel *>(other));
        QCOMPARE(dialog.roamingAuto(), mode != QLatin1String("auto"));
        QTRY_COMPARE(rank->text(), mode == QLatin1String("auto") ? QString("security rank low") : QString("security rank normal"));
    }

    // Signed out, a click opens the sign-in prompt and sends nothing; the sign-in runs the
    // parked action without a second click.
    void signInThenResume()
    {
        openDocument(QStringLiteral("zel"), QStringLiteral("resume.docx"));
        // Calls recorded by earlier tests may still be in the list, so the checks below look at
        // the part after this position.
        const int calls = accountCalls().size();
        VxDocumentSecurityCenterDlg dialog(nullptr);
        dialog.show();
        auto *backup = section<VxDocumentSecurityCenterDlgBackupSetting>(dialog);
        QTRY_VERIFY(backup->findChild<QLabel *>(QStringLiteral("takeOn")));
        releaseOn(backup->findChild<QLabel *>(QStringLiteral("takeOn")));
        QWidget *prompt = nullptr;
        // The lambda runs again on each poll, and the extra parentheses make the assigned pointer
        // the condition, so `prompt` is set when the wait ends. The cast gives both returns the
        // same type, which the lambda's deduced return type needs.
        QTRY_VERIFY((prompt = [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->inherits("VxSignInDialog") && w->isVisible())
                    return w;
            return static_cast<QWidget *>(nullptr);
        }()));
        // Checked while the prompt is still open: the click may have caused other account calls,
        // but no change of mode before somebody is signed in.
        QVERIFY(!accountCalls().mid(calls).join(' ').contains("changeRoamingMode"));
        prompt->findChild<QLineEdit *>(QStringLiteral("lineUserId"))->setText(QStringLiteral("1001"));
        QTest::mouseClick(prompt->findChild<QPushButton *>(QStringLiteral("btnSignIn")), Qt::LeftButton);
        // No second click is made here, so this call can come only from the parked action. It asks
        // for auto, the mode that takeOn stands for.
        QTRY_VERIFY(accountCalls().mid(calls).contains("changeRoamingMode(auto)"));
        QCOMPARE(vroaming::mode(QStringLiteral("1001")), QString("auto"));
        QTRY_VERIFY(backup->findChild<QLabel *>(QStringLiteral("takeOff")));
    }

    // checkLogin's answers: go on, parked, and no account service is tested by its callers;
    // a parked action is dropped by a sign-out, which refreshes every part instead.
    void signOutRefreshesOrCloses_data()
    {
        QTest::addColumn<bool>("withDocument");
        QTest::newRow("document") << true;
        QTest::newRow("no document") << false;
    }

    void signOutRefreshesOrCloses()
    {
        QFETCH(bool, withDocument);
        core()->signIn(QStringLiteral("1001"), QStringLiteral("Owner"));
        VHostDocument *doc = openDocument(QStringLiteral("zel"), QStringLiteral("signout.docx"));
        VxDocumentSecurityCenterDlg dialog(nullptr);
        dialog.show();
        auto *password = section<VxDocumentSecurityCenterDlgPasswordEncryptSetting>(dialog);
        QTRY_VERIFY(password->findChild<QLabel *>(QStringLiteral("AddPassword")));
        // Set behind the dialog's back, after the section has drawn AddPassword. The label can
        // turn into MotifyPassword only if the section reads the document again, so that change
        // proves the refresh.
        doc->data().openPassword = VPasswordSecret::fromText("Op3n");
        if (!withDocument)
            core()->setActiveDocument(nullptr);
        // Connected before signOut(), since the dialog may be rejected inside that call and a
        // later spy would miss it.
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        core()->signOut();
        // With an active document the dialog stays open and shows the new state; without one it
        // has nothing left to show and rejects itself exactly once.
        if (withDocument) {
            QTRY_VERIFY(password->findChild<QLabel *>(QStringLiteral("MotifyPassword")));
            QVERIFY(dialog.isVisible());
            QCOMPARE(rejected.count(), 0);
        } else {
            QTRY_COMPARE(rejected.count(), 1);
        }
    }

    // The authentication section polls the evidence state; only "authenticated" reads so.
    void evidencePoll()
    {
        VHostDocument *doc = openDocument(QStringLiteral("zel"), QStringLiteral("evidence.docx"));
        // The id ties the document to the states set below. State 0 is in place before the dialog
        // is built, so the section starts on the Authorization link with a low rank.
        doc->data().evidence = VEvidence{QStringLiteral("ev-poll"), QString()};
        VxEvidenceDocInstance::instance()->setEvidenceState(QStringLiteral("ev-poll"), 0);
        VxDocumentSecurityCenterDlg dialog(nullptr);
        auto *auth = section<VxDocumentSecurityCenterDlgAuthenticateSetting>(dialog);
        auto *rank = dialog.findChild<QLabel *>(QStringLiteral("SecurityRank_Descript_Label"));
        QVERIFY(auth->findChild<QLabel *>(QStringLiteral("Authorization")));
        QCOMPARE(rank->text(), QString("security rank low"));
        // Each step's link differs from the one before, so finding it proves that the new state
        // was picked up. The last step returns to 1 after 4, which shows that the face follows the
        // present state and not the path to it.
        const struct { int state; const char *link; const char *desc; const char *rank; } steps[] = {
            {1, "LookAuthorizationCode", "already authorize", "security rank normal"},
            {2, "ReAuthorization", "already modify", "security rank low"},
            {4, "Authorization", "update document status", "security rank low"},
            {1, "LookAuthorizationCode", "already authorize", "security rank normal"},
        };
        for (const auto &step : steps) {
            VxEvidenceDocInstance::instance()->setEvidenceState(QStringLiteral("ev-poll"), step.state);
            // Nothing tells the section about the change, so it has to notice by its own poll, and
            // it has one second for that. Description and rank are compared without a further
            // wait, so they must change together with the link.
            QTRY_VERIFY_WITH_TIMEOUT(auth->findChild<QLabel *>(QLatin1String(step.link)), 1000);
            QCOMPARE(auth->findChild<QLabel *>(QStringLiteral("descLabel"))->property("fullText").toString(), QString(step.desc));
            QCOMPARE(rank->text(), QString(step.rank));
        }
    }

    // The password rows show a fixed mask, never the password; a missing one hides its row.
    void passwordRows_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("write");
        QTest::newRow("write only") << QString() << "S3cret-write";
        QTest::newRow("open only") << "S3cret-open" << QString();
        QTest::newRow("both") << "Zq9" << "Kx7Kx7Kx7Kx7Kx7Kx7Kx7Kx7Kx7";
    }

    void passwordRows()
    {
        QFETCH(QString, open);
        QFETCH(QString, write);
        VHostDocument *doc = openDocument(QStringLiteral("zel"), QStringLiteral("password.docx"));
        // An empty column stands for no password: the document's field is left untouched instead
        // of being set to an empty secret.
        if (!open.isEmpty())
            doc->data().openPassword = VPasswordSecret::fromText(open);
        if (!write.isEmpty())
            doc->data().modifyPassword = VPasswordSecret::fromText(write);
        VxDocumentSecurityCenterDlg dialog(nullptr);
        // Needed for the visibility checks below, because isVisible() is false for each child of a
        // window that is not shown.
        dialog.show();
        auto *password = section<VxDocumentSecurityCenterDlgPasswordEncryptSetting>(dialog);
        QVERIFY(password->findChild<QLabel *>(QStringLiteral("MotifyPassword")));
        auto *openLabel = password->findChild<QLabel *>(QStringLiteral("openLabel"));
        auto *editLabel = password->findChild<QLabel *>(QStringLiteral("editLabel"));
        QCOMPARE(openLabel->isVisible(), !open.isEmpty());
        QCOMPARE(editLabel->isVisible(), !write.isEmpty());
        QCOMPARE(editLabel->text().isEmpty(), write.isEmpty());
        for (QLabel *label : {openLabel, editLabel}) {
            // contains() is true for an empty string, so a missing password would fail this check
            // by itself. A control character that the label does not hold takes its place.
            QVERIFY(!label->text().contains(open.isEmpty() ? QStringLiteral("\x01") : open));
            QVERIFY(!label->text().contains(write.isEmpty() ? QStringLiteral("\x01") : write));
        }
        // With the captions cut off, both rows must show the same mask. One password has three
        // characters and the other is many times longer, so the mask does not give away the length
        // either.
        if (!open.isEmpty() && !write.isEmpty())
            QCOMPARE(openLabel->text().mid(QString("open password:").size()),
                     editLabel->text().mid(QString("edit password:").size()));
    }

    // The title's close button reports "1", Esc "0"; the first paint is reported once.
    void closeAndShowUsage_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("close button") << true;
        QTest::newRow("escape") << false;
    }

    void closeAndShowUsage()
    {
        QFETCH(bool, button);
        openDocument(QStringLiteral("vok"), QStringLiteral("usage.pptx"));
        // Taken before the dialog exists, because its first paint already sends a record that the
        // test has to count.
        const int before = usageCount();
        VxDocumentSecurityCenterDlg dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // repaint() paints at once, without waiting for the event loop, so the dialog is painted
        // at least twice here and the list must still hold a single "13".
        dialog.repaint();
        dialog.repaint();
        QTRY_COMPARE(centerUsage(before), QStringList{"13"});
        if (button)
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        // The whole list is compared, so the way of closing must add one record and no second one:
        // "12,1" for the button or "12,0" for Esc.
        QCOMPARE(centerUsage(before), (QStringList{"13", button ? "12,1" : "12,0"}));
    }

    // An unprotected document offers protection; the answers about another document's rights
    // leave the protected face alone.
    void accountSectionFaces()
    {
        VHostDocument *doc = openDocument(QStringLiteral("zel"), QStringLiteral("account.docx"));
        {
            // The inner scope destroys this dialog before the document gets its guid, so the
            // protected face below comes from a dialog built anew and not from a refresh.
            VxDocumentSecurityCenterDlg dialog(nullptr);
            auto *account = section<VxDocumentSecurityCenterDlgAccountEncryptSetting>(dialog);
            QVERIFY(account->findChild<QLabel *>(QStringLiteral("accountEncryt")));
            // isHidden() is asked because this dialog is never shown: isVisible() would be false
            // for each label, while isHidden() is true here only for a label that was hidden
            // itself.
            QVERIFY(account->findChild<QLabel *>(QStringLiteral("grantedFriends"))->isHidden());
            QVERIFY(account->findChild<QLabel *>(QStringLiteral("myRights"))->isHidden());
        }
        // This guid turns the document into a protected one for the dialog, and it is also what
        // incoming rights answers are matched against.
        doc->data().docGuid = QStringLiteral("guid-mine");
        VxDocumentSecurityCenterDlg dialog(nullptr);
        auto *account = section<VxDocumentSecurityCenterDlgAccountEncryptSetting>(dialog);
        // Nobody signed in: not the creator; the link waits for the rights answer.
        QLabel *link = account->findChild<QLabel *>(QStringLiteral("applyPermission"));
        QVERIFY(link);
        QTRY_VERIFY(link->isEnabled());
        QVERIFY(account->findChild<QLabel *>(QStringLiteral("myRights"))->text().startsWith("my permissions"));
        // Without the document information the creator is unknown: no made-up id is shown.
        QLabel *creator = account->findChild<QLabel *>(QStringLiteral("creatorName"));
        // The label starts on a waiting text, so the check for "-1" makes sense only after that
        // text has been replaced.
        QTRY_VERIFY(creator->text() != QLatin1String("checking in process"));
        QVERIFY2(!creator->text().contains(QStringLiteral("-1")), qPrintable(creator->text()));

        Json::Value rights;
        rights["docrights"][0]["principaltype"] = 4;
        rights["docrights"][0]["principalid"] = 0;
        QLabel *friends = account->findChild<QLabel *>(QStringLiteral("grantedFriends"));
        // A marker text: if it survives the first signal, the answer for the other guid was
        // ignored, whereas the section's own text could have been written again unnoticed.
        friends->setText(QStringLiteral("before"));
        emit VxCorvaneInstance::instance()->memberService()->rightsArrived(QStringLiteral("guid-other"), rights);
        QCOMPARE(friends->text(), QString("before"));
        // The same rights under the document's own guid must replace the marker. No wait follows,
        // so the section has to handle the answer within the emit.
        emit VxCorvaneInstance::instance()->memberService()->rightsArrived(QStringLiteral("guid-mine"), rights);
        QCOMPARE(friends->text(), QString("has permissions objectsZEL all users"));
    }

    void grantedPrincipals_data()
    {
        // A missing list and an empty one differ: without docrights the text is empty, while an
        // empty list still gives the heading.
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("text");
        QTest::newRow("no list") << R"({"other": []})" << QString();
        QTest::newRow("not an object") << "[1]" << QString();
        QTest::newRow("empty list") << R"({"docrights": []})" << "has permissions objects";
        QTest::newRow("everybody") << R"({"docrights": [{"principaltype": 4, "principalid": 0}]})"
                                   << "has permissions objectsZEL all users";
        // The type decides what follows the title: department for 4, member group for 3,
        // permission templates for 5 and nothing for 2. Type 4 means everybody only with id 0, so
        // id 7 is named by its title.
        QTest::newRow("kinds") << R"({"docrights": [{"principaltype": 4, "principalid": 7, "principaltitle": "Sales"},
                                                    {"principaltype": 3, "principaltitle": "Team"},
                                                    {"principaltype": 5, "principaltitle": "Tpl"},
                                                    {"principaltype": 2, "principaltitle": "Ann"}]})"
                               << "has permissions objectsSalesdepartment、Teammember group、Tplpermissions teamplates、Ann";
        // An entry without a title adds neither text nor separator. Bo is second in the list and
        // keeps the separator in front, although the first entry left nothing before it; the third
        // entry, with id 9 and no title, adds nothing.
        QTest::newRow("empty titles add nothing") << R"({"docrights": [{"principaltype": 2}, {"principaltype": 2, "principaltitle": "Bo"},
                                                                       {"principaltype": 4, "principalid": 9}]})"
                                                  << "has permissions objects、Bo";
    }

    void grantedPrincipals()
    {
        QFETCH(QString, json);
        const QJsonDocument parsed = QJsonDocument::fromJson(json.toUtf8());
        // A typing error in a row's JSON would give a null document and look like the case that is
        // not an object, so it fails here first.
        QVERIFY(!parsed.isNull());
        Json::Value rights;
        if (parsed.isObject()) {
            rights = Json::Value(Json::objectValue);
            const QJsonArray list = parsed.object().value("docrights").toArray();
            // The array is created only when the key exists; otherwise the rows "no list" and
            // "empty list" would reach the function as the same value.
            if (parsed.object().contains("docrights")) {
                rights["docrights"] = Json::Value(Json::arrayValue);
                for (const QJsonValue &v : list) {
                    Json::Value entry(Json::objectValue);
                    const QJsonObject o = v.toObject();
                    for (auto it = o.begin(); it != o.end(); ++it) {
                        // The rows hold only strings and small integers, so two branches are
                        // enough; another kind of value in a new row would arrive as a number from
                        // toInt().
                        if (it.value().isString())
                            entry[it.key().toStdString()] = it.value().toString().toStdString();
                        else
                            entry[it.key().toStdString()] = it.value().toInt();
                    }
                    rights["docrights"].append(entry);
                }
            }
        } else {
            // Stands in for input that is not an object. The value is fixed as [1], so a new row
            // with a different array would still be tested with this one.
            rights = Json::Value(Json::arrayValue);
            rights.append(1);
        }
        QTEST(VxDocumentSecurityCenterDlgAccountEncryptSetting::grantedPrincipalsText(rights, nullptr), "text");
    }

    // Numbers beyond 32 bits name no known type and no "everybody" id; nothing throws.
    void grantedPrincipalsHugeNumbers()
    {
        Json::Value rights;
        rights["docrights"][0]["principaltype"] = Json::UInt64(18446744073709551615ull);
        rights["docrights"][0]["principaltitle"] = "A";
        // This entry is 2^32 + 4 with the id 2^40. Cut to 32 bits they would be 4 and 0, which
        // means everybody, and "ZEL all users" would appear twice in the result; read in full they
        // match nothing, and without a title the entry adds no text.
        rights["docrights"][1]["principaltype"] = Json::Int64(4294967300ll); // 4 in 32 bits
        rights["docrights"][1]["principalid"] = Json::UInt64(1ull << 40);
        // Type and id come as strings here and still count as the numbers 4 and 0, so this entry
        // is the one that yields "ZEL all users".
        rights["docrights"][2]["principaltype"] = "4";
        rights["docrights"][2]["principalid"] = "0";
        QCOMPARE(VxDocumentSecurityCenterDlgAccountEncryptSetting::grantedPrincipalsText(rights, nullptr),
                 QString("has permissions objectsA、ZEL all users"));
    }

    // A long list wraps at the label's width, lines joined by "\n", none after the last.
    void grantedPrincipalsWrap()
    {
        // Thirty plain members of type 2, whose titles get no suffix, make a text far wider than
        // the label.
        Json::Value rights;
        for (int i = 0; i < 30; ++i) {
            rights["docrights"][i]["principaltype"] = 2;
            rights["docrights"][i]["principaltitle"] = QStringLiteral("Member %1").arg(i).toStdString();
        }
        QLabel label;
        // The width and font of this label set where lines break. A null label, as in the other
        // calls, gives the text without any break.
        label.setFixedWidth(200);
        const QString text = VxDocumentSecurityCenterDlgAccountEncryptSetting::grantedPrincipalsText(rights, &label);
        const QStringList lines = text.split('\n');
        QVERIFY(lines.size() > 2);
        QVERIFY(!text.endsWith('\n'));
        // Each line is measured without the blanks at its ends, so a space left at a break does
        // not count against the 200 pixels.
        for (const QString &line : lines)
            QVERIFY2(label.fontMetrics().horizontalAdvance(line.trimmed()) <= 200, qPrintable(line));
        // Taking the breaks out must give the unwrapped text again, which proves that wrapping
        // only inserts "\n" and neither drops nor doubles a character.
        QCOMPARE(QString(text).remove('\n'),
                 VxDocumentSecurityCenterDlgAccountEncryptSetting::grantedPrincipalsText(rights, nullptr));
    }

    void rightsText_data()
    {
        // QtTest wants a row's values in exactly the column's type, hence the u suffix on the
        // masks and the qint64() around the company ids.
        QTest::addColumn<uint>("mask");
        QTest::addColumn<qint64>("company");
        QTest::addColumn<bool>("creator");
        QTest::addColumn<QString>("text");
        QTest::newRow("basic") << 0x0Fu << qint64(5) << false << "read、edit、copy、print";
        // 0xDF sets the bits 0x01 to 0x10 along with 0x40 and 0x80, seven in all, for seven words.
        // The next row takes away 0x80 and loses just "offline".
        QTest::newRow("full control") << 0xDFu << qint64(5) << false << "read、edit、copy、print、saveas、authorize、offline";
        QTest::newRow("all but offline") << 0x5Fu << qint64(5) << false << "read、edit、copy、print、saveas、authorize";
        // With a company id above 0, "offline" follows bit 0x80 and being the creator does not
        // matter: 0x81 has it and 0x01 does not.
        QTest::newRow("company offline follows mask") << 0x81u << qint64(5) << true << "read、offline";
        QTest::newRow("company no offline") << 0x01u << qint64(5) << true << "read";
        // With company id 0 the rule turns round: the creator gets "offline" although 0x01 lacks
        // the bit, and in the next row somebody else does not get it although 0x81 has it.
        QTest::newRow("personal creator") << 0x01u << qint64(0) << true << "read、offline";
        QTest::newRow("personal other") << 0x81u << qint64(0) << false << "read";
        QTest::newRow("none") << 0x00u << qint64(-1) << false << QString();
    }

    void rightsText()
    {
        QFETCH(uint, mask);
        QFETCH(qint64, company);
        QFETCH(bool, creator);
        // Called without a dialog or a signed-in account, since the text depends on these three
        // values alone; QTEST compares it with the row's "text" column.
        QTEST(GetRightsRun::rightsText(mask, company, creator), "text");
    }
};

int main(int argc, char **argv)
{
    // Has to come before the application object is built; the core follows later, in
    // initTestCase(), once the application instance exists.
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstSecurityCenterDlg test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_securitycenterdlg.moc"
