#include "platform/hive_registry.h"

#include "formats/regedit_file.h"
#include "model/app_error.h"
#include "platform/ansi_text.h"
#include "platform/replace_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <unistd.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view currentUserRoot = "HKEY_CURRENT_USER";

// A flock on the file beside the hive, held for one round: exclusive for a read-change-write,
// shared for a read. A home that may not be written may lack the lock file; a reader then reads
// without it, which is safe because the hive is only ever replaced by a rename.
class HiveLock {
public:
    enum class Mode { Shared, Exclusive };
    HiveLock(const fs::path& file, Mode mode)
        : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        if (fd_ < 0 && mode == Mode::Shared)
            fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ >= 0 && ::flock(fd_, mode == Mode::Shared ? LOCK_SH : LOCK_EX) != 0) {
            error_ = errno;
            ::close(fd_);
            fd_ = -1;
        } else if (fd_ < 0) {
            error_ = errno;
        }
    }
    ~HiveLock() {
        if (fd_ >= 0)
            ::close(fd_); // closing drops the lock
    }
    HiveLock(const HiveLock&) = delete;
    HiveLock& operator=(const HiveLock&) = delete;
    bool held() const { return fd_ >= 0; }
    int error() const { return error_; } // why it is not held

private:
    int fd_;
    int error_ = 0;
};

fs::path lockFile(const fs::path& hive) {
    return fs::path(hive).concat(".lock");
}

std::string shownPath(const fs::path& path) {
    return ansiFromHostPath(path);
}

// The file's bytes, or nothing when there is no file.
std::optional<std::string> readFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw AppError("Cannot read the registry file " + shownPath(path) + ": " +
                       std::strerror(errno));
    }
    std::string bytes;
    char buffer[65536];
    while (true) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            int error = errno;
            ::close(fd);
            throw AppError("Cannot read the registry file " + shownPath(path) + ": " +
                           std::strerror(error));
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

bool holdsLineBreak(std::string_view text) {
    return text.find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos;
}

std::string fullPath(std::string_view key) {
    std::string path(currentUserRoot);
    if (!key.empty()) {
        path += '\\';
        path += key;
    }
    return path;
}

// A key path relative to HKEY_CURRENT_USER that a REGEDIT4 line can carry and the reader takes
// back (no empty part, within the registry's limits).
bool validKeyPath(std::string_view key) {
    return !holdsLineBreak(key) && keyPathWithinLimits(fullPath(key));
}

bool validValueName(std::string_view name) {
    return name.find('\0') == std::string_view::npos && name.size() <= maxValueNameLength;
}

enum class Outcome { Unchanged, Changed, Refused };

} // namespace

HiveRegistry::HiveRegistry(const HostLayout& layout) : file_(layout.hiveFile()), layout_(layout) {}

HiveRegistry::HiveRegistry(fs::path file, std::string desktopFolder)
    : file_(std::move(file)), desktopFolder_(std::move(desktopFolder)) {}

namespace {

RegistryDocument parseHive(const fs::path& file, const std::string& bytes) {
    try {
        return parseRegedit4(bytes);
    } catch (const RegeditSyntaxError& error) {
        throw AppError("The registry file " + shownPath(file) + " cannot be read: line " +
                       std::to_string(error.line()) + ": " + error.what());
    }
}

RegistryDocument freshHive(const std::string& desktopFolder) {
    RegistryDocument document;
    document.create(fullPath(shellFoldersKey))
        .setValue(desktopValueName, RegistryValue{reg_type::string, desktopFolder});
    return document;
}

// One read-change-write round under the lock. The file is written when the change altered the
// tree or when there was no file yet; false (with the reason in failure) when the change was
// refused or the file could not be written. The hive is only ever replaced whole: a folder that
// cannot take the new file leaves the old one as it was.
template <typename Change>
bool modifyHive(const fs::path& file, const std::function<std::string()>& desktopFolder,
                std::string& failure, Change&& change) {
    failure.clear();
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    HiveLock lock(lockFile(file), HiveLock::Mode::Exclusive);
    if (!lock.held()) {
        failure =
            "Cannot lock the registry file " + shownPath(file) + ": " + std::strerror(lock.error());
        return false;
    }
    std::optional<std::string> bytes = readFile(file);
    RegistryDocument document = bytes ? parseHive(file, *bytes) : freshHive(desktopFolder());
    Outcome outcome = change(document);
    if (outcome == Outcome::Changed || !bytes) {
        try {
            replaceFile(file, formatRegedit4(document), ReplaceMode::WholeOnly);
        } catch (const FileReplaceError& error) {
            failure = "Cannot write the registry file " + shownPath(file) + ": " + error.what();
            return false;
        }
    }
    return outcome != Outcome::Refused;
}

std::optional<std::string> readLocked(const fs::path& file) {
    HiveLock lock(lockFile(file), HiveLock::Mode::Shared);
    return readFile(file);
}

} // namespace

