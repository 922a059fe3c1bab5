/*
 * Gives a test its own folder tree and points the environment variables at it, then puts both back
 * afterwards. SetUp and the test itself change variables through remember, which records the old
 * value first; TearDown replays those records and deletes the tree. Of the folders named here,
 * SetUp creates only the root and config, so a test must make the others itself if it needs them.
 */
#pragma once
// A fresh SETWRIGHT_HOME per test, with its own HOME and XDG folders so that nothing outside the
// temporary folder is read or written. The desktop of this home is <root>/Desktop.
#include "platform/host_paths.h"
#include "tests/support/file_bytes.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace setwright::test {

class TempHome : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable string, and root_
        // is taken from it only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "setwright-test-XXXXXX");
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        home_ = root_ / "setwright";
        remember("SETWRIGHT_HOME", home_.string());
        remember("HOME", (root_ / "user").string());
        remember("XDG_CONFIG_HOME", (root_ / "config").string());
        remember("XDG_DATA_HOME", (root_ / "data").string());
        // Removed, so that a value inherited from the tester's shell has no effect.
        remember("WINEPREFIX", std::nullopt);
        writeBytes(root_ / "config" / "user-dirs.dirs",
                   "# made by the test\nXDG_DESKTOP_DIR=\"" + desktop().string() + "\"\n");
    }

    void TearDown() override {
        // Newest first: if a variable went from A to B to C, the records hold A, then B, and only
        // the reverse order ends at A.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
        // With an error code, a failed removal does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Sets (or, with nothing, removes) a variable for this test only.
    void remember(const std::string& name, const std::optional<std::string>& value) {
        const char* old = std::getenv(name.c_str());
        // The old value is copied before setenv, which may invalidate the pointer from getenv.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }

    HostLayout layout() const { return HostLayout::fromEnvironment(); }
    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& home() const { return home_; }
    std::filesystem::path hive() const { return home_ / "user.reg"; }
    std::filesystem::path desktop() const { return root_ / "Desktop"; }
    std::filesystem::path driveC() const { return home_ / "drive_c"; }

private:
    std::filesystem::path root_;
    std::filesystem::path home_;
    // An empty optional means the variable was not set before.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

} // namespace setwright::test
