#pragma once
// A scratch folder and environment variables for the command-line tests, on every host.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace setwright::test {

// A new, empty folder below the temporary folder.
inline std::filesystem::path makeScratchFolder(const std::string& prefix) {
    std::random_device random;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (prefix + std::to_string(random()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(dir);
    return dir;
}

// Sets the variable, or removes it when value is empty.
inline void setEnvironment(const char* name, const std::string& value) {
#ifdef _WIN32
    ASSERT_EQ(_putenv_s(name, value.c_str()), 0);
#else
    ASSERT_EQ(value.empty() ? unsetenv(name) : setenv(name, value.c_str(), 1), 0);
#endif
}

} // namespace setwright::test
