#include "ui/animation/clip_frames.h"

#include <algorithm>
#include <cstring>

namespace setwright::ui {

namespace {

constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

} // namespace

ClipFrames::ClipFrames(const std::filesystem::path& file)
    : clip_(std::make_unique<AviClip>(AviClip::fromFile(file))),
      decoder_(std::make_unique<ClipDecoder>(*clip_)), size_(clip_->width(), clip_->height()),
      count_(clip_->frameCount()) {
    const std::uint32_t micro = clip_->microSecPerFrame();
    intervalMs_ = std::max<int>(kShortestIntervalMs, static_cast<int>((micro + 500u) / 1000u));

    const std::span<const std::uint32_t> first = decoder_->next();
    background_ = first[0]; // the top-left pixel as displayed
    current_ = toImage(first);

    const std::size_t frameBytes = static_cast<std::size_t>(size_.width()) * size_.height() * 4;
    if (count_ <= kMaxCachedFrames &&
        frameBytes * static_cast<std::size_t>(count_) <= kCacheBytes) {
        cache_.reserve(static_cast<std::size_t>(count_));
        cache_.push_back(current_);
        for (int i = 1; i < count_; ++i)
            cache_.push_back(toImage(decoder_->next()));
        current_ = QImage();
        decoder_.reset();
        clip_.reset();
    }
}

QImage ClipFrames::toImage(std::span<const std::uint32_t> pixels) const {
    QImage image(size_, QImage::Format_ARGB32_Premultiplied);
    const int width = size_.width();
    for (int y = 0; y < size_.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        const std::uint32_t* source = pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x)
            row[x] = source[x] == background_ ? kOpaqueBlack : source[x];
    }
    return image;
}

void ClipFrames::rewind() {
    index_ = 0;
    if (decoder_) {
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
    if (decoder_)
        current_ = toImage(decoder_->next());
}

} // namespace setwright::ui
