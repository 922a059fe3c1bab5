// The data files built into the program: the right names, a clip the player opens, an icon, and
// the same bytes every time they are drawn.
#include "actions/install_data.h"
#include "formats/avi_clip.h"
#include "tests/formats/clip_fixtures.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace setwright {
namespace {

std::span<const std::uint8_t> bytesOf(std::string_view name) {
    for (const InstallDataFile& file : installDataFiles())
        if (file.name == name)
            return file.bytes;
    return {};
}

TEST(InstallData, HoldsTheClipAndTheShortcutIcon) {
    ASSERT_EQ(installDataFiles().size(), 2u);
    EXPECT_EQ(installDataFiles()[0].name, "Q2SKULL.avi");
    EXPECT_EQ(installDataFiles()[1].name, "q2ico.ico");

    const AviClip clip = AviClip::fromBytes(bytesOf("Q2SKULL.avi"));
    EXPECT_EQ(clip.width(), 100);
    EXPECT_EQ(clip.height(), 75);
    EXPECT_GE(clip.frameCount(), 12);

    // ICONDIR: reserved 0, type 1 (icon), one image of 32 x 32 at 256 colours (8 bits).
    const auto icon = bytesOf("q2ico.ico");
    ASSERT_GT(icon.size(), 22u);
    EXPECT_EQ(icon[0] | icon[1] << 8, 0);
    EXPECT_EQ(icon[2] | icon[3] << 8, 1);
    EXPECT_EQ(icon[4] | icon[5] << 8, 1);
    EXPECT_EQ(icon[6], 32);
    EXPECT_EQ(icon[7], 32);
    EXPECT_EQ(icon[12] | icon[13] << 8, 8);
    const auto dword = [&](std::size_t at) {
        return std::uint32_t{icon[at]} | std::uint32_t{icon[at + 1]} << 8 |
               std::uint32_t{icon[at + 2]} << 16 | std::uint32_t{icon[at + 3]} << 24;
    };
    const std::uint32_t size = dword(14);
    const std::uint32_t offset = dword(18);
    EXPECT_EQ(offset + size, icon.size());
}

#ifndef _WIN32
// The generator runs where the build runs; a Windows build compares its files with a Linux
// build's instead (tests/platform/windows).
TEST(InstallData, IsDrawnTheSameEveryTime) {
    test::TempFolder folder;
    const auto first = folder.path() / "first";
    const auto second = folder.path() / "second";
    for (const auto& out : {first, second})
        ASSERT_EQ(std::system(("'" MAKE_INSTALL_DATA "' '" + out.string() + "'").c_str()), 0);
    for (const char* name : {"Q2SKULL.avi", "q2ico.ico", "setwright.ico"}) {
        const auto bytes = test::readBytes(first / name);
        EXPECT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(bytes, test::readBytes(second / name)) << name;
    }
    const auto built = bytesOf("Q2SKULL.avi");
    EXPECT_EQ(test::readBytes(first / "Q2SKULL.avi"),
              std::vector<std::uint8_t>(built.begin(), built.end()));
}
#endif

} // namespace
} // namespace setwright
