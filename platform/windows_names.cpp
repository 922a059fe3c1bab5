#include "platform/windows_names.h"

#include "model/ascii_text.h"

#include <array>

namespace setwright {
namespace {

// The devices Win32 finds in any folder. The digits 1-3 also count in their superscript forms
// (Windows-1252 0xB9, 0xB2, 0xB3).
constexpr std::array<std::string_view, 6> kDevices = {"CON", "PRN",    "AUX",
                                                      "NUL", "CONIN$", "CONOUT$"};
constexpr std::array<std::string_view, 2> kNumberedDevices = {"COM", "LPT"};
constexpr std::string_view kDeviceDigits = "123456789\xB9\xB2\xB3";

// Characters no file or folder name holds, apart from the control characters.
constexpr std::string_view kRefusedCharacters = "<>:\"/\\|?*";

bool namesDevice(std::string_view component) {
    // The device is the part before the first full stop, blanks at its end ignored.
    std::string_view base = component.substr(0, component.find('.'));
    while (!base.empty() && base.back() == ' ')
        base.remove_suffix(1);
    for (std::string_view device : kDevices)
        if (sameAsciiNoCase(base, device))
            return true;
    for (std::string_view device : kNumberedDevices)
        if (base.size() == device.size() + 1 && sameAsciiNoCase(base.substr(0, 3), device) &&
            kDeviceDigits.find(base.back()) != std::string_view::npos)
            return true;
    return false;
}

} // namespace

std::optional<std::string> refusedWindowsName(std::string_view component) {
    for (char c : component) {
        if (static_cast<unsigned char>(c) < 0x20)
            return "a file name cannot hold control characters";
        if (kRefusedCharacters.find(c) != std::string_view::npos)
            return "a file name cannot hold \"" + std::string(1, c) + "\"";
    }
    if (namesDevice(component))
        return "\"" + std::string(component) + "\" is the name of a device";
    return std::nullopt;
}

std::optional<std::string> refusedWindowsPath(std::string_view windowsPath) {
    std::string_view rest = windowsPath;
    if (startsWithDrive(rest))
        rest.remove_prefix(2);
    else if (!rest.starts_with('\\'))
        return std::nullopt;
    while (!rest.empty()) {
        const std::size_t cut = rest.find_first_of("\\/");
        const std::string_view part = rest.substr(0, cut);
        if (part != "." && part != "..")
            if (std::optional<std::string> problem = refusedWindowsName(part))
                return problem;
        if (cut == std::string_view::npos)
            break;
        rest.remove_prefix(cut + 1);
    }
    return std::nullopt;
}

std::string_view withoutTrailingDotsAndBlanks(std::string_view name) {
    while (!name.empty() && (name.back() == '.' || name.back() == ' '))
        name.remove_suffix(1);
    return name;
}

} // namespace setwright
