#pragma once
// The current user's registry (HKEY_CURRENT_USER) as the program uses it. Key paths are relative to
// HKEY_CURRENT_USER, parts separated by "\" (for example "tobrix\tobrix"); key and value names
// match without regard to ASCII letter case, as in the Windows registry. Texts are Windows-1252
// bytes.
//
// Each call stands for one open-operate-close round on Windows (RegOpenKeyEx / RegCreateKeyEx, the
// operation, RegCloseKey): WindowsRegistry (platform/windows_registry.h) maps this interface one
// to one onto the real registry. On other hosts HiveRegistry (platform/hive_registry.h) keeps the
// values in a REGEDIT4 file. openUserRegistry() (platform/user_registry.h) makes the one of the
// platform.
//
// Errors, the same in every implementation:
// - A call answers false (readValue: nothing; deleteKeyTree: NotThere or Failed) when its one
//   operation did not happen: the key or value is missing, a name the registry cannot hold, access
//   refused, the change not stored (on POSIX hosts: the hive file could not be locked or written,
//   and the old file stays). lastFailure() then says why; every call sets it anew.
// - A call throws AppError only when the registry as a whole cannot be used: on POSIX hosts, a hive
//   file that exists but cannot be read or is not REGEDIT4 (the message names its path and line),
//   or whose lock another process holds past a bound for a change (the message names the lock
//   file).
//   The Windows registry never throws.
#include "formats/registry_value.h"

#include <optional>
#include <string>
#include <string_view>

namespace setwright {

// What became of a key that was to be deleted, decided in one round: a key that is not there is
// told apart from one that could not be deleted.
enum class KeyDeletion { Deleted, NotThere, Failed };

class Registry {
public:
    virtual ~Registry() = default;

    // Whether the key exists (opened without creating it).
    virtual bool keyExists(std::string_view key) = 0;
    // Opens the key, creating it and any missing parent keys; false when it cannot be created.
    virtual bool createKey(std::string_view key) = 0;
    // The value, or nothing when the key or the value is missing. Never creates anything.
    virtual std::optional<RegistryValue> readValue(std::string_view key, std::string_view name) = 0;
    // Sets a value of an existing key (the empty name is the key's default value); false when the
    // key is missing or the value cannot be stored.
    virtual bool setValue(std::string_view key, std::string_view name,
                          const RegistryValue& value) = 0;
    // Deletes the key with all its subkeys and values (RegDeleteTree). NotThere when there was no
    // such key at that moment, Failed when it could not be deleted (lastFailure() says why).
    virtual KeyDeletion deleteKeyTree(std::string_view key) = 0;

    // Why the last call answered false, as a message for the player; "" after a call that
    // succeeded, or when nothing more is known than the answer itself (a missing key).
    virtual std::string lastFailure() const { return {}; }

    // A REG_SZ value holding the text.
    bool setStringValue(std::string_view key, std::string_view name, std::string_view text) {
        return setValue(key, name, RegistryValue{reg_type::string, std::string(text)});
    }
};

// Where the shell keeps the user's folders, and the value naming the desktop.
inline constexpr std::string_view shellFoldersKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
inline constexpr std::string_view desktopValueName = "Desktop";

} // namespace setwright
