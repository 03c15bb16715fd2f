/*
 * Joins the member list model, a filter proxy, a row delegate and a scroll bar style into one
 * view, and forwards the dialogs' calls to the model. Clicks and hover start from proxy indexes,
 * because the view shows the proxy. The click signals, indexOfMember and the calls into the model
 * use indexes of the model itself, so memberAt accepts both kinds. The view keeps the extra text
 * so that rows added later can carry it, and puts it on again when an asynchronous fill ends.
 */
#include "widgets/memberlistview.h"

#include <QMouseEvent>
#include <QScrollBar>

#include "core/documentfunctions.h"
#include "vxtranslucentscrollbarstyle.h"
#include "vzelstyle.h"
#include "widgets/memberitemrect.h"
#include "widgets/memberlistitemdelegate.h"
#include "widgets/memberlistmodel.h"
#include "widgets/memberviewsetup.h"
#include "widgets/vxpermissionfiltermodel.h"

namespace {

// A role that the row carries and that is false.
bool isExplicitlyFalse(const QModelIndex &index, int role)
{
    // An absent role gives an invalid QVariant, whose toBool() is false as well. The validity test
    // keeps rows that say nothing about the role usable.
    const QVariant value = index.data(role);
    return value.isValid() && !value.toBool();
}

} // namespace

MemberListView::MemberListView(QWidget *parent)
    : QListView(parent)
    , m_delegate(new MemberListItemDelegate(this))
    , m_model(new MemberListModel(this))
    , m_proxy(new VxPermissionFilterModel(this))
    , m_scrollBarStyle(new VxTranslucentScrollBarStyle(nullptr, 8))
{
    setUpMemberView(this, m_model, m_proxy, m_delegate, m_scrollBarStyle);
    // Every row of a list has the same height, so a company directory lays out at once.
    setUniformItemSizes(true);
    connect(m_model, &MemberListModel::itemCountChange, this, &MemberListView::itemCountChange);
    connect(m_model, &MemberListModel::fillFinished, this, [this] {
        if (!m_extraTextAfterFill)
            return;
        // The flag drops before the text is set, so several asynchronous merges that end in one
        // fillFinished cause one pass over the model.
        m_extraTextAfterFill = false;
        m_model->setExtraText(m_extraText);
    });
}

MemberListView::~MemberListView()
{
    // QWidget::setStyle does not take ownership, so the style is deleted by hand, and only after
    // the scroll bar has stopped using it. The delegate, model and proxy are children of the view
    // and go with it.
    verticalScrollBar()->setStyle(nullptr);
    delete m_scrollBarStyle;
}

void MemberListView::setListMode(int mode)
{
    // The model stores the number and sends no change signal, so rows already painted keep their
    // look until the next repaint.
    m_model->setListMode(mode);
}

MemberItemVector MemberListView::members() const
{
    return m_model->members();
}

int MemberListView::memberCount() const
{
    return m_model->rowCount();
}

QMap<int, int> MemberListView::rightCounters() const
{
    return m_model->rightCounters();
}

bool MemberListView::containsMember(const MemberItem &member) const
{
    return m_model->indexOfMember(member).isValid();
}

MemberItem MemberListView::memberAt(const QModelIndex &index) const
{
    // Indexes from indexAt or the selection belong to the proxy and have to be mapped; those from
    // indexOfMember already belong to the model and pass through.
    return m_model->memberAt(index.model() == m_proxy ? m_proxy->mapToSource(index) : index);
}

MemberItem MemberListView::memberByUserId(const QString &userId) const
{
    // Rows are looked up by user id, so a probe with nothing but the id filled in is enough.
    MemberItem probe;
    probe.userid = userId;
    return m_model->memberAt(m_model->indexOfMember(probe));
}

QModelIndex MemberListView::indexOfMember(const MemberItem &member) const
{
    return m_model->indexOfMember(member);
}

void MemberListView::addMember(const MemberItem &member)
{
    // This has to be asked before the add, since afterwards the member is listed in either case. A
    // row that was there before keeps its own extra text.
    const bool listed = containsMember(member);
    m_model->addMember(member);
    if (!listed)
        m_model->setData(m_model->indexOfMember(member), m_extraText, MemberListModel::ExtraTextRole);
}

void MemberListView::mergeMembers(const MemberItemVector &list)
{
    m_model->addMembers(list);
    m_model->setExtraText(m_extraText);
}

void MemberListView::mergeMembersAsync(const MemberItemVector &list)
{
    // Raised before the call, so the flag already stands whenever fillFinished arrives. The text
    // also travels with the merge, so rows carry it as they land; the pass at the end picks up a
    // text that was changed during the fill.
    m_extraTextAfterFill = true;
    m_model->addMembersAsync(list, m_extraText);
}

