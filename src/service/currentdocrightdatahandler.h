#pragma once
// The module's one model of who may use the active document: the server's rights written
// into the document, the principals shown for it with names and pictures, and requests
// for more rights.

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

#include <json/value.h>

#include "service/avataritem.h"

struct IVDocument;
struct IVPermission;

class CurrentDocRightDataHandler : public QObject
{
    Q_OBJECT

public:
    // A request of the same kind younger than this, still unanswered, refuses a new one.
    static constexpr qint64 kRequestGuardMs = 5000;

    static CurrentDocRightDataHandler *instance();
    ~CurrentDocRightDataHandler() override;

    // The rights of the active document from the server; false when refused (no document
    // guid, or a pending request younger than 5000 ms).
    bool requestDocRights();
    // Pictures of the active document's principals; false when refused.
    bool requestAvatarDatas();
    // Asks the document's owner for the rights (server operation ids); task comes back with
    // the answer. docGuid empty: the active document's. False when no guid is known.
    bool applyMorePermission(int operationIds, const QString &task, QString docGuid);
    bool currentDocRights(QVector<AvatarItem> *out);
    // A refresh that found unsaved rights edits in document is asked again now it is saved.
    void documentSaved(IVDocument *document);
    // Rebuilds the active document's principals from its own rights list.
    bool dealDocRights();
    // The active document's entry of a principal key ("12", "G12", "D3", "T5"); the entry
    // may stay null. The caller releases it.
    static bool principalEntry(const QString &key, IVPermission **entry);
    bool findCachedAvatar(const QString &members, const QString &key, AvatarItem *out) const;

    bool isRightsRequestPending() const { return rightsRequestPending; }
    int avatarRetryCount() const { return m_avatarRetryCount; }
    bool isAvatarRequestPending() const { return avatarRequestPending; }
    static constexpr int kMaxAvatarRetries = 5;

signals:
    void sig_finishedDealDocRights();
    void sig_finishedDealAvatarDatas();
    void sig_finishedApplyMorePermission(int result, QString task);

public slots:
    void onFinishedRespDocRights(const Json::Value &answer);
    void onFinishedRespAvatarDatas(const Json::Value &answer);
    void onFinishedRespApplyMorePermission(const Json::Value &answer);
    void onLoadAvatarsFinished();

private:
    CurrentDocRightDataHandler();

    static bool isGuarded(bool pending, const QElapsedTimer &time);
    // The pictures of the document's last answer are downloading (for at most the guard's time).
    bool arePicturesLoading(const QString &guid) const;
    // The active document's guid and company id for a request that the guard lets through.
    static bool requestTarget(bool pending, const QElapsedTimer &time, QString *guid, qint64 *companyId);
    static bool parseUserAvatar(const Json::Value &user, AvatarDownload *out);
    static bool principalName(const QString &key, QString *name);
    static void applyDefaultAvatar(AvatarItem *item);
    void dealAvatarAnswer(const Json::Value &answer);
    // Appends a group's or department's entry (steps shared by both kinds).
    void addMembersPrincipal(const Json::Value &entry, AvatarItem item, QVector<AvatarItem> *list,
                             QMap<QString, QString> *loads);

    bool rightsRequestPending = false;
    bool avatarRequestPending = false;
    QElapsedTimer rightsRequestTime;
    QElapsedTimer avatarRequestTime;
    QString picturesLoadingFor;           // document whose answered pictures are downloading
    QElapsedTimer picturesLoadingTime;
    QVector<AvatarDownload> avatarDownloads;
    QMap<QString, QVector<AvatarItem>> principalsByDocument;
    QSet<QString> refreshAfterSave;       // documents whose refresh kept unsaved rights edits
    QMap<QString, AvatarItem> pictureCache;
    int m_avatarRetryCount = 0;
};

enum class DocRightsWrite { Written, Refused, Unusable };
// Replaces the active document's rights list by a received "docrights" list, keeping the
// signed-in account's own permission; the principal counts become those of the entries the
// host kept. Unusable, the document untouched, when the list is no array or holds no usable
// entry, or there is no rights object; Refused, the list and counts as they were (the account's
// own permission is put back), when the host refuses to empty the list (no manage right) or
// fails a call while the list is read or written. Entries the host rejects as invalid are
// left out of a written list.
DocRightsWrite writeDocRights(const Json::Value &docRights, bool bEnt);
// True when writeDocRights wrote the list.
bool writeDocRightsToActiveDocument(const Json::Value &docRights, bool bEnt);
// The circular picture of a fixed principal ("other_zel_user", "zel_personal_account",
// "template", "specify_person_default").
QPixmap fixedPrincipalPicture(const QString &name);
