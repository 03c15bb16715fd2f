#pragma once
// Icon path formats and image helpers of the module.

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// The display scale counts as 1.0 within a relative single-precision tolerance of 1e-5.
bool isDisplayScaleOne();

// ":/corvane/pixmap/%1.png", or the "high" folder when the display is scaled; chosen once.
QString pixmapPathFormat();
// The SVG icon format; the high-DPI folder only when !normalOnly and the display is scaled.
QString svgPathFormat(bool normalOnly);
// The SVG drawn stretched into a transparent pixmap of exactly `size`.
QPixmap renderSvgPixmap(const QString &svgFile, const QSize &size);

class QFontMetrics;
class QWidget;
class VxSubWindow;

// Moves widget so that its centre lies on the centre of over, else of the active window,
// else of the host's current main window; nothing without a widget or a reference window.
void centerOnMainWindow(QWidget *widget, QWidget *over = nullptr);
// The clipboard's text becomes text.
void copyToClipboard(const QString &text);
// Opens an http or https link through the cloud-account service, else through the desktop
// shell; any other address (file:, javascript:, ...) is refused and false returned.
bool openUrlInBrowser(const QString &url);
// The address is an absolute http or https URL with a host.
bool isWebUrl(const QString &url);
// Opens an http or https link in the host's page browser; refuses other addresses.
bool openInPageBrowser(const QString &url);

// ":/corvane/pixmap/%1", for icon files named with their extension.
QString pixmapNamePathFormat();
// The image re-encoded as PNG, in Base64; empty for an unreadable file.
QByteArray imageFileToBase64Png(const QString &imageFile);
// The source scaled into a circle of 2 * size pixels; null for a null source.
QPixmap roundClippedPixmap(const QPixmap &source, int size);
// Up to four pictures tiled into a 2 * size square, then clipped round; null without any.
QPixmap roundedAvatarPixmap(const QVector<QPixmap> &pictures, int size);

// The text, or its first maxChars characters followed by "...".
QString truncateWithEllipsis(const QString &text, int maxChars);
// When prefix and text do not fit width, *out = text elided at the right to the room left
// after prefix and true; otherwise false and *out untouched.
bool truncatedElidedText(const QFontMetrics &metrics, int width, const QString &prefix, const QString &text,
                         QString *out);

// The document window that is current in the host's main window; null without one.
VxSubWindow *currentSubWindowWidget();

// True the first time the key is seen in the process; always true for an empty key.
bool isFirstOccurrence(const QString &key);
// A known guid hands back its value (false); else a non-empty value is remembered (true).
bool lookupOrStoreDocumentValue(const QString &docGuid, QString &value);
// Equal length and every entry of a occurs in b.
bool teamMemberIdsContain(const QStringList &a, const QStringList &b);
