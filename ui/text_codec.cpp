#include "ui/text_codec.h"

#include "formats/windows_1252.h"

#include <algorithm>

namespace setwright::ui {

// QString holds UTF-16, so both directions are the core's code page table and nothing else.

std::string toAnsi(const QString& text) {
    return utf16ToWindows1252(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                  static_cast<std::size_t>(text.size())));
}

QString fromAnsi(std::string_view bytes) {
    // Text in plain ASCII, as almost all of the windows' own is, reads the same in Windows-1252
    // and Latin-1, and Qt reads Latin-1 fastest.
    if (std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const std::u16string text = windows1252ToUtf16(bytes);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace setwright::ui
