#include "formats/shell_link_format.h"

#include "formats/windows_1252.h"
#include "model/ascii_text.h"

#include <vector>

namespace setwright {
namespace {

namespace flag {
constexpr std::uint32_t hasTargetIdList = 0x01;
constexpr std::uint32_t hasLinkInfo = 0x02;
constexpr std::uint32_t hasRelativePath = 0x08;
constexpr std::uint32_t hasWorkingDir = 0x10;
constexpr std::uint32_t hasArguments = 0x20;
constexpr std::uint32_t hasIconLocation = 0x40;
constexpr std::uint32_t isUnicode = 0x80;
} // namespace flag

constexpr unsigned char shellLinkClsid[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                              0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
// {20D04FE0-3AEA-1069-A2D8-08002B30309D}, "My Computer", as stored.
constexpr unsigned char myComputerClsid[16] = {0xE0, 0x4F, 0xD0, 0x20, 0xEA, 0x3A, 0x69, 0x10,
                                               0xA2, 0xD8, 0x08, 0x00, 0x2B, 0x30, 0x30, 0x9D};
constexpr std::uint32_t fileAttributeDirectory = 0x10;
constexpr std::uint32_t fileAttributeArchive = 0x20;

class Bytes {
public:
    void u8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void u16(std::uint16_t v) {
        u8(static_cast<std::uint8_t>(v));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    void raw(const unsigned char* data, std::size_t size) {
        out_.append(reinterpret_cast<const char*>(data), size);
    }
    void text(std::string_view t) { out_.append(t); }
    void zeros(std::size_t count) { out_.append(count, '\0'); }
    void append(const Bytes& other) { out_ += other.out_; }
    std::size_t size() const { return out_.size(); }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// "x:\...": the only kind of target whose volume and local path a link can name.
bool isDrivePath(std::string_view path) {
    return startsWithDrive(path) && path.size() >= 3 && path[2] == '\\';
}

// A file or folder entry: class type, size 0, no date, attributes, the name in the code page.
void fileEntryItem(Bytes& list, std::string_view name, bool isFolder) {
    Bytes item;
    item.u8(isFolder ? 0x31 : 0x32);
    item.u8(0);
    item.u32(0); // file size
    item.u32(0); // modification time (FAT), unknown
    item.u16(static_cast<std::uint16_t>(isFolder ? fileAttributeDirectory : fileAttributeArchive));
    item.text(name);
    item.u8(0);
    if ((item.size() + 2) % 2 != 0)
        item.u8(0); // items stay 16-bit aligned
    list.u16(static_cast<std::uint16_t>(item.size() + 2));
    list.append(item);
}

// Computer, drive, each folder, the file.
Bytes targetIdList(std::string_view target) {
    Bytes list;
    list.u16(0x14);
    list.u8(0x1F); // root folder
    list.u8(0x50); // sort index of the computer
    list.raw(myComputerClsid, sizeof myComputerClsid);

    list.u16(0x19);
    list.u8(0x2F); // volume
    list.u8(static_cast<std::uint8_t>(asciiUpper(target[0])));
    list.text(":\\");
    list.zeros(0x19 - 2 - 1 - 3);

    std::vector<std::string_view> parts;
    std::string_view rest = target.substr(3);
    while (!rest.empty()) {
        std::size_t cut = rest.find('\\');
        if (cut != 0)
            parts.push_back(rest.substr(0, cut));
        if (cut == std::string_view::npos)
            break;
        rest.remove_prefix(cut + 1);
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
        fileEntryItem(list, parts[i], i + 1 < parts.size());
    list.u16(0); // terminal item

    Bytes block;
    block.u16(static_cast<std::uint16_t>(list.size()));
    block.append(list);
    return block;
}

// VolumeID of a fixed drive without label, LocalBasePath = the whole target, empty suffix.
Bytes linkInfo(std::string_view target) {
    constexpr std::uint32_t headerSize = 0x1C;
    constexpr std::uint32_t volumeIdSize = 0x11;
    const auto basePathOffset = headerSize + volumeIdSize;
    const auto suffixOffset = basePathOffset + static_cast<std::uint32_t>(target.size()) + 1;
    Bytes info;
    info.u32(suffixOffset + 1); // LinkInfoSize
    info.u32(headerSize);
    info.u32(1); // VolumeIDAndLocalBasePath
    info.u32(headerSize);
    info.u32(basePathOffset);
    info.u32(0); // no network part
    info.u32(suffixOffset);
    info.u32(volumeIdSize);
    info.u32(3); // DRIVE_FIXED
    info.u32(0); // serial number
    info.u32(0x10);
    info.u8(0); // empty label
    info.text(target);
    info.u8(0);
    info.u8(0); // CommonPathSuffix ""
    return info;
}

void stringData(Bytes& out, std::string_view text) {
    std::u16string wide = windows1252ToUtf16(text);
    out.u16(static_cast<std::uint16_t>(wide.size()));
    for (char16_t c : wide)
        out.u16(static_cast<std::uint16_t>(c));
}

} // namespace

std::string encodeShellLink(const ShellLinkContent& content) {
    // Only a drive path names a volume; any other target (such as quake2\quake2.exe) goes in the
    // relative-path string, which the shell resolves against the working folder.
    const bool absolute = isDrivePath(content.target);
    const bool relative = !absolute && !content.target.empty();
    std::uint32_t flags = flag::isUnicode;
    if (absolute)
        flags |= flag::hasTargetIdList | flag::hasLinkInfo;
    if (relative)
        flags |= flag::hasRelativePath;
    if (!content.workingDir.empty())
        flags |= flag::hasWorkingDir;
    if (!content.arguments.empty())
        flags |= flag::hasArguments;
    if (!content.iconFile.empty())
        flags |= flag::hasIconLocation;

    Bytes out;
    out.u32(0x4C);
    out.raw(shellLinkClsid, sizeof shellLinkClsid);
    out.u32(flags);
    out.u32(fileAttributeArchive);
    out.zeros(24); // creation, access and write times, 8 bytes each
    out.u32(0);    // file size
    out.u32(static_cast<std::uint32_t>(content.iconIndex));
    out.u32(content.showCommand);
    out.u16(content.hotKey);
    out.zeros(2 + 4 + 4);

    if (absolute) {
        out.append(targetIdList(content.target));
        out.append(linkInfo(content.target));
    }
    if (relative)
        stringData(out, content.target);
    if (!content.workingDir.empty())
        stringData(out, content.workingDir);
    if (!content.arguments.empty())
        stringData(out, content.arguments);
    if (!content.iconFile.empty())
        stringData(out, content.iconFile);
    out.u32(0); // terminal block
    return out.take();
}

} // namespace setwright
