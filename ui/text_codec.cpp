#include "ui/text_codec.h"

#include "formats/windows_1252.h"

namespace setwright::ui {

// QString holds UTF-16, so both directions are the core's code page table and nothing else.

std::string toAnsi(const QString& text) {
    return utf16ToWindows1252(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                  static_cast<std::size_t>(text.size())));
}

QString fromAnsi(std::string_view bytes) {
    const std::u16string text = windows1252ToUtf16(bytes);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace setwright::ui
