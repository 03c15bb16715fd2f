/*
 * Collects small helpers for icon paths, image drawing, window placement, links, text shortening
 * and id comparison. The path formats are chosen once from the display scale and hold a %1 for the
 * caller to fill with the icon name. Both link openers pass the address through isWebUrl before
 * anything is opened, and group avatars are tiled first and then cut round by roundClippedPixmap.
 * Two functions remember what they have seen in static containers without a lock, so their calls
 * belong on one thread.
 */
#include "core/vxcorvaneutils.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>
#include <QSvgRenderer>
#include <QtGlobal>

#include "vcloudaccountservice.h"
#include "vmdiarea.h"
#include "vxlogger.h"
#include "vxsubwindow.h"
#include "vrtshell.h"
#include "vxapplication.h"
#include "vxmainwindow.h"
#include "vzelstyle.h"

// The cast selects the float overload of qFuzzyCompare, which tolerates more than the double one.
// A scale of 1.000001 counts as one, 1.25 does not.
bool isDisplayScaleOne()
{
    return qFuzzyCompare(static_cast<float>(VZELStyle::dpi()), 1.0f);
}

QString pixmapPathFormat()
{
    // Fixed by the first call; a later change of the display scale does not alter it.
    static const QString format = isDisplayScaleOne() ? QStringLiteral(":/corvane/pixmap/%1.png")
                                                      : QStringLiteral(":/corvane/pixmap/high/%1.png");
    return format;
}

QString svgPathFormat(bool normalOnly)
{
    static const QString normal = QStringLiteral(":/corvane/pixmap/svg/%1.svg");
    if (normalOnly)
        return normal;
    // Reached only with normalOnly false, so the scale is read on the first such call and then
    // kept.
    static const QString scaled = isDisplayScaleOne() ? normal : QStringLiteral(":/corvane/pixmap/svg/high/%1.svg");
    return scaled;
}

