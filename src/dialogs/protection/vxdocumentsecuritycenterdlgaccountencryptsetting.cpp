/*
 * Shows one of three states for the active document and runs the action its link offers.
 * updateContent reads the document, puts the granted row or the details block into the layout or
 * takes both out, and names the link label after the action. A click passes through eventFilter,
 * onSwitch and the dialog's login check to doSwitch, which picks the action from that name. Rights
 * and creator data arrive later through slots, so placeholder texts stand in until then. m_docGuid
 * is the protected document on show, and m_appliedDocGuid the one for which rights were requested.
 */
#include "dialogs/protection/vxdocumentsecuritycenterdlgaccountencryptsetting.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTextLayout>
#include <QThreadPool>
#include <QVBoxLayout>

#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/outsidejson.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "service/moduleservices.h"
#include "service/wechatpermissionrequest.h"
#include "dialogs/protection/securitycenterlookups.h"
#include "dialogs/protection/securitycenterdesclabel.h"
#include "dialogs/protection/securitycenterrank.h"
#include "dialogs/protection/vxdocumentsecuritycenterdlg.h"
#include "dialogs/protection/vxdocumentsecuritycentersections.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/vxcorvanememberservice.h"
#include "vcommand.h"
#include "vzelstyle.h"

namespace {

// Truncates the scaled length, so a scaled value of 23.75 gives 23 pixels.
int px(double length)
{
    return int(VZELStyle::dpiScaled(length));
}

// The object name doubles as the key under which the constructor stores the label in its map, so
// it must match the names looked up later. Plain text format keeps names from the server from
// being read as markup.
QLabel *greyLabel(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(securityCenterGreyStyle());
    return label;
}

// Detaches the layout's last item (the granted row or the details block).
QLayoutItem *takeLast(QVBoxLayout *layout)
{
    // The caller owns the returned item until it is added to a layout again. On an empty layout
    // the index would be -1 and the result null.
    return layout->takeAt(layout->count() - 1);
}

// Tries the value as text first, then as an id; a value that is neither gives an empty string.
QString jsonText(const Json::Value &value)
{
    if (const std::optional<QString> text = outsidejson::text(value))
        return *text;
    return outsidejson::id(value).value_or(QString());
}

} // namespace

