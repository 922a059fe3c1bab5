/*
 * Resolves a program name to an executable regular file, trying the search path one folder at a
 * time until a match or the last folder.
 */
#include "platform/program_search.h"

#include <unistd.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;

bool isExecutableFile(const fs::path& path) {
    std::error_code ec;
    // access alone would accept a folder, whose execute bit means it may be searched.
    return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

} // namespace

std::optional<fs::path> findProgram(std::string_view name, std::string_view pathList) {
    if (name.empty())
        return std::nullopt;
    if (name.find('/') != std::string_view::npos) {
        fs::path path{std::string(name)};
        return isExecutableFile(path) ? std::optional<fs::path>(path) : std::nullopt;
    }
    while (true) {
        const std::size_t colon = pathList.find(':');
        // Without a colon, npos takes the rest as the last folder: "/bin::/usr/bin" gives "/bin",
        // an empty one, then "/usr/bin".
        const std::string_view folder = pathList.substr(0, colon);
        if (!folder.empty()) {
            fs::path candidate = fs::path(std::string(folder)) / std::string(name);
            if (isExecutableFile(candidate))
                return candidate;
        }
        if (colon == std::string_view::npos)
            return std::nullopt;
        pathList.remove_prefix(colon + 1);
    }
}

} // namespace setwright
