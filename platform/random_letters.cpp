/*
 * Builds a string of separately drawn lower-case letters and digits.
 */
#include "platform/replace_file.h"

#include <random>

namespace setwright {

std::string randomLetters(std::size_t count) {
    // sizeof gives 37 with the closing NUL, so the index is drawn below 36.
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string name;
    for (std::size_t i = 0; i < count; ++i)
        name.push_back(letters[random() % (sizeof letters - 1)]);
    return name;
}

} // namespace setwright
