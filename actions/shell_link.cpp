#include "actions/shell_link.h"

#include "formats/shell_link_format.h"
#include "model/ascii_text.h"
#include "platform/replace_file.h"
#include "platform/windows_names.h"

#include <algorithm>

namespace setwright {
namespace {

// The desktop folder as the shell records it; "" when the key or a string value is missing.
std::string recordedDesktop(Registry& registry) {
    std::optional<RegistryValue> value = registry.readValue(shellFoldersKey, desktopValueName);
    if (!value)
        return {};
    return stringValueText(*value).value_or(std::string());
}

void checkLength(const std::string& text, std::size_t limit, const char* what) {
    if (text.size() > limit)
        throw AppError(std::string("Shortcut ") + what + " longer than " + std::to_string(limit) +
                       " characters");
}

bool holdsControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// No Windows path or command line holds a control character, and a line break in one (an icon
// file stored by hand as "q2ico.ico\r\n...") would reach the shell as part of it.
void checkText(const std::string& text, const char* what) {
    if (holdsControlCharacter(text))
        throw AppError(std::string("Shortcut ") + what +
                       " a line break or another control character");
}

// "c:\..." (or "c:/..."): a folder named from a drive's root.
bool fromDriveRoot(std::string_view folder) {
    return folder.size() >= 3 && startsWithDrive(folder) && (folder[2] == '\\' || folder[2] == '/');
}

} // namespace

PBShellLink::PBShellLink(Registry& registry, HostLayout layout)
    : registry_(&registry), layout_(std::move(layout)) {}

void PBShellLink::setFileName(const std::string& givenName) {
    if (givenName == fileName_)
        return;
    desktopFolder_ = recordedDesktop(*registry_);
    std::size_t cut = givenName.find_last_of("\\:");
    std::string name =
        desktopFolder_ + "\\" + (cut == std::string::npos ? givenName : givenName.substr(cut + 1));

    std::size_t folderEnd = name.find_last_of("\\:");
    std::size_t dot = name.rfind('.');
    std::string extension =
        (dot != std::string::npos && dot > folderEnd) ? name.substr(dot) : std::string();
    if (asciiUpper(extension) != ".LNK")
        name += ".lnk";
    if (asciiUpper(name.substr(name.find_last_of("\\:") + 1)) == ".LNK")
        name.clear();
    fileName_ = std::move(name);
}

void PBShellLink::checkTexts() const {
    checkLength(target_, maxShortcutPathLength, "target is");
    checkLength(workingDir_, maxShortcutPathLength, "working folder is");
    checkLength(arguments_, maxShortcutArgumentsLength, "arguments are");
    checkLength(iconFile_, maxShortcutPathLength, "icon file is");
    checkLength(fileName_, maxShortcutPathLength, "file name is");
    checkText(target_, "target holds");
    checkText(workingDir_, "working folder holds");
    checkText(arguments_, "arguments hold");
    checkText(iconFile_, "icon file holds");
}

void PBShellLink::check() const {
    checkTexts();
    checkDesktop();
}

void PBShellLink::write() {
    checkTexts();
    ShellLinkContent content;
    content.target = target_;
    content.workingDir = workingDir_;
    content.arguments = arguments_;
    content.iconFile = iconFile_;
    if (checkDesktop()) {
        std::error_code ec; // a failure shows as the write's own
        std::filesystem::create_directories(hostPath(layout_, desktopFolder_), ec);
    }
    try {
        if (fileName_.empty())
            throw FileReplaceError(FileReplaceError::Stage::Create, "no file name");
        replaceFile(hostPath(layout_, fileName_), encodeShellLink(content));
    } catch (const FileReplaceError&) {
        throw EPBShellLink("Write error.");
    }
}

// A shortcut goes onto the desktop or nowhere: without a recorded desktop, or with one that is not
// a full local path, it would land in a drive's root or in the current folder.
bool PBShellLink::checkDesktop() const {
    if (desktopFolder_.empty())
        throw AppError("No desktop folder is recorded in the registry");
    if (desktopFolder_.starts_with("\\\\") || desktopFolder_.starts_with("//"))
        throw AppError("The desktop folder " + desktopFolder_ + " is on the network");
    if (holdsControlCharacter(desktopFolder_))
        throw AppError("Cannot find the desktop folder " + desktopFolder_ +
                       ": a file name cannot hold control characters");
    const bool hostFolder = !kWindowsPathsAreHostPaths && desktopFolder_.starts_with('/');
    if (!hostFolder && !fromDriveRoot(desktopFolder_))
        throw AppError("The desktop folder " + desktopFolder_ + " is not a full path");
    if (std::optional<std::string> problem = refusedWindowsPath(desktopFolder_))
        throw AppError("Cannot find the desktop folder " + desktopFolder_ + ": " + *problem);

    // The desktop always exists on Windows; a host may not have made it yet, and it is made on a
    // drive that exists (making it on another would make that drive a plain folder). A name
    // holding "?" is one Windows-1252 could not spell (or one no Windows folder can have):
    // making it would put the shortcuts into a folder of another name.
    const std::filesystem::path desktop = hostPath(layout_, desktopFolder_);
    std::error_code ec;
    if (std::filesystem::is_directory(desktop, ec))
        return false;
    const bool driveThere = hostFolder || std::filesystem::is_directory(
                                              hostPath(layout_, desktopFolder_.substr(0, 3)), ec);
    if (!driveThere || desktopFolder_.find('?') != std::string::npos)
        throw AppError("Cannot find the desktop folder " + desktopFolder_);
    return true;
}

} // namespace setwright
