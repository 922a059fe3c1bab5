#pragma once
// The one error type of the program: a message for the player. Handlers do not catch it; the
// error display (window or command line) shows it.
#include <stdexcept>
#include <string>

namespace setwright {

class AppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text the error display shows: the message, plus a full stop when its last byte sorts after
// "." byte-wise (so "Write error." stays as it is, "Cannot open AVI" gains one).
std::string withDisplayStop(const std::string& message);

} // namespace setwright
