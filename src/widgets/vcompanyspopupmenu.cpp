/*
 * Builds one button per map entry, in ascending id order, and tags each with its company id as a
 * dynamic property. A single slot serves all the buttons: it reads the id back from the sender,
 * stores it and hides the surrounding popup. Whoever opened the menu then reads the choice through
 * selectedCompanyId().
 */
#include "widgets/vcompanyspopupmenu.h"

#include <QPushButton>
#include <QVariant>
#include <QVBoxLayout>

#include "core/vxcorvaneutils.h"
#include "vpopupwidget.h"
#include "widgets/vxwidgetscale.h"

namespace {

const char kItemIdProperty[] = "VCompanysPopupMenu_itemId";

QString buttonStyle()
{
    const QString common = QStringLiteral("border: none; font-family: \"微软雅黑\"; font-size: %1; color: #333333; "
                                          "text-align: left; padding-top: -1px; padding-left: 7px; "
                                          "padding-right: 10px;")
                               .arg(vxscale::css(12));
    // One arg() call fills all three places, since it replaces every occurrence of %1.
    return QStringLiteral("QPushButton { background: #ffffff; %1 }"
                          "QPushButton:hover { background: #e5e5e5; %1 }"
                          "QPushButton:pressed { background: #e5e5e5; %1 }")
        .arg(common);
}

} // namespace

VCompanysPopupMenu::VCompanysPopupMenu(QWidget *parent, const QMap<qint64, QString> &companies, qint64 currentId)
    : QWidget(parent)
    , m_selectedCompanyId(currentId)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(vxscale::px(2));
    layout->setContentsMargins(0, 0, 0, 0);

    const int side = vxscale::px(16);
    // A transparent stand-in for the check mark, so that every name starts at one place.
    QImage placeholderImage(side, 1, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so without this fill the placeholder could show noise.
    placeholderImage.fill(Qt::transparent);
    const QIcon placeholder(QPixmap::fromImage(placeholderImage));
    const QString checkFile = svgPathFormat(true).arg(QStringLiteral("companySelected"));
    const QIcon check(renderSvgPixmap(checkFile, VZELStyle::dpiScaledSize(QSize(16, 16))));
    const QString style = buttonStyle();

    for (auto it = companies.constBegin(); it != companies.constEnd(); ++it) {
        auto *button = new QPushButton(it.value(), this);
        button->setMinimumSize(VZELStyle::dpiScaledSize(QSize(132, 26)));
        button->setStyleSheet(style);
        // A current id that is not in the map leaves every row unmarked, yet selectedCompanyId()
        // still returns it until a click.
        button->setIcon(it.key() == m_selectedCompanyId ? check : placeholder);
        button->setIconSize(VZELStyle::dpiScaledSize(QSize(16, 16)));
        button->setProperty(kItemIdProperty, QVariant::fromValue<qint64>(it.key()));
        connect(button, &QPushButton::clicked, this, &VCompanysPopupMenu::onSelected);
        layout->addWidget(button);
    }
}

void VCompanysPopupMenu::onSelected()
{
    // sender() is null when the slot is called directly instead of through a signal; the selection
    // then stays as it was.
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    // Stored before the popup hides, so code that reacts to the hiding already reads the new id.
    m_selectedCompanyId = button->property(kItemIdProperty).toLongLong();
    if (auto *popup = qobject_cast<VPopupWidgetEx *>(parentWidget()))
        popup->hide();
}
