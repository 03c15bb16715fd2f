// Build tool: renders the module's SVG icons into PNG files at normal and high resolution,
// draws the loading animation, and writes the resource file that lists them.
//
// corvaneicons <svg folder> <icon list> <output folder> <high scale>

#include <cstdio>
#include <cmath>

#include <gif_lib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <QVector>

namespace {

struct IconSpec
{
    QString name;
    QSize size;
};

bool readIconList(const QString &path, QVector<IconSpec> *icons)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool okW = false;
        bool okH = false;
        if (parts.size() != 3)
            return false;
        const int w = parts.at(1).toInt(&okW);
        const int h = parts.at(2).toInt(&okH);
        if (!okW || !okH || w <= 0 || h <= 0)
            return false;
        icons->append({parts.at(0), QSize(w, h)});
    }
    return true;
}

bool renderPng(const QString &svg, const QSize &size, const QString &out)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return false;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image.save(out, "PNG");
}

// A ring of eight dots whose bright head turns one step per frame, on white.
QImage spinnerFrame(int frame, int frames, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QColor head(0x45, 0x86, 0xd8);
    const QPointF centre(side / 2.0, side / 2.0);
    const double ring = side * 0.34;
    const double dot = side * 0.09;
    for (int i = 0; i < frames; ++i) {
        const int age = (frame - i + frames) % frames;
        const double fade = 1.0 - double(age) / frames;
        QColor c;
        c.setRgbF(1.0 - (1.0 - head.redF()) * fade, 1.0 - (1.0 - head.greenF()) * fade,
                  1.0 - (1.0 - head.blueF()) * fade);
        painter.setBrush(c);
        const double angle = 2 * M_PI * i / frames - M_PI / 2;
        painter.drawEllipse(centre + QPointF(std::cos(angle) * ring, std::sin(angle) * ring), dot, dot);
    }
    return image;
}

bool writeLoadingGif(const QString &out)
{
    const int frames = 8;
    const int side = 32;
    // Every colour drawn lies between white and the head colour: one ramp serves all frames.
    QVector<QRgb> table;
    QVector<GifColorType> colours(256);
    for (int i = 0; i < 256; ++i) {
        const double t = i / 255.0;
        const int r = qRound(255 - (255 - 0x45) * t);
        const int g = qRound(255 - (255 - 0x86) * t);
        const int b = qRound(255 - (255 - 0xd8) * t);
        table.append(qRgb(r, g, b));
        colours[i] = GifColorType{GifByteType(r), GifByteType(g), GifByteType(b)};
    }
    int error = 0;
    GifFileType *gif = EGifOpenFileName(QFile::encodeName(out).constData(), false, &error);
    if (!gif)
        return false;
    EGifSetGifVersion(gif, true);
    ColorMapObject *map = GifMakeMapObject(256, colours.constData());
    bool ok = map && EGifPutScreenDesc(gif, side, side, 8, 0, map) == GIF_OK;
    // Loop for ever.
    if (ok) {
        unsigned char loop[3] = {1, 0, 0};
        ok = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
            && EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK
            && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
    }
    for (int f = 0; ok && f < frames; ++f) {
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 10, NO_TRANSPARENT_COLOR};
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK
            && EGifPutImageDesc(gif, 0, 0, side, side, false, nullptr) == GIF_OK;
        const QImage indexed = spinnerFrame(f, frames, side).convertToFormat(QImage::Format_Indexed8, table);
        for (int y = 0; ok && y < side; ++y)
            ok = EGifPutLine(gif, const_cast<GifPixelType *>(indexed.constScanLine(y)), side) == GIF_OK;
    }
    if (map)
        GifFreeMapObject(map);
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: corvaneicons <svg folder> <icon list> <output folder> <high scale>\n");
        return 2;
    }
    const QDir svgDir(args.at(1));
    QVector<IconSpec> icons;
    if (!readIconList(args.at(2), &icons)) {
        std::fprintf(stderr, "corvaneicons: bad icon list %s\n", qPrintable(args.at(2)));
        return 1;
    }
    const QDir outDir(args.at(3));
    bool okScale = false;
    const double highScale = args.at(4).toDouble(&okScale);
    if (!okScale || highScale <= 1.0) {
        std::fprintf(stderr, "corvaneicons: bad scale %s\n", qPrintable(args.at(4)));
        return 2;
    }
    outDir.mkpath(QStringLiteral("pixmap/high"));
    outDir.mkpath(QStringLiteral("gif"));

    QString qrc;
    QTextStream xml(&qrc);
    xml << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/corvane\">\n";
    for (const IconSpec &icon : qAsConst(icons)) {
        const QString svg = svgDir.filePath(icon.name + QStringLiteral(".svg"));
        const QSize high(qRound(icon.size.width() * highScale), qRound(icon.size.height() * highScale));
        const QString normalPng = QStringLiteral("pixmap/%1.png").arg(icon.name);
        const QString highPng = QStringLiteral("pixmap/high/%1.png").arg(icon.name);
        if (!renderPng(svg, icon.size, outDir.filePath(normalPng)) || !renderPng(svg, high, outDir.filePath(highPng))) {
            std::fprintf(stderr, "corvaneicons: cannot render %s\n", qPrintable(svg));
            return 1;
        }
        xml << "  <file>" << normalPng << "</file>\n  <file>" << highPng << "</file>\n";
    }
    const QStringList svgs = svgDir.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (const QString &file : svgs) {
        const QString source = QFileInfo(svgDir.filePath(file)).absoluteFilePath();
        xml << "  <file alias=\"pixmap/svg/" << file << "\">" << source << "</file>\n"
            << "  <file alias=\"pixmap/svg/high/" << file << "\">" << source << "</file>\n";
    }
    if (!writeLoadingGif(outDir.filePath(QStringLiteral("gif/loading.gif")))) {
        std::fprintf(stderr, "corvaneicons: cannot write the loading animation\n");
        return 1;
    }
    xml << "  <file>gif/loading.gif</file>\n</qresource>\n</RCC>\n";
    xml.flush();

    QFile out(outDir.filePath(QStringLiteral("corvane_pixmaps.qrc")));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(qrc.toUtf8()) < 0) {
        std::fprintf(stderr, "corvaneicons: cannot write the resource list\n");
        return 1;
    }
    return 0;
}