VxDocumentSecurityCenterDlgAccountEncryptSetting::VxDocumentSecurityCenterDlgAccountEncryptSetting(QWidget *parent)
    : VxDocumentSecurityCenterDlgElementBase(parent)
{
    setObjectName(QStringLiteral("VxDocumentSecurityCenterDlgAccountEncryptSetting"));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    // The width is read once here, so the parent must already have its final width.
    if (parent)
        setFixedWidth(parent->width());
    setMinimumHeight(px(56));

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(px(24), 0, 0, 0);
    m_layout->setSpacing(0);

    auto *first = new QHBoxLayout;
    first->setContentsMargins(0, px(19), 0, 0);
    first->setSpacing(0);
    auto *title = new QLabel(tr("ZEL document encryption"), this);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setStyleSheet(securityCenterTitleStyle());
    title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    first->addWidget(title);
    first->addSpacing(px(8));
    m_descLabel = new SecurityCenterDescLabel(this);
    m_descLabel->setObjectName(QStringLiteral("descLabel"));
    m_descLabel->setStyleSheet(securityCenterDescStyle());
    first->addWidget(m_descLabel, 1);
    m_linkLabel = new QLabel(this);
    m_linkLabel->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so eventFilter watches the label's mouse events instead.
    m_linkLabel->installEventFilter(this);
    first->addWidget(m_linkLabel);
    first->addSpacing(px(27));
    m_layout->addLayout(first);

    // updateContent switches this spacer between expanding, when nothing follows it, and fixed,
    // when a row or block below it supplies the height.
    m_spacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_layout->addItem(m_spacer);

    auto *granted = new QHBoxLayout;
    granted->setContentsMargins(0, px(16), 0, px(20));
    granted->setSpacing(0);
    QLabel *friends = greyLabel(this, "grantedFriends");
    friends->setFixedWidth(px(376));
    friends->setWordWrap(true);
    granted->addWidget(friends);
    granted->addStretch();
    m_grantedLabels.insert(friends->objectName(), friends);
    m_layout->addLayout(granted);
    // The row is built in the layout and taken out at once, so updateContent starts with both
    // optional parts detached and adds at most one.
    m_grantedRow = takeLast(m_layout);

    auto *details = new QVBoxLayout;
    details->setSpacing(px(8));
    details->setContentsMargins(0, px(16), 0, px(20));
    auto *writerRow = new QHBoxLayout;
    writerRow->setContentsMargins(0, 0, 0, 0);
    writerRow->setSpacing(0);
    QLabel *writer = greyLabel(this, "label1", tr("writer"));
    writerRow->addWidget(writer);
    writerRow->addSpacing(px(8));
    QLabel *loginType = greyLabel(this, "creatorNameType");
    writerRow->addWidget(loginType);
    QLabel *creator = greyLabel(this, "creatorName");
    writerRow->addWidget(creator);
    writerRow->addStretch();
    details->addLayout(writerRow);
    auto *rightsRow = new QHBoxLayout;
    rightsRow->setContentsMargins(0, 0, 0, 0);
    rightsRow->setSpacing(0);
    QLabel *myRights = greyLabel(this, "myRights");
    rightsRow->addWidget(myRights);
    rightsRow->addStretch();
    details->addLayout(rightsRow);
    // These labels are children of this widget, not of the layout block, so detaching the block
    // does not hide them. The map lets updateContent show or hide them together.
    for (QLabel *label : {writer, loginType, creator, myRights})
        m_detailLabels.insert(label->objectName(), label);
    m_layout->addLayout(details);
    m_detailsBlock = takeLast(m_layout);

    // Connected before the first updateContent, which may already ask the service for rights, so
    // that no answer is missed.
    if (ModuleInstance *instance = moduleservices::instance()) {
        if (VxCorvaneMemberService *service = instance->memberService())
            connect(service, &VxCorvaneMemberService::rightsArrived, this,
                    &VxDocumentSecurityCenterDlgAccountEncryptSetting::onRightsArrived);
    }
    updateContent();
}

VxDocumentSecurityCenterDlgAccountEncryptSetting::~VxDocumentSecurityCenterDlgAccountEncryptSetting()
{
    // A detached row or block is owned here; its labels are children of this widget.
    delete m_grantedRow;
    // A null pointer here means the part is in m_layout, which deletes it; exactly one owner
    // exists at each moment.
    delete m_detailsBlock;
}

