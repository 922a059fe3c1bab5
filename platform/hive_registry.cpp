#include "platform/hive_registry.h"

#include "formats/regedit_file.h"
#include "model/app_error.h"
#include "platform/ansi_text.h"
#include "platform/file_handle.h"
#include "platform/replace_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace setwright {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view currentUserRoot = "HKEY_CURRENT_USER";

// A flock on the file beside the hive, held for one round: exclusive for a read-change-write,
// shared for a read. A home that may not be written may lack the lock file; a reader then reads
// without it, which is safe because the hive is only ever replaced by a rename. A round takes
// milliseconds (about a second for a hive of 100,000 keys), so a lock still held after `wait` is
// held by a process that is stopped or hung, which the kernel does not release as it does a
// process that ended: the lock is then not taken (timedOut()), never waited for without end.
class HiveLock {
public:
    enum class Mode { Shared, Exclusive };
    HiveLock(const fs::path& file, Mode mode, std::chrono::milliseconds wait)
        : file_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666)) {
        if (!file_.valid() && mode == Mode::Shared)
            file_.reset(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (!file_.valid()) {
            error_ = errno;
            return;
        }
        const int operation = (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
        const auto deadline = std::chrono::steady_clock::now() + wait;
        auto pause = std::chrono::milliseconds(1);
        while (::flock(file_.get(), operation) != 0) {
            error_ = errno;
            if (error_ == EINTR)
                continue;
            if (error_ != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
                timedOut_ = error_ == EWOULDBLOCK;
                file_.reset();
                return;
            }
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::milliseconds(50));
        }
        error_ = 0;
    }
    bool held() const { return file_.valid(); }
    int error() const { return error_; } // why it is not held
    bool timedOut() const { return timedOut_; }

private:
    FileHandle file_; // closing it drops the lock
    int error_ = 0;
    bool timedOut_ = false;
};

fs::path lockFile(const fs::path& hive) {
    return fs::path(hive).concat(".lock");
}

std::string shownPath(const fs::path& path) {
    return ansiFromHostPath(path);
}

// Another process holds the lock past any round of the program's: waiting on would be for ever.
[[noreturn]] void lockHeld(const fs::path& hive, std::chrono::milliseconds wait) {
    throw AppError("Cannot lock the registry file " + shownPath(hive) + ": its lock file " +
                   shownPath(lockFile(hive)) + " has been held by another process for " +
                   std::to_string(wait.count() / 1000) + " seconds (a copy of the program that " +
                   "is stopped or hung); end that process and try again");
}

[[noreturn]] void cannotRead(const fs::path& path, const std::string& why) {
    throw AppError("Cannot read the registry file " + shownPath(path) + ": " + why);
}

std::string tooLarge() {
    return "it is larger than " + std::to_string(maxHiveSize / (std::size_t{1024} * 1024)) + " MB";
}

void checkRegular(const fs::path& path, const struct stat& status) {
    if (!S_ISREG(status.st_mode))
        cannotRead(path, "it is not a regular file");
    if (static_cast<unsigned long long>(status.st_size) > maxHiveSize)
        cannotRead(path, tooLarge());
}

} // namespace

// The hive file as it is now, opened without waiting (a FIFO in its place would block every
// command) and held open: while it is open its inode cannot be reused, so the same device, inode,
// size and times mean the same contents.
class HiveRegistry::OpenHive {
public:
    // Nothing when there is no file; throws AppError for anything but a regular file within the
    // size limit.
    static std::unique_ptr<OpenHive> open(const fs::path& path) {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return nullptr;
            cannotRead(path, std::strerror(errno));
        }
        checkRegular(path, status); // a device is not even opened
        FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (!file.valid()) {
            if (errno == ENOENT)
                return nullptr;
            cannotRead(path, std::strerror(errno));
        }
        auto hive = std::make_unique<OpenHive>(std::move(file));
        if (::fstat(hive->file_.get(), &hive->status_) != 0)
            cannotRead(path, std::strerror(errno));
        checkRegular(path, hive->status_);
        return hive;
    }
    explicit OpenHive(FileHandle file) : file_(std::move(file)) {}

    bool sameFileAs(const OpenHive& other) const {
        const struct stat& a = status_;
        const struct stat& b = other.status_;
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
               a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
               a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
    }

    std::string readAll(const fs::path& path) const {
        std::string bytes;
        char buffer[65536];
        // A file that grows while it is read stops at one byte past the limit.
        while (bytes.size() <= maxHiveSize) {
            const std::size_t want = std::min(sizeof buffer, maxHiveSize + 1 - bytes.size());
            const ssize_t got =
                ::pread(file_.get(), buffer, want, static_cast<off_t>(bytes.size()));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                cannotRead(path, std::strerror(errno));
            if (got == 0)
                return bytes;
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        cannotRead(path, tooLarge());
    }

private:
    FileHandle file_;
    struct stat status_ {};
};

