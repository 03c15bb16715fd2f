/*
 * Shows which account, personal or company, a permission dialog works with, and lets the user
 * switch between them. The account is a company id, 0 standing for the personal account, and every
 * switch goes through makeCurrent, which announces the id and queues a redraw. The company list is
 * fetched separately: the bar is drawn at once from what is known and again in onCompaniesArrived.
 * m_protectedView decides which of the two drawings applies, the one for a document already
 * protected or the one for a free choice. setupSimpleTitle turns the bar into a plain caption,
 * after which account labels and switch stay hidden.
 */
#include "widgets/vadvancepermissiondlgtitle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSpacerItem>
#include <QSvgRenderer>
#include <QTimer>

#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/accountrequests.h"
#include "service/moduleservices.h"
#include "vpopupwidget.h"
#include "vxapplication.h"
#include "vxmainwindow.h"
#include "widgets/clouduserinfo.h"
#include "widgets/vcompanyspopupmenu.h"
#include "widgets/vxbuttonstyles.h"
#include "widgets/vxwidgetscale.h"

namespace {

// The named SVG at its natural size scaled for the display.
QPixmap namedSvgPixmap(const QString &name)
{
    const QString file = svgPathFormat(true).arg(name);
    QSvgRenderer renderer(file);
    // A file that cannot be read as SVG still yields a size, 16x16, so the pixmap keeps sensible
    // dimensions.
    const QSize natural = renderer.isValid() ? renderer.defaultSize() : QSize(16, 16);
    return renderSvgPixmap(file, VZELStyle::dpiScaledSize(natural));
}

// The record's company id text as a number; anything else is the personal account.
qint64 parsedCompanyId(const QString &text)
{
    // "42" gives 42, while "42a" fails as a whole and gives 0.
    bool ok = false;
    const qint64 id = text.toLongLong(&ok, 10);
    return ok ? id : 0;
}

} // namespace

// The id starts at -1, meaning not decided yet; updateForCompany later replaces it with the
// account's own company.
VAdvancePermissionDlgTitle::VAdvancePermissionDlgTitle(QWidget *parent)
    : VxCorvaneTitleBase(parent)
    , m_avatarLabel(new QLabel(this))
    , m_nameLabel(new QLabel(this))
    , m_simpleTitleLabel(nullptr)
    , m_layout(new QHBoxLayout(this))
    , m_switchButton(new QPushButton(this))
    , m_closeButton(new QPushButton(this))
    , m_currentCompanyId(-1)
{
    // Company and account names come from the server: shown as they are, never as markup.
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // The expanding spacer pushes everything added after it to the right end of the bar.
    m_layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_avatarLabel->setObjectName(QStringLiteral("avatarLabel"));
    m_avatarLabel->setFixedSize(VZELStyle::dpiScaledSize(QSize(20, 20)));
    m_layout->addWidget(m_avatarLabel);
    m_layout->addSpacing(vxscale::px(4));

    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setStyleSheet(
        QStringLiteral("color: #333333; font-family: \"微软雅黑\"; font-size: %1;").arg(vxscale::css(12)));
    m_layout->addWidget(m_nameLabel);
    m_layout->addSpacing(vxscale::px(20));

    m_switchButton->setObjectName(QStringLiteral("switchButton"));
    m_switchButton->setFixedSize(VZELStyle::dpiScaledSize(QSize(16, 16)));
    m_switchButton->setFocusPolicy(Qt::NoFocus);
    m_switchButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background-color: #e3e3e3; }"
                                                 "QPushButton:hover { background-color: #d9d9d9; }"
                                                 "QPushButton:pressed { background-color: #cdcdcd; }"));
    connect(m_switchButton, &QPushButton::clicked, this, &VAdvancePermissionDlgTitle::onSwitchRoles);
    m_layout->addWidget(m_switchButton);
    m_layout->addSpacing(vxscale::px(8));

    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setFixedSize(VZELStyle::dpiScaledSize(QSize(32, 32)));
    m_closeButton->setFlat(true);
    // In a dialog an auto-default button can be triggered by Enter, which here would close the
    // window.
    m_closeButton->setAutoDefault(false);
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton->setStyleSheet(vxbuttonstyle::centredClose(pixmapPathFormat(), QStringLiteral("icon_close_normal"),
                                                             QStringLiteral("icon_close_hover"),
                                                             QStringLiteral("icon_close_press"),
                                                             QStringLiteral("background-image")));
    connect(m_closeButton, &QPushButton::clicked, this, &VAdvancePermissionDlgTitle::closeBtnPressed);
    m_layout->addWidget(m_closeButton);
    m_rightWidget = m_closeButton;

    QFont barFont = font();
    barFont.setPixelSize(vxscale::px(14));
    setFont(barFont);

    connect(&m_refresher, &CompanyListRefresher::companiesArrived, this,
            &VAdvancePermissionDlgTitle::onCompaniesArrived);
    // Runs from the event loop, after the code creating the bar has returned and had the chance to
    // connect to its signals.
    QTimer::singleShot(0, this, &VAdvancePermissionDlgTitle::onDelayInit);
}

