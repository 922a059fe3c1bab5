#pragma once
// What the player is told when a call fails: the message of the AppError it throws.
#include "model/app_error.h"

#include <functional>
#include <string>

namespace setwright::test {

// What messageOf returns for a call that throws nothing.
inline constexpr const char* kNoError = "(no error)";

// The message of the AppError that `call` throws, or kNoError when it returns.
inline std::string messageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const AppError& error) {
        return error.what();
    }
    return kNoError;
}

} // namespace setwright::test
