#pragma once
// What the start-up and uninstall logic needs from the window: the first-start question, the
// animation player and a plain message box. The window gives the real ones; tests give fakes.
#include <string>

namespace setwright {

class InstallFolderPrompt {
public:
    virtual ~InstallFolderPrompt() = default;
    // Caption "Install location", prompt "(notice the \ at the end!!)", text "c:\games\Tobrix\"
    // all selected, at most 255 characters. OK gives the edited text; Cancel, Esc or closing
    // give the default text.
    virtual std::string askInstallFolder() = 0;
};

class AnimationPlayer {
public:
    virtual ~AnimationPlayer() = default;
    // Opens the clip at once (a Windows-style path; the player maps it to the host). Setting the
    // path already set (letter case ignored), or "" while none is set, does nothing. Throws
    // AppError("Cannot open AVI") when the file is not a clip the player can play.
    virtual void setClipPath(const std::string& path) = 0;
    virtual const std::string& clipPath() const = 0;
    // Starts looping; does nothing when already playing; AppError("Cannot open AVI") without a
    // clip.
    virtual void play() = 0;
};

class PlainMessages {
public:
    virtual ~PlainMessages() = default;
    // A message box captioned with the application title, no icon, one OK button.
    virtual void showPlainMessage(const std::string& text) = 0;
};

} // namespace setwright