VAdvancePermissionDlgTitle::~VAdvancePermissionDlgTitle() = default;

QSize VAdvancePermissionDlgTitle::sizeHint() const
{
    // Asks for a height only; the width is left to the surrounding layout.
    return VZELStyle::dpiScaledSize(QSize(0, 32));
}

// The id is stored before the signal goes out, so a listener that answers with
// requestUpdateControl for the same id stops there instead of looping. The redraw is queued and
// runs after the listeners and the current handler are done. It is found by name, so updateControl
// must stay known to the meta-object under that name.
void VAdvancePermissionDlgTitle::makeCurrent(qint64 companyId)
{
    m_currentCompanyId = companyId;
    emit companyChange(companyId);
    QMetaObject::invokeMethod(this, "updateControl", Qt::QueuedConnection);
}

void VAdvancePermissionDlgTitle::requestUpdateControl(qint64 companyId)
{
    if (companyId != m_currentCompanyId)
        makeCurrent(companyId);
}

void VAdvancePermissionDlgTitle::updateControl()
{
    // Reads the id when the queued call runs, so after several quick changes the last one is
    // drawn.
    updateForCompany(m_currentCompanyId);
}

// Without an active document or its security document nothing is drawn and initFinished is not
// sent. When the user is not logged in the labels stay unfilled, but initFinished still goes out.
void VAdvancePermissionDlgTitle::onDelayInit()
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    // Borrowed from the document.
    IVSecurityDocument *security = document->securityDocument();
    if (!security)
        return;
    if (security->protectionCount() != 0)
        updateForProtectedDocument(document);
    else
        updateForCompany(-1);
    // The dialog goes on at once; a company list on its way fills the bar when it lands.
    emit initFinished();
}

void VAdvancePermissionDlgTitle::refreshCompanyList()
{
    m_refresher.refresh();
}

// The flag is kept apart from the map because an empty list is an answer too: a company is then
// known to be unlisted rather than still awaited.
void VAdvancePermissionDlgTitle::onCompaniesArrived(const QMap<qint64, QString> &companies)
{
    m_fetchedCompanies = companies;
    m_hasCompanyList = true;
    if (m_protectedView)
        showForProtectedDocument();
    else
        showForCompany(m_currentCompanyId);
}

void VAdvancePermissionDlgTitle::showAccountLabels()
{
    // Both conditions outlast a redraw: simple title mode and an earlier withdrawal each keep the
    // labels hidden, whichever account is drawn next.
    const bool shown = !m_simpleTitleLabel && !m_labelsWithdrawn;
    m_avatarLabel->setVisible(shown);
    m_nameLabel->setVisible(shown);
}

// Used when the current company is not in the list and so has no name to show. The flag makes
// later calls of showAccountLabels keep the labels hidden.
void VAdvancePermissionDlgTitle::withdrawAccountLabels()
{
    m_labelsWithdrawn = true;
    m_avatarLabel->hide();
    m_nameLabel->hide();
}

void VAdvancePermissionDlgTitle::showPersonal(const QString &avatarPath, const QString &userName)
{
    showAccountLabels();
    m_avatarLabel->setPixmap(QPixmap::fromImage(roundAvatarImage(avatarPath)));
    m_nameLabel->setText(userName);
}

// Expects the company to be in the fetched list; for an unknown id value() would give an empty
// name.
void VAdvancePermissionDlgTitle::showCompany(qint64 companyId)
{
    showAccountLabels();
    m_avatarLabel->setPixmap(namedSvgPixmap(QStringLiteral("enterprise")));
    m_nameLabel->setText(m_fetchedCompanies.value(companyId));
}