namespace {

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

} // namespace

HiveRegistry::~HiveRegistry() = default;

// Looked for only when the file is made, as Windows records it when a profile is made.
std::string HiveRegistry::desktopFolder() const {
    return layout_ ? hostDesktopFolder(*layout_) : desktopFolder_;
}

// Under the lock: the tree the file holds now, parsed again only when the file is no longer the
// one last read or written (a hive of many thousand keys takes a while to read).
RegistryDocument* HiveRegistry::current() {
    std::unique_ptr<OpenHive> opened = OpenHive::open(file_);
    if (!opened) {
        cache_.reset();
        return nullptr;
    }
    if (cache_ && cache_->file && cache_->file->sameFileAs(*opened))
        return &cache_->document;
    cache_.reset();
    RegistryDocument document = parseHive(file_, opened->readAll(file_));
    cache_ = Cached{std::move(opened), std::move(document)};
    return &cache_->document;
}

// One read-change-write round under the lock. The file is written when the change altered the
// tree or when there was no file yet; false (with the reason in failure_) when the change was
// refused or the file could not be written. The hive is only ever replaced whole: a folder that
// cannot take the new file leaves the old one as it was.
template <typename Change> bool HiveRegistry::modify(Change&& change) {
    failure_.clear();
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    HiveLock lock(lockFile(file_), HiveLock::Mode::Exclusive, lockWait_);
    if (lock.timedOut())
        lockHeld(file_, lockWait_);
    if (!lock.held()) {
        failure_ = "Cannot lock the registry file " + shownPath(file_) + ": " +
                   std::strerror(lock.error());
        return false;
    }
    try {
        RegistryDocument* document = current();
        const bool fresh = document == nullptr;
        if (fresh) {
            cache_ = Cached{nullptr, freshHive(desktopFolder())};
            document = &cache_->document;
        }
        const Outcome outcome = change(*document);
        if (outcome == Outcome::Changed || fresh) {
            try {
                replaceFile(file_, formatRegedit4(*document), ReplaceMode::WholeOnly);
            } catch (const FileReplaceError& error) {
                cache_.reset(); // holds the change the file did not take
                failure_ =
                    "Cannot write the registry file " + shownPath(file_) + ": " + error.what();
                return false;
            }
            // No one else replaces the file while the lock is held: it holds this tree.
            cache_->file = OpenHive::open(file_);
        }
        return outcome != Outcome::Refused;
    } catch (...) {
        cache_.reset();
        throw;
    }
}

// The tree as it is now; a missing file is made first (with the desktop folder), so that every
// reader sees the same profile. Valid until the next call.
const RegistryDocument& HiveRegistry::load() {
    {
        // A read needs no lock to be safe (the file is only ever renamed into place); one held
        // past the bound is waited for once, and reported by the first change.
        HiveLock lock(lockFile(file_), HiveLock::Mode::Shared,
                      lockStuck_ ? std::chrono::milliseconds(0) : lockWait_);
        lockStuck_ = lock.timedOut();
        if (const RegistryDocument* document = current())
            return *document;
    }
    modify([](RegistryDocument&) { return Outcome::Unchanged; });
    {
        HiveLock lock(lockFile(file_), HiveLock::Mode::Shared, lockWait_);
        if (const RegistryDocument* document = current())
            return *document;
    }
    cache_ = Cached{nullptr, freshHive(desktopFolder())}; // the home cannot be written
    return cache_->document;
}

bool HiveRegistry::keyExists(std::string_view key) {
    failure_.clear();
    if (!validKeyPath(key))
        return false;
    return load().find(fullPath(key)) != nullptr;
}

bool HiveRegistry::createKey(std::string_view key) {
    failure_.clear();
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
    failure_.clear();
    if (!validKeyPath(key))
        return std::nullopt;
    const RegistryDocument& document = load();
    const RegistryKeyNode* node = document.find(fullPath(key));
    const RegistryValue* value = node ? node->findValue(name) : nullptr;
    if (value == nullptr)
        return std::nullopt;
    return *value;
}

bool HiveRegistry::setValue(std::string_view key, std::string_view name,
                            const RegistryValue& value) {
    failure_.clear();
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
