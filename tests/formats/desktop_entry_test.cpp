/*
 * Checks desktop entries at two levels. Fixed tables pin down the quoting of one argument and the
 * escaping of one string value, then a whole entry is formatted, written, validated and launched,
 * and the arguments the probe received are compared with those put in.
 */
#include "formats/desktop_entry.h"
#include "tests/support/desktop_launch.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;

TEST(DesktopEntryTest, ArgumentsAreQuotedOnlyWhenTheyHoldAReservedCharacter) {
    struct Case {
        std::string argument;
        std::string quoted;
    };
    // An empty argument needs quotes to exist at all. A percent sign starts a field code in an
    // Exec line, so it is doubled, and that alone brings no quotes.
    const Case cases[] = {
        {"+set", "+set"},
        {"c:/quake2", "c:/quake2"},
        {"", "\"\""},
        {"My Q2 Server", "\"My Q2 Server\""},
        {"\"My Q2 Server\"", "\"\\\"My Q2 Server\\\"\""},
        {"c:\\quake2", "\"c:\\\\quake2\""},
        {"50%", "50%%"},
        {"$HOME`id`", "\"\\$HOME\\`id\\`\""},
        {"a;b&c|d", "\"a;b&c|d\""},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quoteExecArgument(c.argument), c.quoted) << c.argument;
}

TEST(DesktopEntryTest, StringValuesEscapeBackslashesAndLineBreaks) {
    EXPECT_EQ(escapeDesktopString("a\\b\nc\td\re"), "a\\\\b\\nc\\td\\re");
}

class DesktopEntryLaunchTest : public test::TempHome {};

// Every argument reaches the program as it was, when a desktop starts the file: validated by
// desktop-file-validate and started by GLib.
TEST_F(DesktopEntryLaunchTest, ADesktopHandsEachArgumentOverWhole) {
    const fs::path probe = test::writeArgumentProbe(root());
    // The trailing backslash would swallow a closing quote if it were not doubled, and the empty
    // last argument would vanish without quotes.
    const std::vector<std::string> arguments = {
        "+set", "hostname", "\"My Q2 Server\"",         "c:\\quake2\\", "100%", "$HOME", "`id`",
        "it's", "a  b",     "caf\xC3\xA9 \xE2\x82\xAC", "#1",           "~",    "(x)",   "<>|&;*?",
        ""};
    DesktopEntry entry;
    entry.name = "Probe \\ launcher";
    // The probe is the program itself; the arguments compared below start after it.
    entry.command = {probe.string()};
    entry.command.insert(entry.command.end(), arguments.begin(), arguments.end());
    entry.workingFolder = root().string();
    entry.icon = "org.setwright.Setwright";
    const fs::path file = root() / "probe.desktop";
    test::writeBytes(file, formatDesktopEntry(entry));

    const test::CommandResult validation = test::validateDesktopFile(file);
    EXPECT_EQ(validation.exitCode, 0) << validation.output;
    // The validator can print warnings and still exit with 0, so its output has to be empty too.
    EXPECT_EQ(validation.output, "");

    const test::ProbeRun run = test::launchAndReadProbe(file, root());
    // Stops here when nothing started, since the comparisons below need a run to look at.
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.workingFolder, root().string());
    EXPECT_EQ(run.arguments, arguments);
}

} // namespace
} // namespace setwright
