// The windows look as they did: every picture `setwright --screenshot DIR --dpi N` draws at 96, 120
// and 192 dots per inch is compared with the reference picture of that resolution under
// tests/ui/pictures/<dpi>/, pixel for pixel. A few pixels may differ where the edge of a glyph is
// rounded another way; a moved, narrowed or recoloured control changes far more.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

// The most pixels one picture may differ by: the antialiased edges of a glyph or two.
constexpr int kMostDifferingPixels = 12;

// The animation above the main window's pages plays while the pictures are taken: which frame
// shows depends on the time, so its place (100 x 75 at 284, 190 on the 120-dpi layout) is left out,
// with six pixels around it: scaled, its edges fall between pixels and its glow reaches past them.
QRect animationPlace(const QString& name, int dpi) {
    if (!name.startsWith(QStringLiteral("main-")))
        return {};
    const auto px = [dpi](int layout) {
        return static_cast<int>(std::lround(layout * dpi / 120.0));
    };
    return QRect(px(284), px(190), px(100), px(75)).adjusted(-6, -6, 6, 6);
}

int differingPixels(const QImage& a, const QImage& b, const QRect& skipped) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            count += rowA[x] != rowB[x] && !skipped.contains(x, y);
    }
    return count;
}

// The new picture with every differing pixel in magenta, for a look at what moved
// (SETWRIGHT_LOOK_DIFFS names the folder).
QImage differences(const QImage& got, const QImage& want) {
    QImage marked = got.copy();
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            if (got.pixel(x, y) != want.pixel(x, y))
                marked.setPixel(x, y, qRgb(255, 0, 255));
    return marked;
}

} // namespace

class ScreenshotLookTest : public QObject {
    Q_OBJECT

private slots:
    void picturesMatchTheReferences_data() {
        QTest::addColumn<int>("dpi");
        for (int dpi : {96, 120, 192})
            QTest::newRow(qPrintable(QString::number(dpi))) << dpi;
    }

    void picturesMatchTheReferences() {
        QFETCH(int, dpi);
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess program;
        // The game program field shows the program it would find in PATH: none in an empty
        // folder, the same on every machine.
        QTemporaryDir noPrograms;
        QVERIFY(noPrograms.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), noPrograms.path());
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(SETWRIGHT_PROGRAM),
                      {QStringLiteral("--screenshot"), out.path(), QStringLiteral("--dpi"),
                       QString::number(dpi)});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);

        const QDir references(QStringLiteral(SETWRIGHT_PICTURES "/%1").arg(dpi));
        const QStringList names = references.entryList({QStringLiteral("*.png")}, QDir::Files);
        QVERIFY(!names.isEmpty());
        QCOMPARE(QDir(out.path()).entryList({QStringLiteral("*.png")}, QDir::Files), names);
        for (const QString& name : names) {
            const QImage want =
                QImage(references.filePath(name)).convertToFormat(QImage::Format_ARGB32);
            const QImage got =
                QImage(QDir(out.path()).filePath(name)).convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!want.isNull() && !got.isNull(), qPrintable(name));
            QCOMPARE(got.size(), want.size());
            const int differing = differingPixels(got, want, animationPlace(name, dpi));
            if (differing > 0 && qEnvironmentVariableIsSet("SETWRIGHT_LOOK_DIFFS"))
                differences(got, want).save(QStringLiteral("%1/%2-%3")
                                                .arg(qEnvironmentVariable("SETWRIGHT_LOOK_DIFFS"))
                                                .arg(dpi)
                                                .arg(name));
            if (differing > 0)
                qInfo("%s at %d dpi: %d pixels differ", qPrintable(name), dpi, differing);
            QVERIFY2(differing <= kMostDifferingPixels,
                     qPrintable(QStringLiteral("%1 at %2 dpi: %3 pixels differ")
                                    .arg(name)
                                    .arg(dpi)
                                    .arg(differing)));
        }
    }
};

QTEST_GUILESS_MAIN(ScreenshotLookTest)
#include "screenshot_look_test.moc"
