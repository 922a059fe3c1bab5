#pragma once
// The program's own data files (the clip and the shortcut icon), built into the program so that
// the layer that creates drive_c can put them into the default install folder, as an installer
// would.
#include <span>
#include <string_view>

namespace setwright {

struct InstallDataFile {
    std::string_view name; // "Q2SKULL.avi", "q2ico.ico"
    std::span<const unsigned char> bytes;
};

std::span<const InstallDataFile> installDataFiles();

} // namespace setwright
