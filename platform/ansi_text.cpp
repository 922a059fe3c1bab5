#include "platform/ansi_text.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <memory>

namespace setwright {
namespace {

// One conversion with glibc's iconv; stops at the first character it cannot convert and says how
// many input bytes it took.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid())
            iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Appends the converted bytes to out; returns the number of input bytes converted.
    std::size_t convert(std::string_view in, std::string& out) {
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char buffer[1024];
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            std::size_t result = iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG)
                break;
        }
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        return in.size() - inLeft;
    }

private:
    iconv_t handle_;
};

// Windows-1252 to a Unicode encoding; undefined bytes become the code point of the same number.
std::string fromAnsi(std::string_view ansi, const char* encoding, bool utf16) {
    Converter converter(encoding, "CP1252");
    std::string out;
    while (!ansi.empty()) {
        std::size_t done = converter.valid() ? converter.convert(ansi, out) : 0;
        ansi.remove_prefix(done);
        if (ansi.empty())
            break;
        auto byte = static_cast<unsigned char>(ansi.front());
        if (utf16) {
            out.push_back(static_cast<char>(byte));
            out.push_back('\0');
        } else if (byte < 0x80) {
            out.push_back(static_cast<char>(byte));
        } else {
            out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
        ansi.remove_prefix(1);
    }
    return out;
}

} // namespace

std::u16string ansiToUtf16(std::string_view ansi) {
    std::string bytes = fromAnsi(ansi, "UTF-16LE", true);
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return text;
}

std::string ansiToUtf8(std::string_view ansi) {
    return fromAnsi(ansi, "UTF-8", false);
}

std::string encodedToAnsi(std::string_view text, const char* encoding) {
    const std::string_view name = encoding == nullptr ? "" : encoding;
    if (name.empty() || name == "ANSI_X3.4-1968" || name == "ASCII")
        return std::string(text);
    Converter toAnsi("CP1252", encoding);
    Converter toUtf32("UTF-32LE", encoding);
    if (!toAnsi.valid() || !toUtf32.valid())
        return std::string(text);
    std::string out;
    while (!text.empty()) {
        text.remove_prefix(toAnsi.convert(text, out));
        if (text.empty())
            break;
        // The next character either has no Windows-1252 form or is no character at all: find
        // its length through UTF-32 (one byte when it is not valid) and write "?" for it.
        std::string wide;
        std::size_t length = 1;
        for (std::size_t size = 1; size <= std::min<std::size_t>(text.size(), 8); ++size) {
            wide.clear();
            if (toUtf32.convert(text.substr(0, size), wide) == size && wide.size() == 4) {
                length = size;
                break;
            }
        }
        out.push_back('?');
        text.remove_prefix(length);
    }
    return out;
}

std::optional<std::string> utf8ToAnsi(std::string_view utf8) {
    Converter converter("CP1252", "UTF-8");
    if (!converter.valid())
        return std::nullopt;
    std::string out;
    if (converter.convert(utf8, out) != utf8.size())
        return std::nullopt;
    return out;
}

} // namespace setwright
