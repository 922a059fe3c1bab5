#pragma once
// The REGEDIT4 text format: reading a file into a tree of keys and writing the tree back.
//
// Read: header line "REGEDIT4"; key lines "[HKEY_...\path]" (missing parents are created) and
// "[-HKEY_...\path]" (deletes the subtree); value lines "name"=data or @=data with data "text"
// (escapes \\ \" \r \n), dword:XXXXXXXX, hex:bb,bb,... (REG_BINARY), hex(N):bb,... (type N in hex),
// or - (deletes the value); hex data continues over lines ending in "\"; blank lines and ";"
// comments are skipped; CR LF and LF line ends. Anything else is an error with its line number.
// Write: CR LF, "REGEDIT4", a blank line before every key line, keys in tree order, hex wrapped at
// 77 columns. Comments are not kept.
#include "platform/registry.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace setwright {

struct RegistryKeyNode {
    std::string name; // one path part, in the letter case it was created with
    std::vector<std::pair<std::string, RegistryValue>> values; // "" is the default value (@)
    std::vector<std::unique_ptr<RegistryKeyNode>> subkeys;

    // Lookups ignore ASCII letter case.
    RegistryKeyNode* findSubkey(std::string_view part);
    const RegistryKeyNode* findSubkey(std::string_view part) const;
    RegistryKeyNode& subkey(std::string_view part); // finds or creates
    bool removeSubkey(std::string_view part);
    const RegistryValue* findValue(std::string_view valueName) const;
    void setValue(std::string_view valueName, RegistryValue value);
    bool removeValue(std::string_view valueName);
};

// The whole file: one node per root key (HKEY_CURRENT_USER, ...), named in upper case.
struct RegistryDocument {
    RegistryKeyNode roots; // nameless holder of the root keys

    // A key by full path ("HKEY_CURRENT_USER\tobrix"); nullptr when missing.
    RegistryKeyNode* find(std::string_view path);
    const RegistryKeyNode* find(std::string_view path) const;
    RegistryKeyNode& create(std::string_view path); // path must start with a root name
    bool remove(std::string_view path);             // the key and its subtree
};

// A line of the file that does not follow the format; line counts from 1.
class RegeditSyntaxError : public std::runtime_error {
public:
    RegeditSyntaxError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

RegistryDocument parseRegedit4(std::string_view bytes); // throws RegeditSyntaxError
std::string formatRegedit4(const RegistryDocument& document);

} // namespace setwright
