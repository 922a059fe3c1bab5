#pragma once
// The registry on hosts without one: HKEY_CURRENT_USER kept in SETWRIGHT_HOME/user.reg, a REGEDIT4
// text file in Windows-1252. Every change reads, changes and writes the whole file under an
// exclusive lock (flock on user.reg.lock), through a temporary file in the same folder, flushed and
// renamed over the old one: two running copies lose none of each other's changes and a crash never
// leaves half a file. Reads take the lock shared. The file is never rewritten in place: when its
// folder cannot take a new file, the change fails (lastFailure() says why) and the old file stays.
// A file that cannot be read as REGEDIT4, that is not a regular file (a FIFO, a link to a device)
// or that is larger than maxHiveSize throws AppError naming its path, and is never overwritten.
// A lock that another process holds past lockWait (a copy of the program that is stopped or hung;
// the kernel releases the lock of one that ended) is not waited for without end: a change then
// throws AppError naming the lock file, and a read goes on without the lock.
// The parsed tree is kept between calls while the file stays the same one (device, inode, size
// and times), so a command that makes many calls reads a large hive once.
//
// The file is created on first use (any call), holding the Shell Folders "Desktop" value: the
// host's desktop folder, as Windows records it when a profile is made.
#include "formats/regedit_file.h"
#include "platform/host_paths.h"
#include "platform/registry.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

namespace setwright {

// Far beyond what the program writes (a hive of 100,000 keys is 5 MB), small enough that a
// broken file cannot take the memory of the machine.
inline constexpr std::size_t maxHiveSize = std::size_t{64} * 1024 * 1024;

class HiveRegistry final : public Registry {
public:
    // The hive of this layout: layout.hiveFile().
    explicit HiveRegistry(const HostLayout& layout);
    // A hive file at an explicit place; desktopFolder is recorded when the file is created.
    HiveRegistry(std::filesystem::path file, std::string desktopFolder);
    ~HiveRegistry() override;

    bool keyExists(std::string_view key) override;
    bool createKey(std::string_view key) override;
    std::optional<RegistryValue> readValue(std::string_view key, std::string_view name) override;
    bool setValue(std::string_view key, std::string_view name, const RegistryValue& value) override;
    KeyDeletion deleteKeyTree(std::string_view key) override;

    std::string lastFailure() const override { return failure_; }

    const std::filesystem::path& file() const { return file_; }

    // How long a round waits for a lock another process holds.
    static constexpr std::chrono::milliseconds defaultLockWait{10000};
    void setLockWait(std::chrono::milliseconds wait) { lockWait_ = wait; }

private:
    class OpenHive;
    struct Cached {
        std::unique_ptr<OpenHive> file; // none when the tree was never written
        RegistryDocument document;
    };

    const RegistryDocument& load();
    RegistryDocument* current();
    template <typename Change> bool modify(Change&& change);
    std::string desktopFolder() const;

    std::filesystem::path file_;
    std::optional<HostLayout> layout_; // where the desktop folder is found, when not given
    std::string desktopFolder_;
    std::string failure_;
    std::optional<Cached> cache_;
    std::chrono::milliseconds lockWait_ = defaultLockWait;
    bool lockStuck_ = false; // the last read found the lock held past lockWait_
};

} // namespace setwright
