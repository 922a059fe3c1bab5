// Opening the animation clip from its file: the program's own clip opens, and what cannot be the
// clip is refused at once with the clip's message, a FIFO without waiting for a writer.
#include "platform/clip_file.h"
#include "tests/support/error_message.h"
#include "tests/support/temp_home.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace setwright {
namespace {

namespace fs = std::filesystem;

TEST(ClipFile, TheProgramsOwnClipOpens) {
    const AviClip clip = readClipFile(SETWRIGHT_CLIP_FILE);
    EXPECT_GT(clip.frameCount(), 1);
    EXPECT_GT(clip.width(), 0);
}

using ClipFileTest = test::TempHome;

TEST_F(ClipFileTest, WhatIsNoClipIsRefusedWithTheClipsMessage) {
    const fs::path fifo = root() / "pipe.avi";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path large = root() / "large.avi";
    std::ofstream(large).close();
    fs::resize_file(large, AviClip::kMaxFileBytes + 1); // sparse: no disk space taken
    const fs::path text = root() / "text.avi";
    test::writeBytes(text, "RIFF and some text\r\n");
    const fs::path linked = root() / "linked.avi";
    fs::create_symlink(root() / "missing.avi", linked);

    for (const fs::path& file :
         std::vector<fs::path>{root() / "missing.avi", root(), fifo, large, text, linked})
        EXPECT_EQ(test::messageOf([&] { readClipFile(file); }), "Cannot open AVI") << file;
}

} // namespace
} // namespace setwright
