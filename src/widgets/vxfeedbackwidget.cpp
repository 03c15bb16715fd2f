/*
 * Shows an icon and a word that act together as one link. A press anywhere on the widget reports a
 * usage event, then builds the page address and opens it in the browser. The labels hold plain
 * content and leave mouse presses unhandled, so these reach the widget itself.
 */
#include "widgets/vxfeedbackwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>
#include <QUrlQuery>

#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/webaddresses.h"
#include "vzelstyle.h"

VxFeedbackWidget::VxFeedbackWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("feedbackWidget"));
    setCursor(Qt::PointingHandCursor);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(VZELStyle::dpiScaled(4)));
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("feedbackIcon"));
    const QSize iconSize = VZELStyle::dpiScaledSize(QSize(16, 16));
    icon->setFixedSize(iconSize);
    icon->setPixmap(renderSvgPixmap(svgPathFormat(false).arg(QStringLiteral("feedback")), iconSize));
    icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon);
    auto *text = new QLabel(tr("feedback"), this);
    text->setObjectName(QStringLiteral("feedbackLabel"));
    text->setStyleSheet(
        QStringLiteral("QLabel {color:#424242;font-family:'Microsoft YaHei';font-size:%1px;font-weight:normal}")
            .arg(VZELStyle::dpiScaled(12)));
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    layout->addStretch();
}

VxFeedbackWidget::~VxFeedbackWidget() = default;

// Keeps only the front part of the service base: setPath and setQuery replace a path or query that
// the base already has. Full encoding turns the Chinese product name into percent escapes.
QString VxFeedbackWidget::feedbackPageUrl()
{
    const QString base = corvane::deploymentServiceBase(QStringLiteral("feedback"));
    if (base.isEmpty())
        return QString();
    QUrl url(base);
    url.setPath(QStringLiteral("/feedback/front"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("product_name"), QStringLiteral("文档安全"));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

void VxFeedbackWidget::mousePressEvent(QMouseEvent *event)
{
    // The direct parent's object name selects the usage event, so renaming that title bar or
    // putting a widget in between switches to the other branch.
    if (parentWidget() && parentWidget()->objectName() == QLatin1String("VxDocumentSecurityCenterDlgTitle"))
        sendUsageEventList(10, 11, QString());
    else
        sendUsageEventArgs(7, 1, QString(), QString());
    // The event above is sent even when there is no page to open.
    const QString url = feedbackPageUrl();
    if (!url.isEmpty())
        openUrlInBrowser(url);
    // QWidget's handler ignores the press, which passes it on to the parent.
    QWidget::mousePressEvent(event);
}