void VAdvancePermissionDlgTitle::updateForCompany(qint64 companyId)
{
    CloudUserInfo info;
    moduleservices::accountUserInfo(&info);
    if (!info.logined)
        return;
    // -1 asks for the company in the account record: text "42" selects 42, text that is no number
    // selects the personal account. Other ids are taken as given.
    if (companyId == -1)
        companyId = parsedCompanyId(info.companyId);
    refreshCompanyList();
    // Id and view kind are stored before drawing, because onCompaniesArrived repeats the drawing
    // from these two fields.
    m_currentCompanyId = companyId;
    m_protectedView = false;
    showForCompany(companyId);
}

// Asks for the login state again, since this also runs when a list arrives, some time after the
// request. m_companies, the list behind the switch, is replaced just where the switch is offered.
void VAdvancePermissionDlgTitle::showForCompany(qint64 companyId)
{
    CloudUserInfo info;
    moduleservices::accountUserInfo(&info);
    if (!info.logined)
        return;
    if (companyId == 0) {
        showPersonal(info.avatarPath, info.userName);
        // The switch waits for the list it switches to.
        if (m_fetchedCompanies.isEmpty()) {
            m_switchButton->hide();
        } else {
            m_switchButton->setVisible(!m_simpleTitleLabel);
            // With one company the button toggles directly and its look names the target; with
            // several it opens a menu.
            if (m_fetchedCompanies.size() == 1)
                showCompanySwitch();
            else
                showCompaniesSwitch();
            // A switch offered from the personal account needs the list it switches to.
            m_companies = m_fetchedCompanies;
        }
        return;
    }
    // A company's name comes with the list.
    if (!m_hasCompanyList)
        return;
    if (isCurrentCompanyListed(&m_fetchedCompanies)) {
        m_companies = m_fetchedCompanies;
        showCompany(companyId);
        m_switchButton->setVisible(!m_simpleTitleLabel);
        if (m_fetchedCompanies.size() == 1)
            showUserSwitch();
        else
            showCompaniesSwitch();
    } else {
        // A company the account does not list can be neither named nor switched from here, so
        // labels and button go together.
        withdrawAccountLabels();
        m_switchButton->hide();
    }
}

// Leaves the bar as it is for an unprotected document or a user who is not logged in. A negative
// id from the document becomes 0, the personal account, while 7 stays 7.
void VAdvancePermissionDlgTitle::updateForProtectedDocument(IVDocument *document)
{
    if (!isDocumentProtected(document))
        return;
    CloudUserInfo info;
    moduleservices::accountUserInfo(&info);
    if (!info.logined)
        return;
    refreshCompanyList();
    // The company that owns the document's protection; a personal document has none.
    m_currentCompanyId = qMax<qint64>(0, documentCompanyId(document, true));
    m_protectedView = true;
    showForProtectedDocument();
}

// For a company whose list has not arrived the labels are left alone until onCompaniesArrived
// calls again.
void VAdvancePermissionDlgTitle::showForProtectedDocument()
{
    CloudUserInfo info;
    moduleservices::accountUserInfo(&info);
    if (!info.logined)
        return;
    if (m_currentCompanyId == 0) {
        showPersonal(info.avatarPath, info.userName);
    } else if (m_hasCompanyList) {
        m_companies = m_fetchedCompanies;
        if (isCurrentCompanyListed(&m_fetchedCompanies)) {
            showCompany(m_currentCompanyId);
        } else {
            withdrawAccountLabels();
        }
    }
    // The owner of an existing protection is fixed, so no switch is offered in any case.
    m_switchButton->hide();
}

void VAdvancePermissionDlgTitle::setSwitchLook(const QString &iconName, const QString &toolTip)
{
    const QPixmap pixmap = namedSvgPixmap(iconName);
    m_switchButton->setIcon(QIcon(pixmap));
    // The icon size follows the pixmap, which is already scaled for the display, so the button
    // does not shrink it to its default icon size.
    m_switchButton->setIconSize(pixmap.size());
    m_switchButton->setToolTip(toolTip);
}

void VAdvancePermissionDlgTitle::showCompanySwitch()
{
    setSwitchLook(QStringLiteral("companySwitch"), QStringLiteral("使用企业账号授权"));
}

void VAdvancePermissionDlgTitle::showUserSwitch()
{
    setSwitchLook(QStringLiteral("userSwitch"), QStringLiteral("使用个人账号授权"));
}

