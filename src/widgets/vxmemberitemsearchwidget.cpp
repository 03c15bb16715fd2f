/*
 * Shows search results as a member list below two header lines. The list view holds the members,
 * and the methods here pass their arguments on to it, so this widget keeps no copy that could get
 * out of step. Clicks on an item's button come back through the itemBtnClicked signal. The two
 * headers are shown and hidden independently of the list's content.
 */
#include "widgets/vxmemberitemsearchwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "widgets/memberlistmodel.h"
#include "widgets/memberlistview.h"
#include "widgets/vxwidgetscale.h"

namespace {

// Sets the size through the font rather than the style sheet, which carries only the colour.
QLabel *headerLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #444444"));
    QFont font = label->font();
    font.setPixelSize(vxscale::px(14));
    label->setFont(font);
    return label;
}

// The returned row has no owner until it is added to a layout, while the label already belongs to
// its parent widget.
QHBoxLayout *headerRow(QLabel *label)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(10, 0, 10, 0)));
    row->addWidget(label);
    return row;
}

} // namespace

VxMemberItemSearchWidget::VxMemberItemSearchWidget(QWidget *parent)
    : QWidget(parent)
    , m_searchResultLabel(headerLabel(tr("Contact list search result."), this))
    , m_validAccountsLabel(headerLabel(tr("Valid accounts found and can be added."), this))
    , m_memberList(new MemberListView(this))
{
    m_searchResultLabel->setObjectName(QStringLiteral("searchResultLabel"));
    m_validAccountsLabel->setObjectName(QStringLiteral("validAccountsLabel"));
    m_memberList->setObjectName(QStringLiteral("searchMemberList"));
    m_memberList->setListMode(MemberListModel::PickMode);
    m_memberList->setAutoScroll(true);
    // The type selector limits the border to the list view; a bare property would also reach its
    // child widgets.
    m_memberList->setStyleSheet(QStringLiteral("MemberListView { border-top: 1px solid #eeeeee; }"));
    // Signal to signal: the click is relayed with no slot in between.
    connect(m_memberList, &MemberListView::itemBtnClicked, this, &VxMemberItemSearchWidget::itemBtnClicked);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(vxscale::px(5));
    layout->setContentsMargins(0, 0, 0, 0);
    // Layout spacing applies only between items, so the gap above the first header has to be added
    // separately.
    layout->addSpacing(vxscale::px(5));
    layout->addLayout(headerRow(m_searchResultLabel));
    layout->addLayout(headerRow(m_validAccountsLabel));
    layout->addWidget(m_memberList);
}

VxMemberItemSearchWidget::~VxMemberItemSearchWidget() = default;

void VxMemberItemSearchWidget::mergeMembers(const MemberItemVector &members)
{
    m_memberList->mergeMembers(members);
}

void VxMemberItemSearchWidget::addMember(const MemberItem &item)
{
    m_memberList->addMember(item);
}

void VxMemberItemSearchWidget::clearMembers()
{
    m_memberList->clearMembers();
}

void VxMemberItemSearchWidget::setMemberChecked(const MemberItem &item, const bool &on)
{
    m_memberList->setMemberChecked(item, on);
}

MemberItem VxMemberItemSearchWidget::memberAt(const QModelIndex &index)
{
    return m_memberList->memberAt(index);
}

// Hiding the label leaves its row empty, and the layout then closes the gap, so what follows moves
// up.
void VxMemberItemSearchWidget::setSearchResultLabelVisible(bool visible)
{
    m_searchResultLabel->setVisible(visible);
}

// Independent of the other header: both, one or neither may be visible.
void VxMemberItemSearchWidget::setValidAccountsLabelVisible(bool visible)
{
    m_validAccountsLabel->setVisible(visible);
}
