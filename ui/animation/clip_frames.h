#pragma once
// The frames of an opened clip as images ready to draw: converted once to the screen's pixel
// format, with the clip's background colour (the top-left pixel of its first frame) turned black.
#include "formats/avi_clip.h"

#include <QImage>
#include <QSize>
#include <filesystem>
#include <memory>
#include <vector>

namespace setwright::ui {

class ClipFrames {
public:
    // Clips whose frames fit in this many bytes (and are not too many) are decoded once each,
    // the first at open and the others as the clip first reaches them, and kept; larger ones
    // are decoded frame by frame as they play.
    static constexpr std::size_t kCacheBytes = 8u << 20;
    static constexpr int kMaxCachedFrames = 1024;

    // Throws AppError("Cannot open AVI").
    explicit ClipFrames(const std::filesystem::path& file);
    ClipFrames(const ClipFrames&) = delete;
    ClipFrames& operator=(const ClipFrames&) = delete;

    QSize size() const { return size_; }
    int count() const { return count_; }
    // How long each frame stays, in milliseconds (at least kShortestIntervalMs).
    int intervalMs() const { return intervalMs_; }
    static constexpr int kShortestIntervalMs = 10;

    int index() const { return index_; }
    const QImage& image() const {
        return cache_.empty() ? current_ : cache_[static_cast<std::size_t>(index_)];
    }

    void rewind();  // back to the first frame
    void advance(); // the next frame, the first again after the last

private:
    QImage toImage(std::span<const std::uint32_t> pixels) const;

    // Extends the cache by the decoder's next frame; lets the clip go once all are kept.
    void cacheNextFrame();

    std::unique_ptr<AviClip> clip_; // kept only while frames are still to be decoded
    std::unique_ptr<ClipDecoder> decoder_;
    std::vector<QImage> cache_; // the first frames, in order, while the clip is kept whole
    QImage current_;
    QSize size_;
    int count_ = 0;
    int intervalMs_ = 0;
    int index_ = 0;
    std::uint32_t background_ = 0;
};

} // namespace setwright::ui
