// The animation player on Qt's offscreen platform: sizes, playing, letter case, bad files and the
// background colour drawn as black.
#include "formats/avi_writer.h"
#include "formats/rle8_encoder.h"
#include "model/app_error.h"
#include "ui/animation/animate2.h"

#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

using setwright::AppError;
using setwright::ui::Animate2;
using namespace setwright;

namespace {

// Checks an animation player widget against a small generated clip, a real clip, a file of junk
// and a missing file. initTestCase writes the files once into a temporary folder that the tests
// share, and makePlayer hands out fresh, visible players whose path resolver leads into that
// folder. A test then sets a clip path, plays it, and either reads the state at once or lets the
// event loop run so that the frames move on. Checks on one exact frame depend on reading before
// the loop runs again.
constexpr QRgb kBackground = 0xFF00C800; // green: the top-left pixel of the test clip
constexpr QRgb kRed = 0xFFC80000;

// 40 x 30, three frames: green background with a red bar that moves down a row per frame,
// and green pixels scattered inside the bar as well.
AviVideo barVideo() {
    AviVideo video;
    video.width = 40;
    video.height = 30;
    video.compression = kBiRle8;
    // 20,000 microseconds are 20 ms a frame, so one round of the three frames takes about 60 ms.
    video.microSecPerFrame = 20000;
    // Index 0 is the green background and index 1 the red of the bar; the pictures below hold
    // these indexes.
    video.palette = {{0, 200, 0}, {200, 0, 0}};
    for (int f = 0; f < 3; ++f) {
        std::vector<std::uint8_t> picture(40 * 30, 0);
        for (int y = 10 + f; y < 20 + f; ++y)
            for (int x = 5; x < 35; ++x)
                picture[static_cast<std::size_t>(y * 40 + x)] = (x + y) % 7 == 0 ? 0 : 1;
        video.frames.push_back(encodeRle8(picture, 40, 30));
    }
    return video;
}

void writeFile(const QString& path, const Bytes& bytes) {
    std::ofstream out(path.toStdString(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Passes when the action throws an AppError with this exact text. A failure returns from this
// helper but not from the calling test, which then runs on; an exception of another type passes
// through.
void expectCannotOpen(const std::function<void()>& action) {
    try {
        action();
        QFAIL("no error");
    } catch (const AppError& e) {
        QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("Cannot open AVI"));
    }
}

} // namespace

class Animate2Test : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;

    // Windows paths "c:\clips\NAME" name files in the temporary folder, letter case kept.
    std::unique_ptr<Animate2> makePlayer() {
        const std::filesystem::path base = folder_.path().toStdString();
        // The folder is captured by value because the resolver outlives this call. What follows
        // the last backslash is the file name: in "c:\clips\bar.avi" that backslash is at 8, so
        // substr(9) gives "bar.avi". Without a backslash, npos + 1 wraps to 0 and the whole path
        // is used.
        auto player = std::make_unique<Animate2>(nullptr, [base](const std::string& path) {
            return base / path.substr(path.rfind('\\') + 1);
        });
        player->move(284, 190);
        player->show();
        return player;
    }

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        writeFile(folder_.filePath("bar.avi"), writeAvi(barVideo()));
        writeFile(folder_.filePath("notaclip.avi"), Bytes(300, 'x'));
        std::ifstream skull(SETWRIGHT_CLIP_FILE, std::ios::binary);
        const Bytes bytes{std::istreambuf_iterator<char>(skull), {}};
        writeFile(folder_.filePath("Q2SKULL.avi"), bytes);
    }

    void startsEmptyAtItsDefaultSize() {
        const auto player = makePlayer();
        QCOMPARE(player->size(), QSize(100, 75));
        QCOMPARE(player->clipPath(), std::string());
        QCOMPARE(player->currentFrame(), -1);
        QVERIFY(!player->isPlaying());
        player->setClipPath(""); // nothing set, nothing happens
        QCOMPARE(player->size(), QSize(100, 75));
        expectCannotOpen([&] { player->play(); });
        QVERIFY(!player->isPlaying());
        const QImage shot = player->grab().toImage();
        QCOMPARE(shot.pixel(50, 37), QColor(Qt::black).rgb());
    }

    void takesTheClipSizeAndKeepsItsCorner() {
        const auto player = makePlayer();
        player->setClipPath("c:\\clips\\bar.avi");
        QCOMPARE(player->size(), QSize(40, 30));
        QCOMPARE(player->pos(), QPoint(284, 190));
        QCOMPARE(player->clipPath(), std::string("c:\\clips\\bar.avi"));
        QCOMPARE(player->frameCount(), 3);
        QVERIFY(!player->isPlaying()); // opening does not start it

        // Loading the small clip first gives the next check its meaning: 100 x 75 is also the size
        // of an empty player, so here the size has to change from 40 x 30.
        player->setClipPath("c:\\clips\\Q2SKULL.avi");
        QCOMPARE(player->size(), QSize(100, 75));
        QCOMPARE(player->pos(), QPoint(284, 190));
    }

