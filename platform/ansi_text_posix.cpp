// Text in the locale's encoding to Windows-1252 (POSIX hosts): iconv reads the encoding into
// UTF-16, the code page's own table (formats/windows_1252.h) does the rest.
#include "formats/windows_1252.h"
#include "platform/ansi_text.h"

#include <cerrno>
#include <iconv.h>

namespace setwright {
namespace {

// One conversion with iconv; stops at the first byte sequence that is not text in the source
// encoding and says how many input bytes it took.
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

std::u16string fromLittleEndian(const std::string& bytes) {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return text;
}

} // namespace

std::string encodedToAnsi(std::string_view text, const char* encoding) {
    const std::string_view name = encoding == nullptr ? "" : encoding;
    if (name.empty() || name == "ANSI_X3.4-1968" || name == "ASCII")
        return std::string(text);
    Converter toUtf16("UTF-16LE", encoding);
    if (!toUtf16.valid())
        return std::string(text);
    std::string utf16;
    while (!text.empty()) {
        text.remove_prefix(toUtf16.convert(text, utf16));
        if (text.empty())
            break;
        // A byte that is not text in the encoding: the replacement character, which the table
        // then writes as '?'.
        utf16 += "\xFD\xFF";
        text.remove_prefix(1);
    }
    return utf16ToWindows1252(fromLittleEndian(utf16));
}

} // namespace setwright