void VAdvancePermissionDlgTitle::showCompaniesSwitch()
{
    setSwitchLook(QStringLiteral("companiesSwitch"), QStringLiteral("选择账号授权"));
}

// With a single company 7 in the list, a click goes from 0 to 7 and the next one back to 0,
// without a menu. Otherwise a popup lists the companies and the personal account.
void VAdvancePermissionDlgTitle::onSwitchRoles()
{
    if (m_companies.size() == 1) {
        makeCurrent(m_currentCompanyId == 0 ? m_companies.firstKey() : 0);
        return;
    }
    auto *popup = new VPopupWidgetEx(VxApplication::currentMainWindow(), 4, Qt::Popup);
    // A copy, so the added personal entry under key 0 does not count as a company in m_companies.
    QMap<qint64, QString> entries = m_companies;
    entries.insert(0, QCoreApplication::translate("QObject", "Person Account"));
    auto *menu = new VCompanysPopupMenu(popup, entries, m_currentCompanyId);
    menu->setObjectName(QStringLiteral("companysPopupMenu"));
    menu->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    popup->setContentWidget(menu);
    popup->exec(m_switchButton, VPopupWidget::getWidgetGlobalBottomLeftPos(m_switchButton));
    // Read before the popup is deleted, because the menu sits inside it. Choosing the current
    // account again changes nothing and sends no signal.
    const qint64 chosen = menu->selectedCompanyId();
    if (chosen != m_currentCompanyId)
        makeCurrent(chosen);
    delete popup;
}

// Creating m_simpleTitleLabel is what switches the mode: the show functions test that pointer
// before making the labels or the switch visible again.
void VAdvancePermissionDlgTitle::setupSimpleTitle()
{
    setIcon(QIcon());
    setTitle(QString());
    m_switchButton->hide();
    m_nameLabel->hide();
    m_avatarLabel->hide();
    setBackgroundColor(QColor(QStringLiteral("#FFFFFF")));

    if (!m_simpleTitleLabel) {
        m_simpleTitleLabel = new QLabel(this);
        m_simpleTitleLabel->setObjectName(QStringLiteral("simpleTitleLabel"));
        m_simpleTitleLabel->setStyleSheet(QStringLiteral("color: #333333; font-family: \"微软雅黑\";"));
        QFont captionFont = m_simpleTitleLabel->font();
        captionFont.setPixelSize(vxscale::px(22));
        m_simpleTitleLabel->setFont(captionFont);
        // Inserted ahead of the expanding spacer from the constructor, so the caption stands at
        // the left and the close button stays at the right.
        m_layout->insertItem(0, new QSpacerItem(32, 12, QSizePolicy::Minimum, QSizePolicy::Fixed));
        m_layout->insertWidget(1, m_simpleTitleLabel);
    }

    m_closeButton->setStyleSheet(vxbuttonstyle::centredClose(svgPathFormat(false), QStringLiteral("dialog_close_normal"),
                                                             QStringLiteral("dialog_close_hover"),
                                                             QStringLiteral("dialog_close_click"),
                                                             QStringLiteral("border-image")));
    m_closeButton->setFixedSize(VZELStyle::dpiScaledSize(QSize(16, 16)));
    m_layout->addItem(new QSpacerItem(32, 12, QSizePolicy::Minimum, QSizePolicy::Fixed));
}

// Has no effect before setupSimpleTitle has created the caption label.
void VAdvancePermissionDlgTitle::setTitleText(const QString &text)
{
    if (m_simpleTitleLabel)
        m_simpleTitleLabel->setText(text);
}

QImage VAdvancePermissionDlgTitle::roundAvatarImage(const QString &imagePath)
{
    QImage image(VZELStyle::dpiScaledSize(QSize(20, 20)), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; clearing them makes the corners outside the circle
    // transparent.
    image.fill(0);
    const QImage source = imagePath.isEmpty() ? QImage() : QImage(imagePath);
    // No path or an unreadable picture gives the empty transparent image, so the label keeps its
    // size without an avatar.
    if (source.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(QRectF(image.rect()));
    // The picture stretched over the circle; the host build's own texture mode is not here.
    painter.setClipPath(circle);
    // Width and height are scaled independently: a 100x50 picture is squeezed into the square
    // instead of being cropped.
    painter.drawImage(QRectF(image.rect()), source);
    return image;
}