// Rebuilds the section from the active document's current state and can be called repeatedly.
// Without a document or its security object it returns early and leaves the previous display as it
// was.
void VxDocumentSecurityCenterDlgAccountEncryptSetting::updateContent()
{
    IVDocument *doc = activeDocument();
    IVSecurityDocument *security = doc ? doc->securityDocument() : nullptr;
    if (!security)
        return;
    // A null pointer means the part is in the layout, where it is the last item. At most one of
    // the two can be null, so each takeLast removes the right item and never the spacer.
    if (!m_grantedRow)
        m_grantedRow = takeLast(m_layout);
    if (!m_detailsBlock)
        m_detailsBlock = takeLast(m_layout);

    // Undoes what an earlier state left on the link: the grey look from showApplied, the rights
    // tooltip, and being disabled or hidden.
    m_linkLabel->setStyleSheet(securityCenterLinkStyle());
    capLinkHeight(m_linkLabel);
    m_linkLabel->setToolTip(QString());
    m_linkLabel->setEnabled(true);
    m_linkLabel->show();
    bool layoutAsked = false;
    // Cleared first, so in the unprotected state a late rights answer matches no document and is
    // dropped.
    m_docGuid.clear();

    if (security->protectionCount()) {
        m_descLabel->setFullText(tr("already doc encryption"));
        m_spacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        m_docGuid = documentGuid(doc);
        // The ids start at -1, so one that the lookup does not fill in stays recognisable as
        // unknown.
        qint64 docId = -1;
        qint64 creatorId = -1;
        qint64 companyId = -1;
        QVariant nameValue;
        documentInfoList(m_docGuid, &docId, &creatorId, &companyId, &nameValue, true);
        const QString presetName = nameValue.isValid() ? nameValue.toString() : QString();
        bool ok = false;
        const qint64 userId = currentUserId().toLongLong(&ok);
        // Both extra checks guard against false matches. An empty user id converts to 0 with ok
        // false, so it does not equal a creator id of 0, and a creator id still at -1 matches
        // nobody.
        const bool creator = ok && creatorId >= 0 && creatorId == userId;
        if (creator) {
            for (QLabel *label : qAsConst(m_detailLabels))
                label->hide();
            for (QLabel *label : qAsConst(m_grantedLabels))
                label->show();
            QLabel *friends = m_grantedLabels.value(QStringLiteral("grantedFriends"));
            // Set before the request goes out, so the placeholder cannot overwrite an answer.
            friends->setText(tr("has permission object,checking..."));
            if (ModuleInstance *instance = moduleservices::instance()) {
                if (VxCorvaneMemberService *service = instance->memberService())
                    service->requestDocRights(m_docGuid, companyId);
            }
            requestLayoutUpdate(friends);
            layoutAsked = true;
            m_linkLabel->setText(securityCenterLinkText(tr("add or remove friends")));
            // The object name, not the translated text, tells doSwitch which action the link
            // stands for.
            m_linkLabel->setObjectName(QStringLiteral("addOrRemoveFriend"));
            m_layout->addItem(m_grantedRow);
            // The layout owns the row again. Nulling the pointer prevents a second delete in the
            // destructor and tells the next updateContent to take the row back.
            m_grantedRow = nullptr;
        } else {
            for (QLabel *label : qAsConst(m_grantedLabels))
                label->hide();
            for (QLabel *label : qAsConst(m_detailLabels))
                label->show();
            // SLOT turns the signature into a string, so renaming the slot or changing its
            // parameters breaks this connection without a compile error. The same holds for
            // GetRightsRun below.
            QThreadPool::globalInstance()->start(new GetCreatorNameRun(this, m_docGuid, creatorId, presetName,
                                                                       SLOT(onCreatorNameBack(QString, QString, QString))));
            m_detailLabels.value(QStringLiteral("creatorNameType"))->setPixmap(QPixmap());
            m_detailLabels.value(QStringLiteral("creatorName"))->setText(tr("checking in process"));
            QThreadPool::globalInstance()->start(new GetRightsRun(this, security->serverDocId(), m_docGuid,
                                                                  SLOT(onRightsStringBack(QString, bool, bool))));
            m_detailLabels.value(QStringLiteral("myRights"))->setText(tr("my permissions,checking..."));
            // Disabled until onRightsStringBack reports the account's rights, because only then is
            // it known whether there is anything to apply for.
            m_linkLabel->setEnabled(false);
            m_linkLabel->setText(securityCenterLinkText(tr("apply permissions")));
            m_linkLabel->setObjectName(QStringLiteral("applyPermission"));
            // Restores the applied look after a refresh. The empty check keeps two missing guids
            // from counting as the same document.
            if (!m_appliedDocGuid.isEmpty() && m_appliedDocGuid == m_docGuid)
                showApplied();
            m_layout->addItem(m_detailsBlock);
            m_detailsBlock = nullptr;
        }
    } else {
        m_descLabel->setFullText(tr("no need to remember password,manage friends and check"));
        m_spacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
        for (QLabel *label : qAsConst(m_grantedLabels))
            label->hide();
        for (QLabel *label : qAsConst(m_detailLabels))
            label->hide();
        m_linkLabel->setText(securityCenterLinkText(tr("go to doc encrytion")));
        m_linkLabel->setObjectName(QStringLiteral("accountEncryt"));
    }
    // Changing the spacer's size does not reach the layout by itself; without this call it could
    // go on using cached sizes.
    m_layout->invalidate();
    if (!layoutAsked)
        requestLayoutUpdate(this);
    // Null passes no new roaming mode, so the rank is recomputed with the one the dialog already
    // has.
    if (VxDocumentSecurityCenterDlg *dialog = securityCenterDialog())
        dialog->updateSecurityRank(nullptr);
}

