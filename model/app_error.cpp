#include "model/app_error.h"

namespace setwright {

std::string withDisplayStop(const std::string& message) {
    // The error display ends a message with a full stop unless its last byte already sorts at or
    // before "." (so "...", "!" and "Write error." are left alone).
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + '.';
    }
    return message;
}

} // namespace setwright
