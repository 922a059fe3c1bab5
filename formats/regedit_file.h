#pragma once
// The REGEDIT4 text format: reading a file into a tree of keys and writing the tree back.
//
// Read: header line "REGEDIT4"; key lines "[HKEY_...\path]" (missing parents are created) and
// "[-HKEY_...\path]" (deletes the subtree); value lines "name"=data or @=data with data "text"
// (escapes \\ \" \r \n), dword:XXXXXXXX, hex:bb,bb,... (REG_BINARY), hex(N):bb,... (type N in hex),
// or - (deletes the value); hex data continues over lines ending in "\"; blank lines and ";"
// comments are skipped; CR LF and LF line ends. Anything else, and a key or value name beyond the
// limits below, is an error with its line number.
// Write: CR LF, "REGEDIT4", a blank line before every key line, keys in tree order, hex wrapped at
// 77 columns, line breaks in names escaped as \r and \n. Comments are not kept. What is written
// reads back as the same tree.
#include "formats/registry_value.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace setwright {

// A key name folded to one ASCII letter case, hashed and compared as the registry does.
struct RegistryNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept;
};
struct RegistryNameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept;
};

// One key: its values and subkeys in the order they were made (the order the file lists them),
// each also indexed by name, so that a key with many thousand entries is looked up at once.
// Change them only through the member functions, which keep the index in step.
class RegistryKeyNode {
public:
    using Value = std::pair<std::string, RegistryValue>;

    std::string name; // one path part, in the letter case it was created with

    const std::vector<Value>& values() const { return values_; } // "" is the default value (@)
    const std::vector<std::unique_ptr<RegistryKeyNode>>& subkeys() const { return subkeys_; }

    // Lookups ignore ASCII letter case.
    RegistryKeyNode* findSubkey(std::string_view part);
    const RegistryKeyNode* findSubkey(std::string_view part) const;
    RegistryKeyNode& subkey(std::string_view part); // finds or creates
    bool removeSubkey(std::string_view part);
    const RegistryValue* findValue(std::string_view valueName) const;
    void setValue(std::string_view valueName, RegistryValue value);
    bool removeValue(std::string_view valueName);

private:
    template <typename T>
    using NameIndex = std::unordered_map<std::string, T, RegistryNameHash, RegistryNameEqual>;

    std::vector<Value> values_;
    std::vector<std::unique_ptr<RegistryKeyNode>> subkeys_;
    NameIndex<std::size_t> valueIndex_;       // position in values_
    NameIndex<RegistryKeyNode*> subkeyIndex_; // the node in subkeys_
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

// The registry's own limits, which the reader enforces: a file beyond them is refused like any
// other broken file, so no tree deeper or wider than Windows allows is ever held or written.
inline constexpr std::size_t maxKeyNameLength = 255;     // one part of a key path
inline constexpr std::size_t maxKeyDepth = 512;          // levels below the root key
inline constexpr std::size_t maxValueNameLength = 16383; // characters of a value name

// Whether a full key path ("HKEY_CURRENT_USER\a\b") has no empty part and keeps the limits.
bool keyPathWithinLimits(std::string_view path);

// Whether the text holds a byte a quoted REGEDIT4 string cannot carry on its one line (NUL, CR,
// LF): string data holding one is written as hex, and a key path holding one cannot be written.
bool holdsLineBreak(std::string_view text);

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
