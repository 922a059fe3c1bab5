#include "platform/hive_registry.h"

#include "model/app_error.h"
#include "platform/ansi_text.h"
#include "platform/regedit_file.h"
#include "platform/replace_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view currentUserRoot = "HKEY_CURRENT_USER";

// An exclusive flock on the file beside the hive, held for one read-change-write round.
class HiveLock {
public:
    explicit HiveLock(const fs::path& file)
        : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~HiveLock() {
        if (fd_ >= 0)
            ::close(fd_); // closing drops the lock
    }
    HiveLock(const HiveLock&) = delete;
    HiveLock& operator=(const HiveLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_;
};

std::string shownPath(const fs::path& path) {
    return utf8ToAnsi(path.string()).value_or(path.string());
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

// A key path relative to HKEY_CURRENT_USER that a REGEDIT4 line can carry.
bool validKeyPath(std::string_view key) {
    if (holdsLineBreak(key))
        return false;
    if (key.empty())
        return true;
    return key.front() != '\\' && key.back() != '\\' && key.find("\\\\") == std::string_view::npos;
}

std::string fullPath(std::string_view key) {
    std::string path(currentUserRoot);
    if (!key.empty())
        path += "\\" + std::string(key);
    return path;
}

enum class Outcome { Unchanged, Changed, Refused };

} // namespace

HiveRegistry::HiveRegistry(const HostLayout& layout)
    : HiveRegistry(layout.hiveFile(), hostDesktopFolder()) {}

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
// tree or when there was no file yet; false when the change was refused or the file could not be
// written.
template <typename Change>
bool modifyHive(const fs::path& file, const std::string& desktopFolder, Change&& change) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    HiveLock lock(fs::path(file).concat(".lock"));
    if (!lock.held())
        return false;
    std::optional<std::string> bytes = readFile(file);
    RegistryDocument document = bytes ? parseHive(file, *bytes) : freshHive(desktopFolder);
    Outcome outcome = change(document);
    if (outcome == Outcome::Changed || !bytes) {
        try {
            replaceFile(file, formatRegedit4(document));
        } catch (const FileReplaceError&) {
            return false;
        }
    }
    return outcome != Outcome::Refused;
}

} // namespace

// The tree as it is now; a missing file is made first (with the desktop folder), so that every
// reader sees the same profile.
static RegistryDocument loadHive(const fs::path& file, const std::string& desktopFolder) {
    if (std::optional<std::string> bytes = readFile(file))
        return parseHive(file, *bytes);
    modifyHive(file, desktopFolder, [](RegistryDocument&) { return Outcome::Unchanged; });
    if (std::optional<std::string> bytes = readFile(file))
        return parseHive(file, *bytes);
    return freshHive(desktopFolder); // the home cannot be written: an empty profile
}

bool HiveRegistry::keyExists(std::string_view key) {
    if (!validKeyPath(key))
        return false;
    return loadHive(file_, desktopFolder_).find(fullPath(key)) != nullptr;
}

bool HiveRegistry::createKey(std::string_view key) {
    if (!validKeyPath(key))
        return false;
    if (loadHive(file_, desktopFolder_).find(fullPath(key)) != nullptr)
        return true; // opening an existing key changes nothing
    return modifyHive(file_, desktopFolder_, [&](RegistryDocument& document) {
        if (document.find(fullPath(key)) != nullptr)
            return Outcome::Unchanged;
        document.create(fullPath(key));
        return Outcome::Changed;
    });
}

std::optional<RegistryValue> HiveRegistry::readValue(std::string_view key, std::string_view name) {
    if (!validKeyPath(key))
        return std::nullopt;
    RegistryDocument document = loadHive(file_, desktopFolder_);
    const RegistryKeyNode* node = document.find(fullPath(key));
    const RegistryValue* value = node ? node->findValue(name) : nullptr;
    if (value == nullptr)
        return std::nullopt;
    return *value;
}

bool HiveRegistry::setValue(std::string_view key, std::string_view name,
                            const RegistryValue& value) {
    if (!validKeyPath(key) || holdsLineBreak(name))
        return false;
    return modifyHive(file_, desktopFolder_, [&](RegistryDocument& document) {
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

bool HiveRegistry::deleteKeyTree(std::string_view key) {
    if (key.empty() || !validKeyPath(key))
        return false;
    return modifyHive(file_, desktopFolder_, [&](RegistryDocument& document) {
        return document.remove(fullPath(key)) ? Outcome::Changed : Outcome::Refused;
    });
}

} // namespace setwright
