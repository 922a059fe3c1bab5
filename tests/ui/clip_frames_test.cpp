// The frames of a clip as the player draws them: decoded one by one as the clip first reaches
// them, they must be exactly the frames the decoder gives in order, also after a rewind half way
// and in the second round.
#include "platform/clip_file.h"
#include "ui/animation/clip_frames.h"

#include <QtTest>
#include <vector>

using setwright::AviClip;
using setwright::ClipDecoder;
using setwright::ui::ClipFrames;

namespace {

// Every frame straight from the decoder, with the background colour (the first frame's top-left
// pixel) drawn black.
std::vector<QImage> expectedFrames(const AviClip& clip) {
    ClipDecoder decoder(clip);
    std::vector<QImage> frames;
    std::uint32_t background = 0;
    for (int i = 0; i < clip.frameCount(); ++i) {
        const auto pixels = decoder.next();
        if (i == 0)
            background = pixels[0];
        QImage image(clip.width(), clip.height(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < clip.height(); ++y)
            for (int x = 0; x < clip.width(); ++x) {
                const std::uint32_t p = pixels[static_cast<std::size_t>(y * clip.width() + x)];
                image.setPixel(x, y, p == background ? 0xFF000000u : p);
            }
        frames.push_back(image);
    }
    return frames;
}

} // namespace

class ClipFramesTest : public QObject {
    Q_OBJECT

private slots:
    void framesDecodedOnTheWayMatchTheDecoder() {
        const AviClip clip = setwright::readClipFile(SETWRIGHT_CLIP_FILE);
        QVERIFY(clip.frameCount() > 2);
        const std::vector<QImage> expected = expectedFrames(clip);

        ClipFrames frames(SETWRIGHT_CLIP_FILE);
        QCOMPARE(frames.count(), clip.frameCount());
        QCOMPARE(frames.index(), 0);
        QCOMPARE(frames.image(), expected[0]);

        // Half way, back to the start (as play() does), then twice round the loop.
        const int half = clip.frameCount() / 2;
        for (int i = 1; i <= half; ++i) {
            frames.advance();
            QCOMPARE(frames.index(), i);
            QCOMPARE(frames.image(), expected[static_cast<std::size_t>(i)]);
        }
        frames.rewind();
        QCOMPARE(frames.image(), expected[0]);
        for (int step = 1; step <= 2 * clip.frameCount(); ++step) {
            frames.advance();
            const int index = step % clip.frameCount();
            QCOMPARE(frames.index(), index);
            QCOMPARE(frames.image(), expected[static_cast<std::size_t>(index)]);
        }
    }
};

QTEST_GUILESS_MAIN(ClipFramesTest)
#include "clip_frames_test.moc"
