/*
 * Builds a fixed-size page with the active document's icon, name, date, size and folder on top and
 * a scrollable settings widget below. The constructor lays everything out once and then calls
 * updateContent, which only refills the labels and can run again when the document's file changes.
 * paintEvent draws the frame and backgrounds itself, using the header height fixed at construction
 * and the scroll area's current position.
 */
#include "dialogs/protection/vxdocumentsecuritycenterdlgchildpage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/documentfunctions.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/protection/securitycenterrank.h"
#include "dialogs/protection/vxdocumentsecuritycenterdlgsettings.h"
#include "vzelstyle.h"

namespace {

// Drops the fraction after scaling, so neighbouring lengths can round down separately.
int px(double length)
{
    return int(VZELStyle::dpiScaled(length));
}

// Plain text format matters here because a folder name may contain characters that would otherwise
// be read as markup.
QLabel *smallLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("QLabel {color: #888888; font-size:%1px; font-family:微软雅黑;}")
                             .arg(VZELStyle::dpiScaled(12)));
    return label;
}

} // namespace

VxDocumentSecurityCenterDlgChildPage::VxDocumentSecurityCenterDlgChildPage(QWidget *parent)
    : VxDocumentSecurityCenterDlgElementBase(parent)
    , m_headerHeight(px(104))
    , m_scrollGap(px(16))
{
    setObjectName(QStringLiteral("VxDocumentSecurityCenterDlgChildPage"));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    setFixedSize(VZELStyle::dpiScaledSize(QSize(424, 428)));

    auto *layout = new QVBoxLayout(this);
    // The one-pixel margins keep child widgets off the painted border, and the larger bottom
    // margin leaves room for the rounded corners.
    layout->setContentsMargins(1, 1, 1, m_roundness + 1);
    layout->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(25, 20, 0, 0)));
    header->setSpacing(0);
    auto *appIcon = new QLabel(this);
    appIcon->setObjectName(QStringLiteral("appIconLabel"));
    // The icon depends on the running application: a name of "abc" looks up "abcicon".
    const QString iconName = QStringLiteral("%1icon").arg(QCoreApplication::applicationName());
    appIcon->setPixmap(renderSvgPixmap(securityCenterIconPath(iconName, true, false),
                                       VZELStyle::dpiScaledSize(QSize(64, 64))));
    header->addWidget(appIcon, 0, Qt::AlignTop);
    header->addSpacing(px(10));
    auto *block = new QVBoxLayout;
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(0);
    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setStyleSheet(QStringLiteral("QLabel {color: #222222; font-size:%1px; font-family:微软雅黑;font-weight:bold;}")
                                   .arg(VZELStyle::dpiScaled(16)));
    block->addWidget(m_nameLabel);
    block->addSpacing(px(8));
    auto *facts = new QHBoxLayout;
    facts->setContentsMargins(0, 0, 0, 0);
    facts->setSpacing(0);
    m_createdLabel = smallLabel(this, "createdLabel");
    m_sizeLabel = smallLabel(this, "sizeLabel");
    facts->addWidget(m_createdLabel);
    facts->addSpacing(px(16));
    facts->addWidget(m_sizeLabel);
    facts->addStretch();
    block->addLayout(facts);
    block->addSpacing(px(4));
    m_locationLabel = smallLabel(this, "locationLabel");
    block->addWidget(m_locationLabel);
    header->addLayout(block);
    header->addStretch();
    layout->addLayout(header);
    layout->addStretch();
    layout->addSpacing(m_scrollGap);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // The gap added above is subtracted here, so both together always take px(319): unscaled, 16 +
    // 303. Changing m_scrollGap therefore moves the top of the scroll area without changing the
    // page's total height.
    m_scrollArea->setFixedHeight(px(319) - m_scrollGap);
    m_scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea{border: none;\tbackground-color:#f9f9f9;} QScrollBar::handle {border-radius: %1px; "
                       "background: #D9D9D9;}QScrollBar::handle::hover {border-radius: %1px; background: "
                       "#B3B3B3;}QScrollBar::handle::pressed {border-radius: %1px; background: "
                       "#999999;}QScrollBar:vertical {width: %2px;}")
            .arg(VZELStyle::dpiScaled(5))
            .arg(VZELStyle::dpiScaled(6)));
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll area takes ownership of the settings widget.
    m_scrollArea->setWidget(new VxDocumentSecurityCenterDlgSettings(m_scrollArea));
    layout->addWidget(m_scrollArea);

    updateContent();
}

