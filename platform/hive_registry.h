#pragma once
// The registry on hosts without one: HKEY_CURRENT_USER kept in SETWRIGHT_HOME/user.reg, a REGEDIT4
// text file in Windows-1252. Every change reads, changes and writes the whole file under an
// exclusive lock (flock on user.reg.lock), through a temporary file in the same folder, flushed and
// renamed over the old one: two running copies lose none of each other's changes and a crash never
// leaves half a file. Reads take the lock shared. The file is never rewritten in place: when its
// folder cannot take a new file, the change fails (lastFailure() says why) and the old file stays.
// A file that cannot be read as REGEDIT4 throws AppError naming its path and line, and is never
// overwritten.
//
// The file is created on first use (any call), holding the Shell Folders "Desktop" value: the
// host's desktop folder, as Windows records it when a profile is made.
#include "formats/regedit_file.h"
#include "platform/host_paths.h"
#include "platform/registry.h"

#include <filesystem>
#include <optional>

namespace setwright {

class HiveRegistry final : public Registry {
public:
    // The hive of this layout: layout.hiveFile().
    explicit HiveRegistry(const HostLayout& layout);
    // A hive file at an explicit place; desktopFolder is recorded when the file is created.
    HiveRegistry(std::filesystem::path file, std::string desktopFolder);

    bool keyExists(std::string_view key) override;
    bool createKey(std::string_view key) override;
    std::optional<RegistryValue> readValue(std::string_view key, std::string_view name) override;
    bool setValue(std::string_view key, std::string_view name, const RegistryValue& value) override;
    KeyDeletion deleteKeyTree(std::string_view key) override;

    std::string lastFailure() const override { return failure_; }

    const std::filesystem::path& file() const { return file_; }

private:
    RegistryDocument load();
    template <typename Change> bool modify(Change&& change);
    std::string desktopFolder() const;

    std::filesystem::path file_;
    std::optional<HostLayout> layout_; // where the desktop folder is found, when not given
    std::string desktopFolder_;
    std::string failure_;
};

} // namespace setwright