bool MemberListView::replaceMembers(MemberListView *source, bool)
{
    if (!source)
        return false;
    // Without this the copy would miss rows that the source's fills have yet to insert. This
    // view's own fills need no finishing, because clear() drops them.
    source->m_model->finishFill();
    m_model->clear();
    m_model->addMembers(source->members());
    return true;
}

void MemberListView::removeMember(const MemberItem &member)
{
    m_model->removeMemberAt(m_model->indexOfMember(member));
}

void MemberListView::clearMembers()
{
    m_model->clear();
}

void MemberListView::sortMembers()
{
    m_model->sortMembers();
}

void MemberListView::setExtraText(const QString &text)
{
    m_extraText = text;
    m_model->setExtraText(text);
}

void MemberListView::setMemberChecked(const MemberItem &member, bool checked)
{
    // In the other modes the call is ignored and the stored check state stays as it is.
    if (m_model->listMode() == MemberListModel::PickMode)
        m_model->setData(m_model->indexOfMember(member), checked, Qt::CheckStateRole);
}

void MemberListView::setMemberButtonEnabled(const MemberItem &member, bool enabled)
{
    if (m_model->listMode() == MemberListModel::RemovableMode)
        m_model->setData(m_model->indexOfMember(member), enabled, MemberListModel::ButtonEnabledRole);
}

void MemberListView::setMemberRightsEditable(const MemberItem &member, bool editable)
{
    m_model->setData(m_model->indexOfMember(member), editable, MemberListModel::RightsEditableRole);
}

void MemberListView::setMemberRights(const MemberItem &member, int rights)
{
    m_model->setData(m_model->indexOfMember(member), rights, MemberListModel::RightsRole);
}

int MemberListView::grantRightToAll(int right)
{
    return m_model->grantRightToAll(right);
}

int MemberListView::revokeRightFromAll(int right)
{
    return m_model->revokeRightFromAll(right);
}

bool MemberListView::syncRightsFrom(MemberListView *source, bool includeCurrentUser)
{
    if (!source)
        return false;
    const QString self = includeCurrentUser ? QString() : currentUserId();
    // A copy of the rows, so the reference m stays valid while setData changes the model. Setting
    // rights does not reorder rows, so row numbers of the copy still fit the model.
    const MemberItemVector rows = m_model->members();
    for (int row = 0; row < rows.size(); ++row) {
        const MemberItem &m = rows.at(row);
        if (!includeCurrentUser && m.userid == self)
            continue;
        const MemberItem other = source->memberByUserId(m.userid);
        // An empty user id means that the source does not list the account, and the row keeps its
        // rights. With rows u1, u2, u3 here and only u2 in the source, only row 1 is written.
        if (!other.userid.isEmpty())
            m_model->setData(m_model->index(row, 0), other.rights, MemberListModel::RightsRole);
    }
    return true;
}

int MemberListView::memberRowHeight()
{
    return static_cast<int>(VZELStyle::dpiScaled(48));
}

void MemberListView::mousePressEvent(QMouseEvent *event)
{
    QAbstractItemView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    // A press on a disabled row ends here: the base class has handled it, but none of the click
    // signals goes out.
    if (isExplicitlyFalse(index, MemberListModel::ButtonEnabledRole)
        || isExplicitlyFalse(index, MemberListModel::EnabledRole))
        return;
    const bool inButton = memberItemRect(8, visualRect(index)).contains(event->pos());
    const QModelIndex source = m_proxy->mapToSource(index);
    // In pick mode the whole row acts as the button. In the other modes a press outside the button
    // rectangle is a plain item click.
    if (!inButton && m_model->listMode() != MemberListModel::PickMode) {
        emit itemClicked(source);
        return;
    }
    // Read before the model reacts to the click, so both signals report the state before it.
    // Pressing an unchecked row in pick mode sends true with each, although the row may be checked
    // by the second.
    const bool wasUnchecked = source.data(Qt::CheckStateRole).toInt() != Qt::Checked;
    emit itemBtnAboutToClicked(source, wasUnchecked);
    m_model->onButtonClicked(source);
    emit itemBtnClicked(source, wasUnchecked);
}

void MemberListView::mouseMoveEvent(QMouseEvent *event)
{
    QListView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || isExplicitlyFalse(index, MemberListModel::ButtonEnabledRole))
        return;
    const bool inButton = memberItemRect(8, visualRect(index)).contains(event->pos());
    // Written only when the pointer crosses the edge of the button, so moves within it cause no
    // further model changes. The index is the proxy's, hence the write through the proxy.
    if (index.data(MemberListModel::MarkedRole).toBool() != inButton)
        m_proxy->setData(index, inButton, MemberListModel::MarkedRole);
}