VxDocumentSecurityCenterDlgChildPage::~VxDocumentSecurityCenterDlgChildPage() = default;

// Without an active document the labels keep their previous contents.
void VxDocumentSecurityCenterDlgChildPage::updateContent()
{
    IVDocument *doc = activeDocument();
    if (!doc)
        return;
    const QFileInfo info(documentFullPath(doc));
    // The tooltip carries the full name, since the label may show it shortened in the middle.
    m_nameLabel->setToolTip(info.fileName());
    m_nameLabel->setText(m_nameLabel->fontMetrics().elidedText(info.fileName(), Qt::ElideMiddle, px(200),
                                                               Qt::TextSingleLine | Qt::AlignCenter));
    // Some file systems record no creation time; the last modification then stands in for it. If
    // neither is known, as for a path without a file, the date stays empty after its caption.
    const QDateTime created = info.birthTime().isValid() ? info.birthTime() : info.lastModified();
    m_createdLabel->setText(QStringLiteral("%1%2").arg(tr("doc created time:"), created.toString(QStringLiteral("yyyy-MM-dd"))));
    m_sizeLabel->setText(QStringLiteral("%1%2").arg(tr("file size:"), fileSizeText(info.size())));
    const QString folder = info.absolutePath();
    m_locationLabel->setToolTip(folder);
    // The caption is part of the elided text, so it counts towards the px(290) limit.
    m_locationLabel->setText(m_locationLabel->fontMetrics().elidedText(
        QStringLiteral("%1%2").arg(tr("location:"), folder), Qt::ElideMiddle, px(290),
        Qt::TextSingleLine | Qt::AlignCenter));
}

void VxDocumentSecurityCenterDlgChildPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath outline;
    // The rectangle is one pixel smaller each way so that the border's right and bottom lines fall
    // inside the widget. With Qt::RelativeSize the radius is a percentage of half each side: a
    // value of 4 on 423 by 427 gives about 8.5 pixels.
    outline.addRoundedRect(QRectF(rect().adjusted(0, 0, -1, -1)), m_roundness, m_roundness, Qt::RelativeSize);
    QPainterPath band;
    band.addRect(QRectF(0, 0, width(), m_headerHeight));
    // Splitting the outline at the header height gives a white top and a grey rest that both
    // follow the rounded shape. The border comes after the fills, which would otherwise cover it.
    painter.fillPath(outline.intersected(band), Qt::white);
    painter.fillPath(outline.subtracted(band), QColor(0xF9, 0xF9, 0xF9));
    painter.setPen(QPen(QColor(0xD8, 0xD8, 0xD8), 1));
    painter.drawPath(outline);
    // Reaches from the scroll area's top to just above the bottom border: with an outline bottom
    // of 427 the last filled row is 426.
    const QRect area(m_scrollArea->x(), m_scrollArea->y(), m_scrollArea->width(),
                     int(outline.boundingRect().bottom()) - m_scrollArea->y());
    // Runs from bottom to top, ending in 249, the same grey as 0xF9 above, so no edge shows where
    // the gradient begins.
    QLinearGradient gradient(area.bottomLeft(), area.topLeft());
    gradient.setColorAt(0, QColor(240, 240, 240));
    gradient.setColorAt(1, QColor(249, 249, 249));
    painter.fillRect(area, gradient);
}
