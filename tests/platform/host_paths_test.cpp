/*
 * Checks the translation between the Windows paths the program uses and the host's files, in both
 * directions, along with the Windows-1252 spelling of names and the choice of the desktop folder.
 * A path goes through the drive links in "dosdevices", either in the program's own home or in a
 * Wine prefix. layout() follows the environment at each call, so a test changes a variable with
 * remember and then asks again. Translating only looks at the disk; linkOwnDriveC is the step that
 * makes drive c:.
 */
#include "model/app_error.h"
#include "platform/host_paths.h"
#include "tests/support/temp_home.h"

#include <chrono>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::writeBytes;

class HostPathsTest : public test::TempHome {};

TEST_F(HostPathsTest, TranslatesWindowsPathsThroughDosDevices) {
    const fs::path devices = home() / "dosdevices";
    struct Case {
        std::string windows;
        fs::path host;
    };
    // The drive letter becomes lower case, while names that do not exist keep their case:
    // "C:\\Quake2\\" gives "c:/Quake2/". A leading backslash means drive c:, a leading slash means
    // a host path, and a path with neither stays relative. On the host "c:" is an ordinary folder
    // name, so it can be appended to devices.
    const Case cases[] = {
        {"c:\\quake2\\quake2.exe", devices / "c:/quake2/quake2.exe"},
        {"C:\\Quake2\\", devices / "c:/Quake2/"},
        {"c:\\quake2\\\\quake2.exe", devices / "c:/quake2//quake2.exe"},
        {"c:", devices / "c:"},
        {"c:\\", devices / "c:"},
        {"\\Q2startup by Tobrix.lnk", devices / "c:/Q2startup by Tobrix.lnk"},
        {"d:\\maps\\x.bsp", devices / "d:/maps/x.bsp"},
        {"/home/x/Desktop\\Tobrix.lnk", "/home/x/Desktop/Tobrix.lnk"},
        {"/tmp/plain/file.cfg", "/tmp/plain/file.cfg"},
        {"quake2\\baseq2", "quake2/baseq2"},
        {"c:\\jeux\\\xE9t\xE9\\\x80.cfg", devices / "c:/jeux/\xC3\xA9t\xC3\xA9/\xE2\x82\xAC.cfg"},
        // Windows drops the full stops and blanks at the end of a name.
        {"c:\\x.cfg.", devices / "c:/x.cfg"},
        {"c:\\y.cfg  ", devices / "c:/y.cfg"},
        {"c:\\dir. \\z.cfg", devices / "c:/dir/z.cfg"},
        {"c:\\a\\...\\b", devices / "c:/a/b"},
        {"c:\\ lead", devices / "c:/ lead"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hostPath(layout(), c.windows), c.host) << c.windows;
    EXPECT_EQ(hostPath(HostLayout::fromEnvironment(), "c:\\x"),
              devices / "c:/x"); // the environment's layout
}

// Messages name a host file as the player knows it: by its drive path where a drive holds it.
TEST_F(HostPathsTest, AHostFileOnADriveIsNamedByItsDrivePath) {
    const fs::path devices = home() / "dosdevices";
    fs::create_directories(home() / "drive_c" / "quake2" / "baseq2");
    fs::create_directories(root() / "cdrom" / "maps");
    fs::create_directories(devices);
    // A relative link target counts from the folder that holds the link, so this leads from
    // dosdevices to drive_c beside it.
    fs::create_symlink("../drive_c", devices / "c:");
    fs::create_symlink(root() / "cdrom", devices / "d:");
    fs::create_symlink("/", devices / "z:"); // Wine's whole host: names nothing
    struct Case {
        fs::path host;
        std::optional<std::string> windows;
    };
    // Only folders were created, so the files named here need not exist. A path may also run
    // through the drive link itself, as the second case does, and the root of a drive keeps its
    // backslash.
    const Case cases[] = {
        {home() / "drive_c/quake2/baseq2/config.cfg", "c:\\quake2\\baseq2\\config.cfg"},
        {devices / "c:/quake2/config.cfg", "c:\\quake2\\config.cfg"},
        {home() / "drive_c", "c:\\"},
        {root() / "cdrom/maps/q2dm1.bsp", "d:\\maps\\q2dm1.bsp"},
        {root() / "elsewhere/config.cfg", std::nullopt},
        {"/etc/passwd", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(windowsPathOf(layout(), c.host), c.windows) << c.host;
}

// A translation only translates: drive c: is made by the program's start, never by looking at a
// path on it; one the start could not make ready is reported with why.
TEST_F(HostPathsTest, TranslatingAPathWritesNothing) {
    EXPECT_EQ(hostPath(layout(), "c:\\games\\Tobrix\\Q2SKULL.avi"),
              home() / "dosdevices" / "c:/games/Tobrix/Q2SKULL.avi");
    EXPECT_FALSE(fs::exists(home()));

    // The stored failure concerns drive c: alone: a path on it throws with that text, in either
    // letter case, while one on d: is still translated.
    HostLayout failed = layout();
    failed.ownDriveCFailure = "Cannot create drive c: why";
    // EXPECT_THROW checks only the type, so the inner handler compares the text and throws the
    // error on.
    EXPECT_THROW(
        {
            try {
                hostPath(failed, "C:\\x.cfg");
            } catch (const AppError& error) {
                EXPECT_STREQ(error.what(), "Cannot create drive c: why");
                throw;
            }
        },
        AppError);
    EXPECT_EQ(hostPath(failed, "d:\\x.cfg"), home() / "dosdevices" / "d:/x.cfg");
    EXPECT_FALSE(fs::exists(home()));

    linkOwnDriveC(layout());
    EXPECT_TRUE(fs::is_symlink(home() / "dosdevices" / "c:"));
    EXPECT_TRUE(fs::is_directory(driveC()));
}

TEST_F(HostPathsTest, AWinePrefixIsUsedAndNeverWrittenTo) {
    fs::path prefix = root() / "wine";
    fs::create_directories(prefix);
    // With WINEPREFIX set, the same drive path leads into the prefix. Nothing is made there, nor
    // are the program's own drive folders made in its home.
    remember("WINEPREFIX", prefix.string());
    EXPECT_EQ(hostPath(layout(), "C:\\quake2\\quake2.exe"),
              prefix / "dosdevices" / "c:/quake2/quake2.exe");
    EXPECT_TRUE(fs::is_empty(prefix));
    EXPECT_FALSE(fs::exists(home() / "drive_c"));
    EXPECT_FALSE(fs::exists(home() / "dosdevices"));
}

TEST_F(HostPathsTest, DotsStayOnTheDriveAndExistingNamesAreFoundInAnyLetterCase) {
    const fs::path c = home() / "dosdevices" / "c:";
    linkOwnDriveC(layout());
    fs::create_directories(driveC() / "games" / "Tobrix" / "Sub");
    fs::create_directories(driveC() / "jeux" / "\xC3\x89t\xC3\xA9"); // "Été" on the host
    writeBytes(driveC() / "games" / "Tobrix" / "Q2.cfg", "x");
    struct Case {
        std::string windows;
        fs::path host;
    };
    // ".." stops at the root of the drive, so "c:\\..\\..\\..\\x" is still "c:/x". Names are
    // matched against the disk one by one: GAMES and TOBRIX take their existing spelling, and from
    // the first missing name on the text stays as typed, as in "new\\Made.cfg".
    const Case cases[] = {
        {"c:\\..\\user.reg", c / "user.reg"},
        {"c:\\..\\..\\..\\x", c / "x"},
        {"\\..\\dosdevices\\x", c / "dosdevices/x"},
        {"c:..\\x", c / "x"},
        {"c:\\games\\..\\..\\games\\.\\Tobrix", c / "games/Tobrix"},
        {"d:\\..\\x", home() / "dosdevices" / "d:/x"},
        {"C:\\GAMES\\TOBRIX\\q2.CFG", c / "games/Tobrix/Q2.cfg"},
        {"c:\\Games\\tobrix\\SUB\\new\\Made.cfg", c / "games/Tobrix/Sub/new/Made.cfg"},
        {"c:\\GAMES\\New\\", c / "games/New/"},
        {"c:\\JEUX\\\xC9T\xC9", c / "jeux/\xC3\x89t\xC3\xA9"}, // "ÉTÉ" finds "Été"
        {"c:\\jeux\\\xE9t\xE9", c / "jeux/\xC3\x89t\xC3\xA9"}, // "été" too
    };
    // Both sides are normalised as text, so "." and doubled slashes do not count. A path that
    // climbed out of the drive would still differ.
    for (const Case& each : cases)
        EXPECT_EQ(hostPath(layout(), each.windows).lexically_normal(), each.host.lexically_normal())
            << each.windows;
    // Compared once without normalising, to show that the result itself has the spelling found on
    // the disk.
    EXPECT_EQ(hostPath(layout(), "C:\\GAMES\\TOBRIX\\q2.CFG"), c / "games/Tobrix/Q2.cfg");
}

TEST_F(HostPathsTest, WindowsTextAndHostPathsMeetInOneConversion) {
    EXPECT_EQ(hostPathFromAnsi("caf\xE9 \x80"), fs::path("caf\xC3\xA9 \xE2\x82\xAC"));
    EXPECT_EQ(spelledInAnsi(fs::path("caf\xC3\xA9 \xE2\x82\xAC")), "caf\xE9 \x80");
    EXPECT_FALSE(spelledInAnsi(fs::path("\xD0\xA0\xD0\xB0\xD0\xB1"))); // Cyrillic
    EXPECT_EQ(ansiFromHostPath(fs::path("/\xD0\xA0\xD0\xB0\xD0\xB1/\xC3\xA9")),
              std::string("/???") + "/\xE9");
    for (std::string_view ansi : {"c:\\x\\caf\xE9.bat", "/tmp/caf\xE9.bat"})
        EXPECT_EQ(spelledInAnsi(hostPath(layout(), ansi).filename()), "caf\xE9.bat") << ansi;
}

TEST_F(HostPathsTest, ADesktopWindows1252CannotSpellIsReachedThroughDriveC) {
    // Seven Cyrillic letters, which become the seven question marks expected at the end.
    const fs::path desktop = root() / "\xD0\xA0\xD0\xB0\xD0\xB1\xD0\xBE\xD1\x87\xD0\xB8\xD0\xB9";
    writeBytes(root() / "config" / "user-dirs.dirs",
               "XDG_DESKTOP_DIR=\"" + desktop.string() + "\"\n");
    // The desktop has no spelling in Windows-1252, so a path on drive c: is returned that can be
    // spelled and leads to the same folder, as the equivalent check below shows.
    EXPECT_EQ(hostDesktopFolder(layout()), "c:\\windows\\desktop");
    EXPECT_TRUE(fs::is_directory(desktop));
    EXPECT_TRUE(fs::equivalent(hostPath(layout(), "c:\\windows\\desktop"), desktop));
    EXPECT_EQ(hostDesktopFolder(layout()), "c:\\windows\\desktop"); // the link is kept

    // Under a Wine prefix: Wine's own link of the user's desktop, else the name with "?".
    fs::path prefix = root() / "wine";
    fs::create_directories(prefix / "drive_c" / "users" / "player");
    fs::create_directory_symlink(desktop, prefix / "drive_c" / "users" / "player" / "Desktop");
    remember("WINEPREFIX", prefix.string());
    EXPECT_EQ(hostDesktopFolder(layout()), "c:\\users\\player\\Desktop");
    // Without that link nothing spellable leads to the desktop, and only the text with "?" is
    // left.
    fs::remove(prefix / "drive_c" / "users" / "player" / "Desktop");
    EXPECT_EQ(hostDesktopFolder(layout()), root().string() + "/???????");
}

TEST_F(HostPathsTest, LayoutFollowsTheEnvironment) {
    EXPECT_EQ(layout().home, home());
    EXPECT_EQ(layout().hiveFile(), home() / "user.reg");
    remember("SETWRIGHT_HOME", std::nullopt);
    EXPECT_EQ(layout().home, root() / "data" / "setwright");
    // An empty variable counts as unset, so the home falls back to .local/share under the user's
    // folder. SETWRIGHT_HOME comes before both.
    remember("XDG_DATA_HOME", "");
    EXPECT_EQ(layout().home, root() / "user" / ".local" / "share" / "setwright");
}

} // namespace
} // namespace setwright