    void playsEveryFrameInALoop() {
        const auto player = makePlayer();
        player->setClipPath("c:\\clips\\bar.avi");
        player->play();
        QVERIFY(player->isPlaying());
        QCOMPARE(player->currentFrame(), 0);
        // Each wait polls while events run, for up to five seconds by default. A frame that slips
        // by between two polls comes round again in a later loop.
        QTRY_COMPARE(player->currentFrame(), 1);
        QTRY_COMPARE(player->currentFrame(), 2);
        QTRY_COMPARE(player->currentFrame(), 0); // and round again
        QTRY_COMPARE(player->currentFrame(), 1);
    }

    void playWhilePlayingChangesNothing() {
        const auto player = makePlayer();
        player->setClipPath("c:\\clips\\bar.avi");
        player->play();
        // Only past frame 0 can a restart be seen. No events run between the following lines, so
        // no timer can move the frame in between.
        QTRY_VERIFY(player->currentFrame() > 0);
        const int frame = player->currentFrame();
        player->play();
        QCOMPARE(player->currentFrame(), frame); // not sent back to the first frame
        QVERIFY(player->isPlaying());
    }

    void theSamePathInOtherLettersChangesNothing() {
        const auto player = makePlayer();
        player->setClipPath("c:\\clips\\Q2SKULL.avi");
        player->play();
        QTRY_VERIFY(player->currentFrame() > 0);
        // This host's files are case-sensitive: opening this name would fail, so no error
        // shows that the player did not open it again.
        player->setClipPath("C:\\CLIPS\\q2skull.AVI");
        QCOMPARE(player->clipPath(), std::string("c:\\clips\\Q2SKULL.avi"));
        QVERIFY(player->isPlaying());
        QVERIFY(player->currentFrame() >= 0);
    }

    void aBadFileLeavesThePlayerEmpty() {
        for (const char* bad : {"c:\\clips\\notaclip.avi", "c:\\clips\\missing.avi"}) {
            const auto player = makePlayer();
            player->setClipPath("c:\\clips\\bar.avi");
            player->play();
            // The good clip is already playing here, so the checks below also show that a failed
            // load clears the old path, frame and playing state.
            expectCannotOpen([&] { player->setClipPath(bad); });
            QCOMPARE(player->clipPath(), std::string());
            QCOMPARE(player->currentFrame(), -1);
            QVERIFY(!player->isPlaying());
            expectCannotOpen([&] { player->play(); });
            const QImage shot = player->grab().toImage();
            QCOMPARE(shot.pixel(20, 15), QColor(Qt::black).rgb());
        }
    }

    void drawsTheBackgroundColourAsBlack() {
        const auto player = makePlayer();
        player->setClipPath("c:\\clips\\bar.avi");
        player->play();
        QCOMPARE(player->currentFrame(), 0);
        const QImage shot = player->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), QSize(40, 30));
        int black = 0;
        int red = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                // The same rule as in barVideo for frame 0: at (5, 10) the sum 15 leaves 1, so
                // red; at (5, 16) the sum 21 leaves 0, a hole in the bar that is drawn black.
                const bool inBar = y >= 10 && y < 20 && x >= 5 && x < 35 && (x + y) % 7 != 0;
                const QRgb expected = inBar ? kRed : QColor(Qt::black).rgb();
                QCOMPARE(shot.pixel(x, y), expected);
                (inBar ? red : black) += 1;
                QVERIFY(shot.pixel(x, y) != kBackground);
            }
        }
        // The bar covers 300 pixels and 42 of them are holes, which leaves 258 red and 942 black
        // out of 1200.
        QVERIFY(red > 200);
        QVERIFY(black > 800);
    }

    void restsWhileHidden() {
        const auto player = makePlayer();
        player->setClipPath("c:\\clips\\bar.avi");
        player->play();
        player->hide();
        const int frame = player->currentFrame();
        QTest::qWait(150); // seven frame times of this clip
        QCOMPARE(player->currentFrame(), frame);
        // Hiding holds the frame without ending the playing state, so show() alone sets the frames
        // moving again.
        QVERIFY(player->isPlaying());
        player->show();
        QTRY_VERIFY(player->currentFrame() != frame);
    }
};

QTEST_MAIN(Animate2Test)
#include "animate2_test.moc"
