#pragma once
// Checks a launcher (.desktop file) with desktop-file-validate and starts it the way a desktop
// does, through GLib's `gio launch`, with a probe in place of the game that records the arguments
// it receives.
#include "tests/support/run_command.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace setwright::test {

// What desktop-file-validate says of the launcher: nothing, with exit status 0, for one that a
// desktop takes.
inline CommandResult validateDesktopFile(const std::filesystem::path& file) {
    return runCommand("desktop-file-validate " + shellQuoted(file.string()));
}

// A shell script at folder/probe that writes its working folder and then each argument, each
// ended by a zero byte, into folder/received (written whole, then renamed into place).
inline std::filesystem::path writeArgumentProbe(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / "probe";
    std::ofstream(probe)
        << "#!/bin/sh\n"
           "out='" +
               (folder / "received").string() +
               "'\n"
               "{ printf '%s\\0' \"$PWD\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; "
               "done; } > \"$out.part\" && mv \"$out.part\" \"$out\"\n";
    std::filesystem::permissions(probe, std::filesystem::perms::owner_all);
    return probe;
}

struct ProbeRun {
    bool started = false;
    std::string workingFolder;
    std::vector<std::string> arguments;
};

// Launches the entry with gio and waits (up to 20 s) for the probe's record in probeFolder.
inline ProbeRun launchAndReadProbe(const std::filesystem::path& desktopFile,
                                   const std::filesystem::path& probeFolder) {
    ProbeRun run;
    const std::filesystem::path received = probeFolder / "received";
    std::filesystem::remove(received);
    if (runCommand("gio launch " + shellQuoted(desktopFile.string())).exitCode != 0)
        return run;
    for (int i = 0; i < 200 && !std::filesystem::exists(received); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::ifstream in(received, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::string> fields;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find('\0', start);
        fields.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    if (fields.empty())
        return run;
    run.started = true;
    run.workingFolder = fields.front();
    run.arguments.assign(fields.begin() + 1, fields.end());
    return run;
}

} // namespace setwright::test
