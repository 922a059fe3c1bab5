#include "ui/animation/animate2.h"

#include "model/app_error.h"
#include "ui/animation/clip_frames.h"

#include <QPainter>
#include <QTimerEvent>
#include <algorithm>

namespace setwright::ui {

namespace {

constexpr QSize kEmptySize{100, 75};

// Letter case in Windows-1252, as the file system compares names.
unsigned char foldCase(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: // S caron
    case 0x8C: // OE
    case 0x8E: // Z caron
        return static_cast<unsigned char>(c + 16);
    case 0x9F: // Y diaeresis
        return 0xFF;
    default:
        return c;
    }
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return foldCase(static_cast<unsigned char>(x)) == foldCase(static_cast<unsigned char>(y));
    });
}

} // namespace

Animate2::Animate2(QWidget* parent, PathMapper mapPath)
    : QWidget(parent), mapPath_(std::move(mapPath)) {
    // Every pixel is painted by paintEvent, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kEmptySize);
}

Animate2::~Animate2() = default;

void Animate2::setClipPath(const std::string& path) {
    if (sameIgnoringCase(path, clipPath_))
        return;
    close();
    if (path.empty())
        return;
    std::filesystem::path file;
    try {
        file = mapPath_(path);
    } catch (const AppError&) {
        throw; // why the path leads nowhere (a drive c: that could not be made ready) is the news
    } catch (const std::exception&) {
        throw AppError(kCannotOpenAvi); // a path the host cannot hold
    }
    frames_ = std::make_unique<ClipFrames>(file);
    clipPath_ = path;
    resize(frames_->size());
    update();
}

void Animate2::play() {
    if (!frames_)
        throw AppError(kCannotOpenAvi);
    if (playing_)
        return;
    playing_ = true;
    frames_->rewind();
    updateTimer();
    update();
}

void Animate2::close() {
    playing_ = false;
    updateTimer();
    frames_.reset();
    clipPath_.clear();
    update();
}

int Animate2::currentFrame() const {
    return frames_ ? frames_->index() : -1;
}

int Animate2::frameCount() const {
    return frames_ ? frames_->count() : 0;
}

QSize Animate2::sizeHint() const {
    return frames_ ? frames_->size() : kEmptySize;
}

// Runs only while the clip plays and the player can be seen.
void Animate2::updateTimer() {
    if (playing_ && frames_ && shown_)
        timer_.start(frames_->intervalMs(), this);
    else
        timer_.stop();
}

void Animate2::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId() || !frames_) {
        QWidget::timerEvent(event);
        return;
    }
    frames_->advance();
    update();
}

void Animate2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shown_ = true;
    updateTimer();
}

void Animate2::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    shown_ = false;
    updateTimer();
}

void Animate2::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!frames_) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    const QImage& image = frames_->image();
    if (image.size() != size()) {
        // Laid out larger or smaller than the clip: the frame sits in the middle of black.
        painter.fillRect(rect(), Qt::black);
        painter.drawImage((width() - image.width()) / 2, (height() - image.height()) / 2, image);
        return;
    }
    painter.drawImage(0, 0, image);
}

} // namespace setwright::ui
