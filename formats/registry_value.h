#pragma once
// A registry value as the registry stores it (its REG_* type and data bytes): shared by the
// REGEDIT4 file format and the registry interfaces.
#include <cstdint>
#include <optional>
#include <string>

namespace setwright {

// Registry value types (the Windows REG_* numbers).
namespace reg_type {
inline constexpr std::uint32_t none = 0;
inline constexpr std::uint32_t string = 1;       // REG_SZ
inline constexpr std::uint32_t expandString = 2; // REG_EXPAND_SZ
inline constexpr std::uint32_t binary = 3;       // REG_BINARY
inline constexpr std::uint32_t dword = 4;        // REG_DWORD (little-endian)
inline constexpr std::uint32_t multiString = 7;  // REG_MULTI_SZ
inline constexpr std::uint32_t qword = 11;       // REG_QWORD
} // namespace reg_type

// A value as stored: its type and its data bytes. A string value's data holds the text's bytes
// without a terminating zero.
struct RegistryValue {
    std::uint32_t type = reg_type::string;
    std::string data;
    bool operator==(const RegistryValue&) const = default;
};

// The text of a string value as the program reads it: data of size zero is "" whatever its type,
// REG_SZ and REG_EXPAND_SZ end at their first zero byte; nothing for other types holding data.
inline std::optional<std::string> stringValueText(const RegistryValue& value) {
    if (value.data.empty())
        return std::string();
    if (value.type != reg_type::string && value.type != reg_type::expandString)
        return std::nullopt;
    return value.data.substr(0, value.data.find('\0'));
}

} // namespace setwright
