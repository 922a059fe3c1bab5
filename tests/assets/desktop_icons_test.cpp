// The icon the desktop's menus show: one drawing in every size of the icon theme, square, with
// a transparent surround and soft edges.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

namespace {

// Checks the icon files in the art folder, and the tool that makes them, against the list of sizes
// set at build time. Most slots go through that list, load each size as ARGB and judge the alpha
// channel: margins, centring, soft edges and likeness to the last size. The final slot instead
// runs the tool as a separate process and checks that it refuses bad sizes.
const QString kArtFolder = QStringLiteral(SETWRIGHT_ART_DIR);
const QString kTool = QStringLiteral(MAKE_DESKTOP_ICONS);

// Splits the comma-separated build setting; an entry that is not a number becomes 0.
QList<int> iconSizes() {
    QList<int> sizes;
    for (const QString& size : QStringLiteral(SETWRIGHT_ICON_SIZES).split(QLatin1Char(',')))
        sizes << size.toInt();
    return sizes;
}

// One format for all files lets the tests read alpha alike whatever the PNG stores. A file that
// fails to load stays a null image through the conversion, so callers can still test isNull().
QImage icon(int size) {
    return QImage(kArtFolder + QStringLiteral("/icon-%1.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32);
}

// The smallest rectangle that holds every pixel that is not fully transparent.
QRect drawnArea(const QImage& image) {
    // Starts as a null rectangle, which |= replaces with the first pixel's. A wholly transparent
    // image returns it unchanged, with left() 0, and so fails the margin check.
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

class DesktopIconsTest : public QObject {
    Q_OBJECT

private slots:
    void everySizeIsTheEmblemCentredOnATransparentSquare() {
        QVERIFY(iconSizes().contains(32));
        QVERIFY(iconSizes().contains(48));
        for (int size : iconSizes()) {
            const QImage image = icon(size);
            QVERIFY2(!image.isNull(), qPrintable(QString::number(size)));
            QCOMPARE(image.size(), QSize(size, size));
            for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1),
                                        QPoint(size - 1, size - 1)})
                QCOMPARE(qAlpha(image.pixel(corner)), 0);
            int opaque = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    opaque += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
            // At size 32 this asks for more than 1024 / 5 = 204 opaque pixels.
            QVERIFY2(opaque > size * size / 5, qPrintable(QString::number(size)));

            // The wider extent fills most of the side and leaves a margin on both sides.
            const QRect area = drawnArea(image);
            QVERIFY2(area.left() >= 1 && area.right() <= size - 2,
                     qPrintable(QString::number(size)));
            // At size 32 the drawing must be at least 28 pixels wide (27.2 rounded up), while the
            // margins allow 30 at most.
            QVERIFY2(area.width() >= size * 0.85, qPrintable(QString::number(size)));
            // For a centred drawing the first and last column add up to size - 1: at size 32,
            // columns 1 and 30 give 31. A sum off by 2 means a centre off by one pixel, which is
            // allowed.
            QVERIFY(std::abs((area.left() + area.right()) - (size - 1)) <= 2);
            QVERIFY(std::abs((area.top() + area.bottom()) - (size - 1)) <= 2);
            QVERIFY(area.height() < area.width());
        }
    }

    void edgesAreSoftNotStepped() {
        for (int size : iconSizes()) {
            const QImage image = icon(size);
            int partial = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    if (const int a = qAlpha(image.pixel(x, y)); a > 0 && a < 255)
                        ++partial;
            // A stepped edge has only alpha 0 and 255. A soft outline has at least as many
            // in-between pixels as the icon's side is long.
            QVERIFY2(partial >= size, qPrintable(QString::number(size)));
        }
    }

    void theLargeIconsAreTheSmallOnesDrawnFiner() {
        // The order of the size list matters here: its last entry is the drawing that is scaled to
        // every other size.
        const QImage reference = icon(iconSizes().last());
        for (int size : iconSizes()) {
            const QImage image = icon(size);
            const QImage reduced =
                reference.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            double difference = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    difference += std::abs(qAlpha(image.pixel(x, y)) - qAlpha(reduced.pixel(x, y)));
            // The mean alpha difference per pixel, on a scale of 0 to 255. At size 32 the
            // differences may add up to just under 3 x 1024 = 3072.
            const double mean = difference / (size * size);
            QVERIFY2(mean < 3, qPrintable(QStringLiteral("%1: %2").arg(size).arg(mean)));
        }
    }

    void theToolRefusesASizeOutsideTheTheme() {
        QTemporaryDir out;
        for (const char* size : {"8", "1024", "many"}) {
            QProcess tool;
            // The valid 32 comes before the bad size, so a tool that drew while still reading its
            // arguments would leave a file behind.
            tool.start(kTool, {out.path(), QStringLiteral("32"), QString::fromLatin1(size)});
            // Also false when the tool cannot be started, so the exit code below belongs to a run
            // that ended.
            QVERIFY(tool.waitForFinished(60000));
            QCOMPARE(tool.exitCode(), 2);
            QVERIFY(tool.readAllStandardError().contains(size));
            QVERIFY(QDir(out.path()).isEmpty()); // not even the good size is drawn
        }
    }
};

QTEST_GUILESS_MAIN(DesktopIconsTest)
#include "desktop_icons_test.moc"
