#pragma once
// The shortcut writer: one set of settings, kept for the whole run, from which write() makes a
// Shell Link (.lnk) file. Every caller overwrites the settings it needs before each write; the
// show command (normal window), hot key (none), icon index (0) and the empty description are fixed.
#include "model/app_error.h"
#include "platform/host_paths.h"
#include "platform/registry.h"

#include <string>

namespace setwright {

// The writer's own errors ("Write error.").
class EPBShellLink : public AppError {
public:
    using AppError::AppError;
};

// Longest texts a shortcut carries (MAX_PATH - 1 and INFOTIPSIZE - 1 characters).
inline constexpr std::size_t maxShortcutPathLength = 259;
inline constexpr std::size_t maxShortcutArgumentsLength = 1023;

class PBShellLink {
public:
    // registry: where the desktop folder is read; layout: how the file name reaches the host.
    PBShellLink(Registry& registry, HostLayout layout);

    void setTarget(std::string target) { target_ = std::move(target); }
    void setWorkingDir(std::string folder) { workingDir_ = std::move(folder); }
    void setArguments(std::string arguments) { arguments_ = std::move(arguments); }
    void setIconFile(std::string iconFile) { iconFile_ = std::move(iconFile); }
    // Applies the file name rule: a name equal to the name held changes nothing;
    // otherwise the name is the Shell Folders "Desktop" value (read without creating the key; ""
    // when missing, which write() refuses), "\", and the part after the given
    // name's last "\" or ":"; ".lnk" is appended unless it ends in ".lnk" (any case); a bare
    // ".lnk" file part leaves the name empty.
    void setFileName(const std::string& givenName);

    const std::string& target() const { return target_; }
    const std::string& workingDir() const { return workingDir_; }
    const std::string& arguments() const { return arguments_; }
    const std::string& iconFile() const { return iconFile_; }
    const std::string& fileName() const { return fileName_; }

    // Writes the shortcut at fileName(), replacing an existing file whole (temporary file and
    // rename). A text over its limit throws AppError naming the text and the limit (for example
    // "Shortcut arguments are longer than 1023 characters") and writes nothing; so does a desktop
    // folder that is not recorded, not a full local path (relative, on the network), or missing
    // and not to be made under its own name or on a drive that exists ("Cannot find the desktop
    // folder <name>"); a file that cannot be written throws EPBShellLink("Write error.").
    void write();
    // What write() would refuse before writing anything (a text over its limit, a desktop folder
    // it cannot use), thrown as write() throws it; writes nothing. A file that cannot be written
    // shows only when it is written.
    void check() const;

private:
    // The limits and the control characters: what refuses a text of the settings.
    void checkTexts() const;
    // Throws what refuses the desktop folder; whether it must still be made.
    bool checkDesktop() const;

    Registry* registry_;
    HostLayout layout_;
    std::string fileName_;
    std::string desktopFolder_; // the folder the held file name was built from
    std::string target_;
    std::string workingDir_;
    std::string arguments_;
    std::string iconFile_;
};

} // namespace setwright