QString VxDocumentSecurityCenterDlgAccountEncryptSetting::grantedPrincipalsText(const Json::Value &rights, QLabel *label)
{
    if (!rights.isObject() || !rights["docrights"].isArray())
        return QString();
    QString text = tr("has permissions objects");
    const Json::Value &entries = rights["docrights"];
    for (Json::ArrayIndex i = 0; i < entries.size(); ++i) {
        const Json::Value &entry = entries[i];
        if (!entry.isObject())
            continue;
        // Any integer form of the server's number; values out of range are no known type.
        const int type = jsonText(entry["principaltype"]).toInt();
        QString title = entry["principaltitle"].isString() ? QString::fromStdString(entry["principaltitle"].asString())
                                                           : QString();
        const Json::Value &id = entry["principalid"];
        // A type 4 entry titled Sales becomes Sales followed by the word for department. With no
        // title and an id reading "0" it stands for all users; with another id it stays empty and
        // is skipped below. Types 3 and 5 get a suffix only when they have a title.
        if (type == 4) {
            if (title.isEmpty()) {
                if (!id.isNull() && jsonText(id) == QLatin1String("0"))
                    title = tr("ZEL all users");
            } else {
                title += tr("department");
            }
        } else if (type == 3 && !title.isEmpty()) {
            title += tr("member group");
        } else if (type == 5 && !title.isEmpty()) {
            title += tr("permissions teamplates");
        }
        if (title.isEmpty())
            continue;
        if (i != 0)
            text += QStringLiteral("、");
        text += title;
    }
    if (!label)
        return text;
    // Breaks the text with the label's own font and width, so the label must have its width by
    // now. createLine returns an invalid line once the text is used up, and each line needs its
    // width before the next is created.
    QStringList lines;
    QTextLayout layout(text, label->font());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->width());
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    // The newlines take effect because the label shows plain text; rich text would fold them into
    // spaces.
    return lines.join(QLatin1Char('\n'));
}

void VxDocumentSecurityCenterDlgAccountEncryptSetting::onRightsArrived(const QString &docGuid, const Json::Value &rights)
{
    // The member service answers every dialog's fetches; only this document's list is shown.
    if (m_docGuid.isEmpty() || docGuid != m_docGuid)
        return;
    QLabel *friends = m_grantedLabels.value(QStringLiteral("grantedFriends"));
    friends->setText(grantedPrincipalsText(rights, friends));
    requestLayoutUpdate(friends);
}

void VxDocumentSecurityCenterDlgAccountEncryptSetting::onRightsStringBack(const QString &rightsText, bool hasBasicRights,
                                                                          bool inCompany)
{
    m_detailLabels.value(QStringLiteral("myRights"))->setText(tr("my permissions") + rightsText);
    // The link shows only for a company member who lacks basic rights; the other three
    // combinations hide it.
    m_linkLabel->setVisible(inCompany && !hasBasicRights);
    m_linkLabel->setToolTip(tr("need to open doc again after apply permission"));
    // An answer arriving after the request was sent does not offer it again.
    if (!m_appliedDocGuid.isEmpty() && m_appliedDocGuid == m_docGuid)
        showApplied();
    else
        m_linkLabel->setEnabled(true);
}