// Looked for only when the file is made, as Windows records it when a profile is made.
std::string HiveRegistry::desktopFolder() const {
    return layout_ ? hostDesktopFolder(*layout_) : desktopFolder_;
}

template <typename Change> bool HiveRegistry::modify(Change&& change) {
    return modifyHive(
        file_, [this] { return desktopFolder(); }, failure_, std::forward<Change>(change));
}

// The tree as it is now; a missing file is made first (with the desktop folder), so that every
// reader sees the same profile.
RegistryDocument HiveRegistry::load() {
    if (std::optional<std::string> bytes = readLocked(file_))
        return parseHive(file_, *bytes);
    modify([](RegistryDocument&) { return Outcome::Unchanged; });
    if (std::optional<std::string> bytes = readLocked(file_))
        return parseHive(file_, *bytes);
    return freshHive(desktopFolder()); // the home cannot be written: an empty profile
}

bool HiveRegistry::keyExists(std::string_view key) {
    if (!validKeyPath(key))
        return false;
    return load().find(fullPath(key)) != nullptr;
}

bool HiveRegistry::createKey(std::string_view key) {
    if (!validKeyPath(key))
        return false;
    if (load().find(fullPath(key)) != nullptr)
        return true; // opening an existing key changes nothing
    return modify([&](RegistryDocument& document) {
        if (document.find(fullPath(key)) != nullptr)
            return Outcome::Unchanged;
        document.create(fullPath(key));
        return Outcome::Changed;
    });
}

std::optional<RegistryValue> HiveRegistry::readValue(std::string_view key, std::string_view name) {
    if (!validKeyPath(key))
        return std::nullopt;
    RegistryDocument document = load();
    const RegistryKeyNode* node = document.find(fullPath(key));
    const RegistryValue* value = node ? node->findValue(name) : nullptr;
    if (value == nullptr)
        return std::nullopt;
    return *value;
}

bool HiveRegistry::setValue(std::string_view key, std::string_view name,
                            const RegistryValue& value) {
    if (!validKeyPath(key) || !validValueName(name))
        return false;
    return modify([&](RegistryDocument& document) {
        RegistryKeyNode* node = document.find(fullPath(key));
        if (node == nullptr)
            return Outcome::Refused;
        const RegistryValue* held = node->findValue(name);
        if (held != nullptr && *held == value)
            return Outcome::Unchanged;
        node->setValue(name, value);
        return Outcome::Changed;
    });
}

KeyDeletion HiveRegistry::deleteKeyTree(std::string_view key) {
    failure_.clear();
    if (key.empty())
        return KeyDeletion::Failed; // never the whole hive
    if (!validKeyPath(key))
        return KeyDeletion::NotThere; // no key can have such a path
    // Whether the key was there is seen under the lock, in the same round that removes it.
    std::optional<bool> found;
    const bool written = modify([&](RegistryDocument& document) {
        found = document.remove(fullPath(key));
        return *found ? Outcome::Changed : Outcome::Unchanged;
    });
    if (found && !*found) {
        failure_.clear(); // a home that cannot take a fresh hive holds no key either
        return KeyDeletion::NotThere;
    }
    return written ? KeyDeletion::Deleted : KeyDeletion::Failed;
}

} // namespace setwright
