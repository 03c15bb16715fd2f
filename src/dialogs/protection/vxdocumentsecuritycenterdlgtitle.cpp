#include "dialogs/protection/vxdocumentsecuritycenterdlgtitle.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "core/vxcorvaneutils.h"
#include "dialogs/protection/securitycenterrank.h"
#include "vzelstyle.h"
#include "widgets/vxaccountinfowidget.h"
#include "widgets/vxbuttonstyles.h"
#include "widgets/vxfeedbackwidget.h"

namespace {

int px(double length)
{
    return int(VZELStyle::dpiScaled(length));
}

} // namespace

VxDocumentSecurityCenterDlgTitle::VxDocumentSecurityCenterDlgTitle(QWidget *parent)
    : VxCorvaneTitleBase(parent)
{
    setObjectName(QStringLiteral("VxDocumentSecurityCenterDlgTitle"));
    setFixedHeight(px(52));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(20, 0, 23, 0)));
    layout->setSpacing(0);

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("logoLabel"));
    logo->setPixmap(renderSvgPixmap(securityCenterIconPath(QStringLiteral("logo"), true, false),
                                    VZELStyle::dpiScaledSize(QSize(32, 32))));
    layout->addWidget(logo);
    layout->addSpacing(px(4));
    auto *name = new QLabel(tr("Document security Center"), this);
    name->setObjectName(QStringLiteral("titleLabel"));
    name->setStyleSheet(QStringLiteral("QLabel {color: #333333;font-size:%1px;font-family:微软雅黑;font-weight:bold;}")
                            .arg(VZELStyle::dpiScaled(18)));
    layout->addWidget(name);
    layout->addStretch();

    auto *feedback = new VxFeedbackWidget(this);
    // The slot of the bar, widened when the translated word would not fit in it.
    feedback->setFixedWidth(qMax(px(45), feedback->sizeHint().width()));
    layout->addWidget(feedback);
    layout->addSpacing(px(8));
    layout->addWidget(new VxAccountInfoWidget(this));
    layout->addSpacing(px(20));

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFixedSize(2, px(14));
    line->setStyleSheet(QStringLiteral("color:#e5e5e5;"));
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    line->setMidLineWidth(1);
    line->setFrameShape(QFrame::VLine);
    layout->addWidget(line);
    layout->addSpacing(px(14));

    auto *close = new QPushButton(this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setFlat(true);
    close->setFixedSize(VZELStyle::dpiScaledSize(QSize(16, 16)));
    close->setAutoDefault(false);
    close->setFocusPolicy(Qt::NoFocus);
    close->setStyleSheet(vxbuttonstyle::centredClose(svgPathFormat(false), QStringLiteral("dialog_close_normal"),
                                                     QStringLiteral("dialog_close_hover"),
                                                     QStringLiteral("dialog_close_click"),
                                                     QStringLiteral("background-image")));
    connect(close, &QPushButton::clicked, this, &VxDocumentSecurityCenterDlgTitle::closeBtnPressed);
    layout->addWidget(close);
    m_rightWidget = close;
}

VxDocumentSecurityCenterDlgTitle::~VxDocumentSecurityCenterDlgTitle() = default;

void VxDocumentSecurityCenterDlgTitle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(QColor(0xF0, 0xF0, 0xF0), 1));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}
