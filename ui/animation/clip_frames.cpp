/*
 * Decodes an AVI clip into images ready to draw, working in one of two modes chosen at opening. A
 * small clip fills a cache as playback first reaches each frame, and later loops only move the
 * index. A larger one keeps a single current image and restarts its decoder on every loop.
 */
#include "ui/animation/clip_frames.h"

#include "platform/clip_file.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace setwright::ui {

namespace {

constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

} // namespace

ClipFrames::ClipFrames(const std::filesystem::path& file)
    : clip_(std::make_unique<AviClip>(readClipFile(file))),
      decoder_(std::make_unique<ClipDecoder>(*clip_)), size_(clip_->width(), clip_->height()),
      count_(clip_->frameCount()) {
    const std::uint32_t micro = clip_->microSecPerFrame();
    // Rounds to the nearest millisecond: 33367 microseconds give 33867 / 1000 = 33.
    intervalMs_ = std::max<int>(kShortestIntervalMs, static_cast<int>((micro + 500u) / 1000u));

    const std::span<const std::uint32_t> first = decoder_->next();
    // Must be set before the first toImage() call, which compares each pixel with it.
    background_ = first[0]; // the top-left pixel as displayed
    current_ = toImage(first);

    const std::size_t frameBytes =
        static_cast<std::size_t>(size_.width()) * static_cast<std::size_t>(size_.height()) * 4;
    // At 100 x 75 a frame takes 30000 bytes, so 279 frames are kept but 280 are not.
    if (count_ <= kMaxCachedFrames &&
        frameBytes * static_cast<std::size_t>(count_) <= kCacheBytes) {
        // Only the first frame is needed to show the clip; the others are decoded when the
        // clip reaches them, each once.
        cache_.reserve(static_cast<std::size_t>(count_));
        cache_.push_back(std::move(current_));
        current_ = QImage();
        if (count_ == 1)
            cacheNextFrame();
    }
}

void ClipFrames::cacheNextFrame() {
    if (static_cast<int>(cache_.size()) < count_)
        cache_.push_back(toImage(decoder_->next()));
    if (static_cast<int>(cache_.size()) >= count_) {
        // The decoder was built on *clip_, so it goes first.
        decoder_.reset();
        clip_.reset();
    }
}

QImage ClipFrames::toImage(std::span<const std::uint32_t> pixels) const {
    QImage image(size_, QImage::Format_ARGB32_Premultiplied);
    const int width = size_.width();
    for (int y = 0; y < size_.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        const std::uint32_t* source =
            pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        // An exact match anywhere in the frame turns black, not just at its edges.
        for (int x = 0; x < width; ++x)
            row[x] = source[x] == background_ ? kOpaqueBlack : source[x];
    }
    return image;
}

void ClipFrames::rewind() {
    index_ = 0;
    // With a cache, the decoder must stay at the frame after the last one kept, even when rewound
    // halfway through; restarting it would append early frames again.
    if (decoder_ && cache_.empty()) {
        decoder_->restart();
        current_ = toImage(decoder_->next());
    }
}

void ClipFrames::advance() {
    if (index_ + 1 >= count_) {
        rewind();
        return;
    }
    ++index_;
    if (!cache_.empty()) {
        // The frames come in order: the one reached first now is the decoder's next.
        if (index_ >= static_cast<int>(cache_.size()))
            cacheNextFrame();
        return;
    }
    if (decoder_)
        current_ = toImage(decoder_->next());
}

} // namespace setwright::ui
