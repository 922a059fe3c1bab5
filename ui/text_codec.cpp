#include "ui/text_codec.h"

#ifdef _WIN32
// Windows has no iconv: its own code page 1252 table does the same work.
#include "platform/windows_text.h"

namespace setwright::ui {

std::string toAnsi(const QString& text) {
    return wideToAnsi(text.toStdWString());
}

QString fromAnsi(std::string_view bytes) {
    std::wstring wide = ansiToWide(bytes);
    for (wchar_t& c : wide)
        if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
            c = 0xFFFD; // as the glibc conversion below shows an undefined byte
    return QString::fromStdWString(wide);
}

} // namespace setwright::ui
#else
#include <QList>
#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <memory>

namespace setwright::ui {
namespace {

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle openConverter(const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return nullptr;
    return IconvHandle(cd);
}

// Converts as much as it can; an input sequence the target cannot hold becomes the replacement.
std::string convert(const char* to, const char* from, std::string_view in, unsigned inStep,
                    const std::string& replacement) {
    IconvHandle cd = openConverter(to, from);
    if (!cd)
        return std::string(in);
    std::string out;
    char buffer[256];
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        size_t r = iconv(static_cast<iconv_t>(cd.get()), &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            // Unconvertible or broken input: replace one input unit and go on.
            out += replacement;
            size_t skip = inLeft < inStep ? inLeft : inStep;
            inPtr += skip;
            inLeft -= skip;
        }
    }
    return out;
}

} // namespace

std::string toAnsi(const QString& text) {
    // UTF-32 input makes every character one 4-byte unit, so a replacement covers exactly one.
    const QList<uint> ucs4 = text.toUcs4();
    std::string in(reinterpret_cast<const char*>(ucs4.constData()),
                   static_cast<std::size_t>(ucs4.size()) * sizeof(uint));
    return convert("WINDOWS-1252", "UTF-32LE", in, 4, "?");
}

QString fromAnsi(std::string_view bytes) {
    // Text in plain ASCII, as almost all of the windows' own is, reads the same in Windows-1252
    // and Latin-1: no converter is opened for it.
    if (std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // The five bytes Windows-1252 leaves undefined show as the replacement character; the
    // window's own typing never produces them.
    const std::string utf8 = convert("UTF-8", "WINDOWS-1252", bytes, 1, "\xEF\xBF\xBD");
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace setwright::ui
#endif
