#include "dialogs/protection/securitycenterrank.h"

#include <QCoreApplication>
#include <QFile>
#include <QtMath>

#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/sensitivewords.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "ivsecuritydocument.h"
#include "service/moduleservices.h"
#include "vcommand.h"
#include "vcommands.h"
#include "vxapplication.h"
#include "vxmainwindow.h"
#include "vzelstyle.h"

namespace {

const char *const kRankTexts[] = {
    QT_TRANSLATE_NOOP("QObject", "security rank low"),
    QT_TRANSLATE_NOOP("QObject", "security rank normal"),
    QT_TRANSLATE_NOOP("QObject", "security rank safe"),
    QT_TRANSLATE_NOOP("QObject", "security rank perfect"),
};
const char *const kAdviceAccount = QT_TRANSLATE_NOOP("QObject", "open account encryption for safety");
const char *const kAdviceBackup = QT_TRANSLATE_NOOP("QObject", "open backup to cloud for safety");

SecurityRank makeRank(int rank, const char *advice)
{
    SecurityRank result;
    result.rank = rank;
    result.text = QString::fromLatin1(kRankTexts[rank - 1]);
    result.advice = advice ? QString::fromLatin1(advice) : QString();
    return result;
}

QString fromUtf16(const OLECHAR *text)
{
    return text ? QString::fromUtf16(text) : QString();
}

} // namespace

SecurityRank securityRankForScore(int score, bool roamingAuto, bool accountEncrypted, bool sensitive)
{
    if (score <= 20)
        return makeRank(score <= 10 ? 1 : 2, sensitive ? kAdviceAccount : kAdviceBackup);
    if (score <= 40) {
        if (roamingAuto)
            return makeRank(2, kAdviceAccount);
        return makeRank(accountEncrypted ? 3 : 2, kAdviceBackup);
    }
    if (score <= 70)
        return makeRank(3, roamingAuto ? nullptr : kAdviceBackup);
    if (score < 100)
        return makeRank(3, nullptr);
    return makeRank(4, nullptr);
}

int securityScore(IVDocument *doc, bool roamingAuto)
{
    int score = roamingAuto ? 40 : 10;
    const bool authenticated = !isSupportDocAuthenticate() || documentEvidenceState(doc) == 1;
    if (authenticated)
        score += 20;
    if (documentCipherState(doc))
        score += 10;
    if (doc && IsSecurityDocument(doc))
        score += 30;
    return score;
}

int computeSecurityRank(QString *rankText, IVDocument *doc, QString *advice, bool roamingAuto)
{
    const int score = securityScore(doc, roamingAuto);
    const bool sensitive = doc && containsSensitiveWord(documentFullPath(doc), nullptr);
    const SecurityRank rank = securityRankForScore(score, roamingAuto, doc && IsSecurityDocument(doc), sensitive);
    if (rankText)
        *rankText = QCoreApplication::translate("QObject", rank.text.toLatin1().constData());
    if (advice)
        *advice = rank.advice.isEmpty() ? QString()
                                        : QCoreApplication::translate("QObject", rank.advice.toLatin1().constData());
    return rank.rank;
}

QString securityRankColor(int rank)
{
    return rank >= 3 ? QStringLiteral("#55DA99") : QStringLiteral("#FF6600");
}

QString securityCenterIconPath(const QString &name, bool svg, bool normalOnly)
{
    QString path = QStringLiteral(":/corvane/pixmap/documentsecuritycenter/") + name;
    const bool high = !normalOnly && !qFuzzyCompare(VZELStyle::dpi(), 1.0);
    if (high)
        path += QLatin1Char('2');
    path += svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    if (high) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return securityCenterIconPath(name, svg, true);
    }
    return path;
}

QString fileSizeText(qint64 bytes)
{
    if (bytes / 1024 < 1024)
        return QStringLiteral("%1KB").arg(bytes / 1024);
    if (bytes / 1048576 < 1024)
        return QStringLiteral("%1MB").arg(double(bytes) / 1048576.0, 0, 'f', 2);
    return QStringLiteral("%1GB").arg(double(bytes) / 1073741824.0, 0, 'f', 2);
}

int documentEvidenceState(IVDocument *doc)
{
    if (!doc)
        return 0;
    IVSecurityDocument *security = doc->securityDocument();
    if (!security || !security->hasEvidence())
        return 0;
    return VxEvidenceDocInstance::instance()->evidenceState(evidenceIdOfDocument(doc));
}

bool activeDocumentPasswords(QString *openPassword, QString *writePassword)
{
    IVDocument *doc = activeDocument();
    if (!doc)
        return false;
    IVDocumentPasswords *passwords = nullptr;
    if (FAILED(doc->queryService(IVDocumentPasswords::iid(), reinterpret_cast<void **>(&passwords))) || !passwords)
        return false;
    ComRef<IVDocumentPasswords> held(passwords);
    const QString open = fromUtf16(held->openPassword(-1));
    const QString write = fromUtf16(held->modifyPassword(-1));
    if (openPassword)
        *openPassword = open;
    if (writePassword)
        *writePassword = write;
    return !open.isEmpty() || !write.isEmpty();
}

VCommand *securityCenterCommand(const QString &name)
{
    VxMainWindow *window = VxApplication::currentMainWindow();
    VCommands *commands = window ? window->commands() : nullptr;
    return commands ? commands->command(name) : nullptr;
}

bool runSecurityCenterEntry(const QString &commandName, int entry)
{
    VCommand *command = securityCenterCommand(commandName);
    if (!command)
        return false;
    ModuleInstance *instance = moduleservices::instance();
    if (instance)
        instance->setSecurityCenterEntry(entry);
    command->trigger();
    if (instance)
        instance->setSecurityCenterEntry(-1);
    return true;
}
