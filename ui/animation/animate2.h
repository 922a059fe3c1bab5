#pragma once
// The animation player above the main window's pages: plays a silent AVI clip of the kind the
// Windows animation control plays, in a loop, on black, with the clip's background colour drawn
// as black. 100 x 75 until a clip is opened, then the size of the clip's frames (the top-left
// corner stays where it is).
#include "actions/app/window_ports.h"

#include <QBasicTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace setwright::ui {

class ClipFrames;

class Animate2 : public QWidget, public AnimationPlayer {
    Q_OBJECT

public:
    // Turns the Windows path the program gives into a path on this host.
    using PathMapper = std::function<std::filesystem::path(const std::string& windowsPath)>;

    Animate2(QWidget* parent, PathMapper mapPath);
    ~Animate2() override;

    void setClipPath(const std::string& path) override;
    const std::string& clipPath() const override { return clipPath_; }
    void play() override;

    bool isPlaying() const { return playing_; }
    // The frame on show: 0 to frameCount() - 1, or -1 without a clip.
    int currentFrame() const;
    int frameCount() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void close();
    void updateTimer();

    PathMapper mapPath_;
    std::string clipPath_;
    std::unique_ptr<ClipFrames> frames_;
    QBasicTimer timer_;
    bool playing_ = false;
    bool shown_ = false; // between a show event and a hide event (also when minimised)
};

} // namespace setwright::ui
