#pragma once
// The program's own data files (the clip and the shortcut icon) put into the install folder that
// the player gives at first start, as an installer would: on Windows the program may be run from
// the folder it was unpacked into, and the folder it is told it lives in still gets its files.
#include "platform/host_paths.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace setwright {

// Whether the first start puts the data files into the folder the player gives: on Windows. A
// Linux host keeps them in drive c: of the program's own (actions/drive_c_install.h), and a Wine
// prefix's drive c: is the player's.
#ifdef _WIN32
inline constexpr bool kFirstStartInstallsData = true;
#else
inline constexpr bool kFirstStartInstallsData = false;
#endif

// For an install folder that ends with a separator ("c:\games\Tobrix\", the form the first-start
// question asks for), makes the folder and writes each data file that is missing there, or empty,
// whole; a file the folder holds stays as it is. A folder without its final separator names no
// folder (the paths built from it lie beside it): nothing is written. Throws AppError, naming the
// file, when a folder or a file cannot be made.
void installDataIntoFolder(const HostLayout& layout, std::string_view installFolder);

// The writing of both: makes folder when a file is to be written and writes each data file that is
// missing there, or empty, whole (temporary file and rename). Throws AppError "Cannot install the
// program's data file <shownFile(name)>: <reason>".
void installMissingData(const std::filesystem::path& folder,
                        const std::function<std::string(std::string_view name)>& shownFile);

} // namespace setwright
