/*
 * Reuses the inherited web-tip frame but shows two bulleted lines in place of its single message
 * label. The constructor puts texts and sizes on widgets the base class owns, then inserts the
 * rows from bulletRow() into the base's main layout by index. A click on the close button reports
 * the check box state, sets a flag and only then rejects.
 */
#include "tips/vxaskpwtoaccountencrytipdlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/vxcorvanetelemetry.h"
#include "core/vxcorvaneusage.h"
#include "tips/vxcorvanetipdlg.h"
#include "widgets/vxwidgetscale.h"

namespace {

// The two labels belong to parent, but the returned layout has no owner until the caller inserts
// it into another layout.
QHBoxLayout *bulletRow(QWidget *parent, const QString &text, const QString &name)
{
    auto *row = new QHBoxLayout;
    auto *dot = new QLabel(parent);
    const int side = vxscale::px(4);
    dot->setFixedSize(side, side);
    dot->setMinimumSize(side, side);
    dot->setMaximumSize(side, side);
    // A radius of 2 is half the side of 4, which turns the square label into a round dot.
    dot->setStyleSheet(QStringLiteral("border-radius:%1;background-color:#D8D8D8;").arg(vxscale::css(2)));
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(VxPermissionNewWebTipDlg::contentStyleSheet());
    // The font has to be final here: placeWrappedText() measures the text with it, and the dot's
    // offset below uses its line height.
    QFont font = label->font();
    font.setPixelSize(vxscale::px(14));
    label->setFont(font);
    // A long line wraps at the tips' text width rather than being cut.
    label->setWordWrap(true);
    VxCorvaneTipDlg::placeWrappedText(label, text);
    // The dot stays beside the first line when the text wraps.
    auto *dotColumn = new QVBoxLayout;
    dotColumn->setContentsMargins(0, (label->fontMetrics().height() - side) / 2, 0, 0);
    dotColumn->addWidget(dot);
    dotColumn->addStretch();
    row->addLayout(dotColumn);
    row->addSpacing(vxscale::px(9));
    row->addWidget(label);
    return row;
}

} // namespace

VxAskPwToAccountEncryTipDlg::VxAskPwToAccountEncryTipDlg(QWidget *parent)
    : VxPermissionNewWebTipDlg(parent)
{
    setObjectName(QStringLiteral("VxAskPwToAccountEncryTipDlg"));
    setTitleText(tr("Worried about forgetting passwords?"));
    okButton()->setText(tr("Converting to Private Documents"));
    okButton()->setFixedWidth(vxscale::px(94));
    // Calling tr() through VxCorvaneTipDlg looks the text up in that class's translation context,
    // so its existing translation serves here too.
    cancelButton()->setText(VxCorvaneTipDlg::tr("No, thanks"));
    cancelButton()->setFixedWidth(vxscale::px(88));
    checkBox()->setText(VxCorvaneTipDlg::tr("Do not remind again"));
    checkBox()->show();
    setFixedHeight(vxscale::px(179));

    contentLabel()->hide();
    QVBoxLayout *layout = mainLayout();
    // The indexes build on each other: gap at 1, row at 2, gap at 3, row at 4, stretch at 5. Item
    // 0 of the base layout stays on top and its former item 1 and later ones end up below the
    // stretch. Leaving out one insertion means renumbering those after it.
    layout->insertSpacing(1, vxscale::px(6));
    layout->insertLayout(2, bulletRow(this, tr("Converting to Private Documents, log in to my account and open it"),
                                      QStringLiteral("labelBullet1")));
    layout->insertSpacing(3, vxscale::px(4));
    layout->insertLayout(4, bulletRow(this,
                                      tr("You could specifiy person can edit or view documents,and recovery right "
                                         "in realtime"),
                                      QStringLiteral("labelBullet2")));
    layout->insertStretch(5);
}

VxAskPwToAccountEncryTipDlg::~VxAskPwToAccountEncryTipDlg() = default;

void VxAskPwToAccountEncryTipDlg::onCloseButtonClicked()
{
    sendUsageEventArgs(2, 7, QString(), QString());
    postPasswordToProtectionClickEvent(isCheckBoxChecked() ? 1 : 0, 2);
    // Set before reject(), which emits its signals while it runs, so a slot connected to them
    // already reads the right value.
    m_closedByCloseButton = true;
    reject();
}
