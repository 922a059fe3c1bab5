#pragma once
// Windows only: HKEY_CURRENT_USER itself, through advapi32's wide calls. Key paths, value names and
// string data are Windows-1252 bytes converted explicitly to and from UTF-16; no file is written.
//
// String values (REG_SZ, REG_EXPAND_SZ, REG_MULTI_SZ) are stored as the UTF-16 of their bytes, a
// REG_SZ with its terminating zero, which is dropped again on reading; other types keep their
// bytes as they are.
#include "platform/registry.h"

namespace setwright {

class WindowsRegistry final : public Registry {
public:
    bool keyExists(std::string_view key) override;
    bool createKey(std::string_view key) override;
    std::optional<RegistryValue> readValue(std::string_view key, std::string_view name) override;
    bool setValue(std::string_view key, std::string_view name, const RegistryValue& value) override;
    KeyDeletion deleteKeyTree(std::string_view key) override;

    // Windows' own text for the error of the last call that answered false.
    std::string lastFailure() const override { return failure_; }

private:
    // True for ERROR_SUCCESS; otherwise keeps the error's text for lastFailure().
    bool succeeded(long status);

    std::string failure_;
};

} // namespace setwright
