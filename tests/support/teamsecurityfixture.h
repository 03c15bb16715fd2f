#pragma once
// Team security as an installation and the suite offer it, for the suites of the team refusals:
// the installation's switch "Security/TeamSecurity" on, and protected documents on the suite's
// list of team documents or in a team's folder of the signed-in account's cloud.
//
//     void initTestCase() { QVERIFY(TeamSecurityFixture::enable()); ... }
//     ...
//     VHostDocument *doc = HostCoreFixture::protectedDocument(path);
//     QVERIFY(TeamSecurityFixture::listDocument(doc));   // a team document from now on
//
// The list is the host's: VHostCore::reset() empties it.

#include <QString>

class VHostDocument;

class TeamSecurityFixture
{
public:
    // Turns team security on in the host's installation file. The module reads the switch once
    // per process: call it before the first dialog or check of the suite (initTestCase).
    static bool enable();
    // Puts a protected document on the suite's list of team documents (by its server file id;
    // a document the rights server has not numbered gets a number of its own first). False for
    // a document that is not protected.
    static bool listDocument(VHostDocument *doc);
    static void unlistDocument(VHostDocument *doc);
    // Where a file of the team `teamId` lies for the signed-in account: the host answers
    // "getFileState" for it with the team's group id. Empty when nobody is signed in. The stand-in
    // services switch automatic protection on for team 3001 (chen.falk's) and off for 3002.
    static QString teamFolderPath(const QString &teamId, const QString &fileName);
};
