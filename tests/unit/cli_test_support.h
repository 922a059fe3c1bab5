#pragma once
// What the in-process command-line tests share: a run of runCli with its exit status and
// outputs, and a temporary folder that also holds the program's home for the test.
#include "cli/cli_app.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace setwright::cli::testing {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline CliRun run(const std::vector<std::string>& args, char separator = '.') {
    std::ostringstream out;
    std::ostringstream err;
    const int status = runCli(args, out, err, separator);
    return {status, out.str(), err.str()};
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh folder per test, with SETWRIGHT_HOME inside it: saving and reading through drive c:
// set up the program's home, which must not be the player's.
struct CliFolder : ::testing::Test {
    std::filesystem::path dir;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "setwright-cli-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        ASSERT_EQ(setenv("SETWRIGHT_HOME", (dir / "home").c_str(), 1), 0);
    }
    void TearDown() override {
        unsetenv("SETWRIGHT_HOME");
        std::filesystem::remove_all(dir);
    }
    // Writes the bytes to a file of that name in the folder; returns its path.
    std::string file(const std::string& name, const std::string& bytes) const {
        const auto path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
};

} // namespace setwright::cli::testing
