// zelpicturebook: the demo's picture book of one language. Reads a list of screenshots (one per
// line, tab-separated: road, applications, step caption, picture path, text-fit result) and
// writes index.html, every picture in order under its road and caption with its text-fit
// result beside it, and contact-sheet.png, the pictures as small tiles with the same captions.
// Usage: zelpicturebook LIST OUT_DIR TITLE

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QVector>

#include <cstdio>

namespace {

struct Picture
{
    QString road;
    QString apps;
    QString caption;
    QString path;   // absolute
    QString fit;    // "fits" or the cut texts
};

bool readList(const QString &path, QVector<Picture> *pictures, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        const QString line = QString::fromUtf8(file.readLine()).remove(QLatin1Char('\n'));
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 5) {
            *error = QStringLiteral("%1:%2: expected 5 tab-separated fields, found %3").arg(path).arg(number).arg(fields.size());
            return false;
        }
        pictures->append({fields.at(0), fields.at(1), fields.at(2), QFileInfo(fields.at(3)).absoluteFilePath(), fields.at(4)});
    }
    return true;
}

bool fits(const Picture &picture)
{
    return picture.fit.startsWith(QLatin1String("fits"));
}

bool writeIndex(const QString &out, const QString &title, const QVector<Picture> &pictures, QString *error)
{
    QFile file(out + QStringLiteral("/index.html"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        *error = QStringLiteral("cannot write %1").arg(file.fileName());
        return false;
    }
    QTextStream html(&file);
    html.setCodec("UTF-8");
    const QDir base(out);
    html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" << title.toHtmlEscaped() << "</title>\n"
         << "<style>body{font-family:sans-serif;margin:2em}h2{margin-top:2em;border-bottom:1px solid #ccc}"
            "figure{display:flex;gap:1.5em;align-items:flex-start;margin:1em 0}img{max-width:900px;border:1px solid #999}"
            ".fits{color:#176b2c}.cut{color:#b00020;white-space:pre-wrap}</style></head><body>\n"
         << "<h1>" << title.toHtmlEscaped() << "</h1>\n<p><a href=\"contact-sheet.png\">Contact sheet</a></p>\n";
    QString road;
    QString apps;
    int step = 0;
    for (const Picture &picture : pictures) {
        // A road in several applications: a section for each.
        if (picture.road != road || picture.apps != apps) {
            road = picture.road;
            apps = picture.apps;
            step = 0;
            html << "<h2>" << road.toHtmlEscaped() << " <small>(" << picture.apps.toHtmlEscaped() << ")</small></h2>\n";
        }
        ++step;
        const QString source = base.relativeFilePath(picture.path);
        html << "<figure><div><p><b>" << step << ". " << picture.caption.toHtmlEscaped() << "</b></p>"
             << "<a href=\"" << source.toHtmlEscaped() << "\"><img src=\"" << source.toHtmlEscaped() << "\" alt=\""
             << picture.caption.toHtmlEscaped() << "\"></a></div>"
             << "<figcaption class=\"" << (fits(picture) ? "fits" : "cut") << "\">" << picture.fit.toHtmlEscaped()
             << "</figcaption></figure>\n";
    }
    html << "</body></html>\n";
    html.flush();
    return file.error() == QFileDevice::NoError;
}

bool writeContactSheet(const QString &out, const QString &title, const QVector<Picture> &pictures, QString *error)
{
    const int columns = 4;
    const int tileWidth = 360;
    const int imageHeight = 250;
    const int gap = 16;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const int textHeight = 3 * metrics.lineSpacing();
    const int tileHeight = imageHeight + textHeight + 6;
    const int header = 40;
    const int rows = (pictures.size() + columns - 1) / columns;
    QImage sheet(columns * (tileWidth + gap) + gap, header + rows * (tileHeight + gap) + gap, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont heading = font;
    heading.setPixelSize(20);
    heading.setBold(true);
    painter.setFont(heading);
    painter.drawText(QRect(gap, 0, sheet.width() - 2 * gap, header), Qt::AlignVCenter, title);
    painter.setFont(font);
    for (int i = 0; i < pictures.size(); ++i) {
        const Picture &picture = pictures.at(i);
        const QRect tile(gap + (i % columns) * (tileWidth + gap), header + (i / columns) * (tileHeight + gap), tileWidth,
                         tileHeight);
        const QImage image(picture.path);
        const QRect frame(tile.topLeft(), QSize(tileWidth, imageHeight));
        if (image.isNull()) {
            painter.fillRect(frame, QColor(240, 240, 240));
            painter.drawText(frame, Qt::AlignCenter, QStringLiteral("missing: %1").arg(QFileInfo(picture.path).fileName()));
        } else {
            const QImage scaled = image.scaled(frame.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            painter.drawImage(frame.x() + (frame.width() - scaled.width()) / 2, frame.y(), scaled);
        }
        painter.setPen(QColor(150, 150, 150));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        const int lineHeight = metrics.lineSpacing();
        QRect text(tile.left(), frame.bottom() + 4, tileWidth, lineHeight);
        painter.setPen(Qt::black);
        painter.drawText(text, Qt::AlignLeft, metrics.elidedText(picture.road + QStringLiteral(" · ") + picture.apps,
                                                                 Qt::ElideRight, tileWidth));
        text.translate(0, lineHeight);
        painter.drawText(text, Qt::AlignLeft, metrics.elidedText(picture.caption, Qt::ElideRight, tileWidth));
        text.translate(0, lineHeight);
        painter.setPen(fits(picture) ? QColor(23, 107, 44) : QColor(176, 0, 32));
        painter.drawText(text, Qt::AlignLeft, metrics.elidedText(picture.fit, Qt::ElideRight, tileWidth));
    }
    painter.end();
    if (!sheet.save(out + QStringLiteral("/contact-sheet.png"))) {
        *error = QStringLiteral("cannot write %1/contact-sheet.png").arg(out);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: zelpicturebook LIST OUT_DIR TITLE\n");
        return 2;
    }
    QVector<Picture> pictures;
    QString error;
    const QString out = QFileInfo(args.at(2)).absoluteFilePath();
    if (!readList(args.at(1), &pictures, &error) || !QDir().mkpath(out) || !writeIndex(out, args.at(3), pictures, &error)
        || !writeContactSheet(out, args.at(3), pictures, &error)) {
        std::fprintf(stderr, "zelpicturebook: %s\n", qPrintable(error.isEmpty() ? QStringLiteral("cannot make ") + out : error));
        return 1;
    }
    return 0;
}
