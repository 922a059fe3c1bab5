#include "platform/ansi_text.h"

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
