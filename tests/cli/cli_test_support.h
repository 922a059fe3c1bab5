#pragma once
// What the in-process command-line tests share: a run of runCli with its exit status and
// outputs, and a temporary folder that also holds the program's home for the test.
#include "cli/cli_app.h"
#include "cli/locale_arguments.h"
#include "tests/support/file_bytes.h"
#include "tests/support/test_environment.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace setwright::test {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline CliRun run(const std::vector<std::string>& args, char separator = '.') {
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::runCli(args, out, err, separator);
    return {status, out.str(), err.str()};
}

inline std::string readFile(const std::filesystem::path& path) {
    return readBytes(path);
}

// A file named as typed on the command line (UTF-8; what setwright-cli.exe passes on, on Windows).
inline std::string readFile(const std::string& typed) {
    return readFile(cli::pathAsTyped(typed));
}

// A fresh folder per test, with SETWRIGHT_HOME inside it: saving and reading through drive c:
// set up the program's home, which must not be the player's.
struct CliFolder : ::testing::Test {
    std::filesystem::path dir;

    void SetUp() override {
        dir = makeScratchFolder("setwright-cli-");
        setEnvironment("SETWRIGHT_HOME", (dir / "home").string());
    }
    void TearDown() override {
        setEnvironment("SETWRIGHT_HOME", "");
        std::filesystem::remove_all(dir);
    }
    // Writes the bytes to a file of that name (UTF-8) in the folder; returns its path as typed.
    std::string file(const std::string& name, const std::string& bytes) const {
        const auto path = dir / std::u8string(name.begin(), name.end());
        std::ofstream(path, std::ios::binary) << bytes;
        const std::u8string typed = path.u8string();
        return std::string(typed.begin(), typed.end());
    }
};

} // namespace setwright::test
