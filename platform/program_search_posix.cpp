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

// A program found through a relative name ("bin/probe", a PATH entry "bin") as the path from the
// root, so that what starts it later from another folder (a launcher) finds the same file.
std::optional<fs::path> found(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    if (ec)
        return std::nullopt;
    return absolute;
}

} // namespace

std::optional<fs::path> findProgram(std::string_view name, std::string_view pathList) {
    if (name.empty())
        return std::nullopt;
    if (name.find('/') != std::string_view::npos) {
        fs::path path{std::string(name)};
        return isExecutableFile(path) ? found(path) : std::nullopt;
    }
    while (true) {
        const std::size_t colon = pathList.find(':');
        const std::string_view folder = pathList.substr(0, colon);
        if (!folder.empty()) {
            fs::path candidate = fs::path(std::string(folder)) / std::string(name);
            if (isExecutableFile(candidate))
                return found(candidate);
        }
        if (colon == std::string_view::npos)
            return std::nullopt;
        pathList.remove_prefix(colon + 1);
    }
}

} // namespace setwright
