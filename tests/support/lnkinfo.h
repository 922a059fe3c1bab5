/*
 * Runs lnkinfo on a file and splits its printed lines into labels and values. The raw text and
 * exit status are kept beside the parsed pairs, so a test can still show or check them when
 * nothing could be parsed.
 */
#pragma once
// Reads a shortcut with Debian's lnkinfo (liblnk-utils), an independent parser of the format.
#include "tests/support/run_command.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace setwright::test {

struct LnkInfo {
    int exitCode = -1;
    std::string output;
    // Holds the first value of a repeated label; later ones are found only in entries.
    std::map<std::string, std::string> fields; // "Local path" -> "c:\quake2\quake2.exe"
    std::vector<std::pair<std::string, std::string>> entries; // every labelled line, in order

    bool has(const std::string& label) const { return fields.count(label) != 0; }
};

inline LnkInfo runLnkinfo(const std::filesystem::path& file) {
    LnkInfo info;
    CommandResult run = runCommand("lnkinfo " + shellQuoted(file.string()));
    info.exitCode = run.exitCode;
    info.output = std::move(run.output);
    std::size_t start = 0;
    while (start < info.output.size()) {
        std::size_t end = info.output.find('\n', start);
        // The last line may lack a line break.
        if (end == std::string::npos)
            end = info.output.size();
        std::string line = info.output.substr(start, end - start);
        start = end + 1;
        line.erase(0, line.find_first_not_of('\t'));
        // The blank after the colon matters: in "Local path: c:\quake2" the split falls after
        // "path", not inside "c:\". Lines without such a label are skipped.
        std::size_t colon = line.find(": ");
        if (colon == std::string::npos || colon == 0)
            continue;
        std::string label = line.substr(0, colon);
        while (!label.empty() && (label.back() == '\t' || label.back() == ' '))
            label.pop_back();
        info.entries.emplace_back(label, line.substr(colon + 2));
        // emplace leaves an existing key untouched.
        info.fields.emplace(label, line.substr(colon + 2)); // the first one counts
    }
    return info;
}

} // namespace setwright::test
