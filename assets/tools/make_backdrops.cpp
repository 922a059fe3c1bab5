// Draws the page backdrops: 640 x 611, 256 colours, black, with the game's name in plain bold
// lettering across the top and, on the main window's pages, the program's emblem in the middle.
// Usage: make_backdrops OUTPUT_FOLDER   (runs on Qt's offscreen platform)
#include "assets/art/emblem.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <cstdlib>

namespace {

namespace art = setwright::art;

constexpr int kWidth = 640;
constexpr int kHeight = 611;
constexpr const char* kTitleFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

QColor colourOf(art::Material material, double level) {
    const setwright::Rgb c = art::materialColour(material, level);
    return QColor(c.r, c.g, c.b);
}

void drawTitle(QPainter& painter, const QString& family) {
    QFont font(family);
    font.setPixelSize(100);
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    QPainterPath text;
    text.addText(0, 0, font, QStringLiteral("QUAKE II"));
    const QRectF box = text.boundingRect();
    const double scale = 540.0 / box.width();
    QTransform place;
    place.translate(kWidth / 2.0, 28);
    place.scale(scale, scale * 0.92);
    place.translate(-box.center().x(), -box.top());
    const QPainterPath title = place.map(text);
    const QRectF area = title.boundingRect();

    QLinearGradient shine(0, area.top(), 0, area.bottom());
    shine.setColorAt(0.0, colourOf(art::Material::Bronze, 0.60));
    shine.setColorAt(0.45, colourOf(art::Material::Bronze, 0.42));
    shine.setColorAt(0.55, colourOf(art::Material::Bronze, 0.30));
    shine.setColorAt(1.0, colourOf(art::Material::Bronze, 0.40));
    painter.setPen(QPen(colourOf(art::Material::Iron, 0.55), 2.0));
    painter.setBrush(shine);
    painter.drawPath(title);

    // A thin rule under the name.
    const double y = area.bottom() + 12;
    QLinearGradient rule(area.left(), 0, area.right(), 0);
    rule.setColorAt(0.0, Qt::black);
    rule.setColorAt(0.5, colourOf(art::Material::Bronze, 0.45));
    rule.setColorAt(1.0, Qt::black);
    painter.fillRect(QRectF(area.left(), y, area.width(), 3), rule);
}

void drawEmblem(QImage& image) {
    art::EmblemPose pose;
    pose.brightness = 0.62; // dim enough for the yellow labels in front of it
    const art::Placement placement{kWidth / 2.0, 352.0, 265.0};
    const art::EmblemRaster raster =
        art::rasterise(art::emblemShapes(pose), kWidth, kHeight, placement, 4);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * kWidth + x);
            if (raster.material[i] < 0)
                continue;
            const setwright::Rgb c = art::materialColour(
                static_cast<art::Material>(raster.material[i]), raster.level[i]);
            row[x] = qRgb(c.r, c.g, c.b);
        }
    }
}

// 256 colours: the emblem's ramps, which also hold every shade of the lettering.
QImage toIndexed(const QImage& image) {
    const setwright::Palette palette = art::emblemPalette({0, 0, 0});
    QList<QRgb> table;
    for (const setwright::Rgb& c : palette)
        table.push_back(qRgb(c.r, c.g, c.b));
    return image.convertToFormat(QImage::Format_Indexed8, table,
                                 Qt::ThresholdDither | Qt::NoOpaqueDetection);
}

bool save(const QImage& image, const QString& path) {
    if (!toIndexed(image).save(path, "PNG")) {
        std::fprintf(stderr, "make_backdrops: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The page backdrop already stretched to the picture area of the main window's pages at the
// common screen resolutions, as raw 32-bit pixels (backdrop_WxH.rgb32): the window shows them
// without decoding, converting or scaling at start-up. Scaled exactly as the window scales the
// PNG at other resolutions.
bool savePrescaled(const QImage& image, const QString& folder) {
    const QImage pixels = toIndexed(image).convertToFormat(QImage::Format_RGB32);
    for (const QSize size : {QSize(511, 382), QSize(639, 478)}) { // 96 and 120 pixels per inch
        const QImage scaled = pixels.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QString path =
            folder + QStringLiteral("/backdrop_%1x%2.rgb32").arg(size.width()).arg(size.height());
        QFile file(path);
        const auto bytes = static_cast<qint64>(scaled.sizeInBytes());
        if (scaled.bytesPerLine() != size.width() * 4 || !file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(scaled.constBits()), bytes) != bytes) {
            std::fprintf(stderr, "make_backdrops: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_backdrops OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kTitleFont));
    if (id < 0) {
        std::fprintf(stderr, "make_backdrops: cannot load %s\n", kTitleFont);
        return 1;
    }
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);

    QImage plain(kWidth, kHeight, QImage::Format_RGB32);
    plain.fill(Qt::black);
    {
        QPainter painter(&plain);
        painter.setRenderHint(QPainter::Antialiasing);
        drawTitle(painter, family);
    }
    QImage withEmblem = plain;
    drawEmblem(withEmblem);
    return save(withEmblem, folder + QStringLiteral("/backdrop.png")) &&
                   save(plain, folder + QStringLiteral("/backdrop_plain.png")) &&
                   savePrescaled(withEmblem, folder)
               ? 0
               : 1;
}
