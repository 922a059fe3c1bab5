#pragma once
// The one owner of an open file: a file descriptor on POSIX hosts, a HANDLE on Windows, closed
// when it goes. close() is there for the callers that must know whether closing succeeded (written
// data can still fail to reach the disk).
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif
#include <utility>

namespace setwright {

class FileHandle {
public:
#ifdef _WIN32
    using Native = HANDLE;
#else
    using Native = int;
#endif

    FileHandle() = default;
    explicit FileHandle(Native handle) : handle_(handle) {}
    ~FileHandle() {
        reset();
    }
    FileHandle(FileHandle&& other) noexcept : handle_(other.release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept {
        reset(other.release());
        return *this;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    Native get() const {
        return handle_;
    }
    bool valid() const {
        return handle_ != invalid();
    }
    Native release() {
        return std::exchange(handle_, invalid());
    }
    // Closes what it holds (a failure unseen) and takes handle.
    void reset(Native handle = invalid()) {
        if (valid())
            closeNative(handle_);
        handle_ = handle;
    }
    // Closes now; false when closing failed (errno or GetLastError() says why).
    bool close() {
        return !valid() || closeNative(release());
    }

private:
#ifdef _WIN32
    static Native invalid() {
        return INVALID_HANDLE_VALUE;
    }
    static bool closeNative(Native handle) {
        return CloseHandle(handle) != 0;
    }
#else
    static Native invalid() {
        return -1;
    }
    static bool closeNative(Native handle) {
        return ::close(handle) == 0;
    }
#endif

    Native handle_ = invalid();
};

} // namespace setwright
