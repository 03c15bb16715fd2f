/*
 * Builds protected documents from short principal strings, makes them active, and feeds the rights
 * model an answer made from strings of the same form. Nothing is requested here: answerAvatars()
 * calls the model's handler directly, as if a reply had come in.
 */
#include "bubblefixture.h"

#include <json/value.h>

#include "applicationfixture.h"
#include "service/currentdocrightdatahandler.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"

namespace bubblefixture {

// The list must not be empty, and each entry needs all three parts: "10001/2/DF" gives id 10001,
// type 2 and rights 0xDF.
VHostDocument *openDoc(const char *guid, qint64 creator, const QStringList &principals)
{
    VHostCore *core = VHostCore::instance();
    VHostDocument *doc = core->newDocument(QStringLiteral("/docs/%1.zdoc").arg(QLatin1String(guid).left(8)));
    VHostDocumentData &data = doc->data();
    data.docGuid = QLatin1String(guid);
    data.creatorId = creator;
    data.companyId = 5001;
    for (const QString &principal : principals) {
        const QStringList f = principal.split(QLatin1Char('/'));
        data.principals.append(
            std::make_shared<VPrincipal>(VPrincipal{f.at(0), f.at(1).toInt(), f.at(2).toUInt(nullptr, 16), f.at(0)}));
    }
    // The first principal becomes the owner, so the order of the list matters.
    data.owner = *data.principals.first();
    data.rightsEnabled = true;
    core->setActiveDocument(doc);
    return doc;
}

VHostDocument *openPlan()
{
    return openDoc(applyfixture::kPlan, 10001, {"10001/2/DF", "1002/4/03", "10002/2/01"});
}

void answerAvatars(const QByteArray &guid, qint64 creator, const QStringList &principals)
{
    Json::Value answer(Json::objectValue);
    answer["fileGuid"] = guid.toStdString();
    for (const QString &principal : principals) {
        const QStringList f = principal.split(QLatin1Char('/'));
        // The creator is left out of the answer.
        if (f.at(0).toLongLong() == creator)
            continue;
        const int type = f.at(1).toInt();
        // Any type other than 2 or 3 counts as a department: "1002/4/03" goes under "depts" with
        // dept_id 1002.
        const char *member = type == 2 ? "users" : type == 3 ? "groups" : "depts";
        const char *key = type == 2 ? "user_id" : type == 3 ? "group_id" : "dept_id";
        Json::Value entry(Json::objectValue);
        entry[key] = Json::Int64(f.at(0).toLongLong());
        entry["deleted"] = true;
        answer[member].append(entry);
    }
    CurrentDocRightDataHandler::instance()->onFinishedRespAvatarDatas(answer);
}

} // namespace bubblefixture