void VxDocumentSecurityCenterDlgAccountEncryptSetting::onCreatorNameBack(const QString &loginType, const QString &name,
                                                                         const QString &userId)
{
    QLabel *type = m_detailLabels.value(QStringLiteral("creatorNameType"));
    if (loginType.isEmpty())
        type->setPixmap(QPixmap());
    else
        type->setPixmap(QPixmap(svgPathFormat(true).arg(loginType))
                            .scaled(VZELStyle::dpiScaledSize(QSize(16, 16)), Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation));
    QLabel *creator = m_detailLabels.value(QStringLiteral("creatorName"));
    // Only the name is shortened, before the id is appended, so the id stays whole.
    const QString shown = creator->fontMetrics().elidedText(name, Qt::ElideMiddle, px(150),
                                                            Qt::TextSingleLine | Qt::AlignCenter);
    // Passing both values to one arg call fills them in a single pass, so a name containing "%2"
    // is not replaced by the id.
    creator->setText(userId.isEmpty() ? shown : QStringLiteral("%1 （zelID: %2）").arg(shown, userId));
}

// Runs doSwitch at once when signed in. Otherwise the dialog keeps its name and invokes it after
// sign-in, so doSwitch must remain a slot of that name without parameters. Without a dialog
// nothing happens.
void VxDocumentSecurityCenterDlgAccountEncryptSetting::onSwitch()
{
    VxDocumentSecurityCenterDlg *dialog = securityCenterDialog();
    if (dialog && dialog->checkLogin(this, QStringLiteral("doSwitch"), true) == VxDocumentSecurityCenterDlg::kGoOn)
        doSwitch();
}

void VxDocumentSecurityCenterDlgAccountEncryptSetting::doSwitch()
{
    // Checked again here because a sign-in may lie between the click and this call. The action
    // likewise follows the link's present name, not the one at the time of the click.
    IVDocument *doc = activeDocument();
    if (!doc || !doc->securityDocument())
        return;
    const QString name = m_linkLabel->objectName();
    if (name == QLatin1String("addOrRemoveFriend")) {
        // A missing command returns before any usage event, refresh or doneSwitch signal.
        VCommand *command = securityCenterCommand(QStringLiteral("AccountEncyptionAdvanced"));
        if (!command)
            return;
        sendUsageEventList(10, 9, QString());
        command->trigger();
        updateContent();
    } else if (name == QLatin1String("applyPermission")) {
        sendUsageEventList(10, 10, QString());
        const QString guid = documentGuid(doc);
        // Only a successful request is remembered; after a failed one the link stays available,
        // though doneSwitch is still emitted.
        if (requestWechatPermission(guid, {3, 4, 6, 7})) {
            m_appliedDocGuid = guid;
            showApplied();
        }
    } else if (name == QLatin1String("accountEncryt")) {
        // The command is looked up only as a precondition; the action itself runs through
        // runSecurityCenterEntry.
        if (!securityCenterCommand(QStringLiteral("DocumentEncryption")))
            return;
        sendUsageEventList(10, 8, QString());
        runSecurityCenterEntry(QStringLiteral("DocumentEncryption"), 0);
        updateContent();
    }
    emit doneSwitch();
}

// Leaves the link's object name alone; being disabled is what stops further clicks, until
// updateContent resets the link.
void VxDocumentSecurityCenterDlgAccountEncryptSetting::showApplied()
{
    m_linkLabel->setEnabled(false);
    m_linkLabel->setText(securityCenterLinkText(tr("already apply")));
    m_linkLabel->setStyleSheet(QStringLiteral("QLabel {color: #AAAAAA; font-size:%1px; font-family:微软雅黑;;font-weight:bold;}")
                                   .arg(VZELStyle::dpiScaled(12)));
}

bool VxDocumentSecurityCenterDlgAccountEncryptSetting::eventFilter(QObject *watched, QEvent *event)
{
    // Queued so that the mouse event is finished before an action opens a dialog or changes the
    // label. The enabled check is needed because a filter can see events for a disabled label too.
    if (watched == m_linkLabel && event->type() == QEvent::MouseButtonRelease && m_linkLabel->isEnabled())
        QMetaObject::invokeMethod(this, "onSwitch", Qt::QueuedConnection);
    return VxDocumentSecurityCenterDlgElementBase::eventFilter(watched, event);
}
