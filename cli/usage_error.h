#pragma once
// A command line that cannot be carried out as written (unknown field, unknown command, bad
// syntax). The command line reports it and exits with status 2.
#include <stdexcept>

namespace setwright::cli {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace setwright::cli