// A missing or invalid SVG yields a fully transparent pixmap of the requested size, so layouts
// keep their space. Only an empty size gives a null pixmap, so isNull() does not tell whether the
// icon was drawn.
QPixmap renderSvgPixmap(const QString &svgFile, const QSize &size)
{
    QPixmap pixmap(size);
    if (pixmap.isNull())
        return pixmap;
    pixmap.fill(Qt::transparent);
    if (!QFile::exists(svgFile))
        return pixmap;
    QSvgRenderer renderer(svgFile);
    if (!renderer.isValid())
        return pixmap;
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

void centerOnMainWindow(QWidget *widget, QWidget *over)
{
    if (!widget)
        return;
    QWidget *reference = over;
    if (!reference)
        reference = QApplication::activeWindow();
    if (!reference)
        reference = VxApplication::currentMainWindow();
    if (!reference)
        return;
    // The top-left corner is worked out in the reference's own coordinates and then mapped to the
    // screen, which suits a top-level widget. For an 800 x 600 reference and a 200 x 100 widget,
    // the centre (399, 299) gives (299, 249).
    const QPoint local = reference->rect().center() - QPoint(widget->width() / 2, widget->height() / 2);
    widget->move(reference->mapToGlobal(local));
}

void copyToClipboard(const QString &text)
{
    if (QClipboard *clipboard = QApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

bool isWebUrl(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !parsed.host().isEmpty();
}

bool openUrlInBrowser(const QString &url)
{
    if (!isWebUrl(url)) {
        VxLogger::writeError(QStringLiteral("corvane"), QStringLiteral("refused to open a non-web address"));
        return false;
    }
    VApplication *app = VApplication::instance();
    if (VCloudAccountService *service = app ? app->cloudAccountService() : nullptr) {
        service->call(QStringLiteral("openRedirect"), {url}, nullptr, QString());
        // True means that the request was handed to the service; its outcome is not looked at. The
        // shell path below returns the shell's own answer.
        return true;
    }
    return vrt::shell::openUrl(url);
}

bool openInPageBrowser(const QString &url)
{
    // The stand-in suite has no page browser of its own: the link goes to the system browser.
    if (!isWebUrl(url)) {
        VxLogger::writeError(QStringLiteral("corvane"), QStringLiteral("refused to open a non-web address"));
        return false;
    }
    return vrt::shell::openUrl(url);
}

QString pixmapNamePathFormat()
{
    return QStringLiteral(":/corvane/pixmap/%1");
}

QByteArray imageFileToBase64Png(const QString &imageFile)
{
    const QImage image(imageFile);
    if (image.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "png"))
        return QByteArray();
    return bytes.toBase64();
}

// size is the radius: 24 gives a 48 x 48 pixmap. The source is stretched to that square, so one
// that is not square gets distorted, and the corners outside the circle stay transparent.
QPixmap roundClippedPixmap(const QPixmap &source, int size)
{
    if (source.isNull())
        return QPixmap();
    const int d = 2 * size;
    QPixmap pixmap(d, d);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addEllipse(0, 0, d, d);
    painter.setClipPath(clip, Qt::ReplaceClip);
    painter.drawPixmap(QRect(0, 0, d, d), source);
    painter.end();
    return pixmap;
}

QPixmap roundedAvatarPixmap(const QVector<QPixmap> &pictures, int size)
{
    const int n = pictures.size();
    if (n == 0)
        return QPixmap();
    const int s = size;
    QPixmap canvas(2 * s, 2 * s);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    // Tiles have side s on a canvas of 2 * s. With s = 20, two pictures sit side by side at y =
    // 10, and three put the first at x = 10 above a row of two.
    QVector<QRect> tiles;
    if (n == 1)
        tiles = {QRect(0, 0, 2 * s, 2 * s)};
    else if (n == 2)
        tiles = {QRect(0, s / 2, s, s), QRect(s, s / 2, s, s)};
    else if (n == 3)
        tiles = {QRect(s / 2, 0, s, s), QRect(0, s, s, s), QRect(s, s, s, s)};
    else
        tiles = {QRect(0, 0, s, s), QRect(s, 0, s, s), QRect(0, s, s, s), QRect(s, s, s, s)};
    // There are never more tiles than pictures, so the index is valid for both; pictures after the
    // fourth are not drawn.
    for (int i = 0; i < tiles.size(); ++i)
        painter.drawPixmap(tiles.at(i), pictures.at(i));
    // Painting has to end before the canvas is read as the source of the round clip.
    painter.end();
    return roundClippedPixmap(canvas, s);
}

QString truncateWithEllipsis(const QString &text, int maxChars)
{
    if (maxChars >= text.size())
        return text;
    // The dots come on top of maxChars: "abcdef" with 4 gives "abcd...". qMax is needed because
    // left() returns the whole string for a negative length.
    return text.left(qMax(0, maxChars)) + QStringLiteral("...");
}

bool truncatedElidedText(const QFontMetrics &metrics, int width, const QString &prefix, const QString &text,
                         QString *out)
{
    // With width 100, a prefix of 30 and a text of 90, 70 remain and the text is elided to 70. The
    // result leaves out the prefix, and a null out makes this a plain test of fit.
    const int available = width - metrics.horizontalAdvance(prefix);
    if (available >= metrics.horizontalAdvance(text))
        return false;
    if (out)
        *out = metrics.elidedText(text, Qt::ElideRight, available);
    return true;
}

VxSubWindow *currentSubWindowWidget()
{
    VxMainWindow *window = VxApplication::currentMainWindow();
    VMdiArea *area = window ? window->mdiArea() : nullptr;
    QMdiSubWindow *sub = area ? area->currentSubWindow() : nullptr;
    // The cast gives null when the current window holds another kind of widget.
    return sub ? qobject_cast<VxSubWindow *>(sub->widget()) : nullptr;
}

bool isFirstOccurrence(const QString &key)
{
    static QStringList seen;
    if (key.isEmpty())
        return true;
    if (seen.contains(key))
        return false;
    seen.append(key);
    return true;
}

// The first non-empty value for a guid wins: ("g1", "a") returns true, and a later ("g1", "b")
// returns false with value set to "a". An empty value is not stored, so a later call can still
// supply one.
bool lookupOrStoreDocumentValue(const QString &docGuid, QString &value)
{
    static QHash<QString, QString> values;
    if (docGuid.isEmpty())
        return true;
    const auto it = values.constFind(docGuid);
    if (it != values.constEnd()) {
        value = *it;
        return false;
    }
    if (!value.isEmpty())
        values.insert(docGuid, value);
    return true;
}

// Order does not matter: 7, 9 matches 9, 7. With distinct ids in a, equal length makes this a true
// comparison of sets.
bool teamMemberIdsContain(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    for (const QString &id : a) {
        if (!b.contains(id))
            return false;
    }
    return true;
}
