// Host paths on Windows: a Windows path is already one. Names are built from UTF-16 through code
// page 1252 explicitly, never from narrow strings in whatever code page the process has.
#include "platform/host_paths.h"
#include "platform/windows_text.h"

#include <cstdlib>
#include <shlobj.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;

std::wstring environment(const wchar_t* name) {
    const wchar_t* value = _wgetenv(name);
    return value == nullptr ? std::wstring() : std::wstring(value);
}

// The user's Documents folder, where Yamagi Quake II keeps its files; empty when unknown.
fs::path documentsFolder() {
    PWSTR path = nullptr;
    fs::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path)))
        folder = fs::path(path);
    CoTaskMemFree(path);
    return folder;
}

} // namespace

HostLayout HostLayout::fromEnvironment() {
    HostLayout layout;
    std::wstring home = environment(L"SETWRIGHT_HOME");
    if (home.empty())
        home = environment(L"LOCALAPPDATA") + L"\\setwright";
    layout.home = fs::path(home);
    layout.userHome = documentsFolder();
    return layout;
}

fs::path HostLayout::dosDevices() const {
    return home / "dosdevices";
}

fs::path hostPathFromAnsi(std::string_view ansi) {
    return fs::path(ansiToWide(ansi));
}

std::optional<std::string> spelledInAnsi(const fs::path& path) {
    std::string ansi;
    if (!wideToAnsiExactly(path.native(), ansi))
        return std::nullopt;
    return ansi;
}

std::string ansiFromHostPath(const fs::path& path) {
    return wideToAnsi(path.native());
}

fs::path hostPath(const HostLayout&, std::string_view windowsPath) {
    return hostPathFromAnsi(windowsPath);
}

std::optional<std::string> windowsPathOf(const HostLayout&, const fs::path& hostFile) {
    return spelledInAnsi(hostFile.lexically_normal());
}

} // namespace setwright
