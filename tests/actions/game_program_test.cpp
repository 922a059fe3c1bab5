#include "actions/app/program_layout.h"
#include "actions/game_program.h"
#include "model/app_error.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;

class GameProgramTest : public test::TempHome {
protected:
    // An executable file `name` in the folder bin/<folder>.
    fs::path program(const std::string& folder, const std::string& name) {
        const fs::path file = root() / "bin" / folder / name;
        test::writeBytes(file, "#!/bin/sh\n");
        // The execute permission is what makes the file count as a program; a file from writeBytes
        // alone is passed over.
        fs::permissions(file, fs::perms::owner_all);
        return file;
    }
    std::string bin(const std::string& folder) const { return (root() / "bin" / folder).string(); }
    std::optional<GameCommand> find(std::string_view named, const std::string& pathList) {
        return findGameCommand(programHostLayout(), named, pathList, "c:\\quake2\\quake2.exe");
    }
};

TEST_F(GameProgramTest, WithoutANameTheFirstNativeEngineInPathIsTaken) {
    const fs::path yquake2 = program("a", "yquake2");
    const fs::path quake2 = program("b", "quake2");
    const fs::path q2pro = program("c", "q2pro");
    program("d", "wine");
    test::writeBytes(root() / "bin" / "e" / "yquake2", "not executable");
    struct Case {
        std::string pathList;
        std::optional<fs::path> found;
    };
    // In the first case yquake2 wins although its folder comes last, because names are ranked
    // before folders. The empty entries in "::" do not stop the search from reaching q2pro.
    const Case cases[] = {
        {bin("c") + ":" + bin("b") + ":" + bin("a"), yquake2}, // the name's rank decides
        {bin("c") + ":" + bin("b"), quake2},
        {"::" + bin("c"), q2pro},
        {bin("e") + ":" + bin("c"), q2pro}, // a file that is not executable is passed over
        {bin("d"), std::nullopt},           // Wine, but no Windows game in drive c:
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<GameCommand> command = find("", c.pathList);
        // Has to stop the test on a mismatch, since the checks below read both optionals.
        ASSERT_EQ(command.has_value(), c.found.has_value()) << c.pathList;
        if (command) {
            EXPECT_EQ(command->words, std::vector<std::string>{c.found->string()});
            EXPECT_FALSE(command->throughWine);
        }
    }
}

// The chosen engine's program comes before the others; a name the player gave before it.
TEST_F(GameProgramTest, TheChosenEnginesProgramIsTakenFirst) {
    const fs::path yquake2 = program("a", "yquake2");
    const fs::path q2pro = program("c", "q2pro");
    const fs::path mine = program("m", "mine");
    const std::string pathList = bin("a") + ":" + bin("c") + ":" + bin("m");
    const auto found = [&](std::string_view named, std::string_view preferred) {
        return findGameCommand(programHostLayout(), named, pathList, "c:\\quake2\\quake2.exe",
                               preferred)
            ->words;
    };
    EXPECT_EQ(found("", "q2pro"), std::vector<std::string>{q2pro.string()});
    EXPECT_EQ(found("", "yquake2"), std::vector<std::string>{yquake2.string()});
    EXPECT_EQ(found("mine", "q2pro"), std::vector<std::string>{mine.string()});
    // Not installed: the usual search.
    EXPECT_EQ(found("", "absent"), std::vector<std::string>{yquake2.string()});
}

TEST_F(GameProgramTest, WithoutANativeEngineTheWindowsGameRunsThroughWine) {
    const fs::path wine = program("w", "wine");
    // The game gets no execute permission, as Wine is the program that is started and the game is
    // only its argument.
    const fs::path game = hostPath(programHostLayout(), "c:\\quake2\\quake2.exe");
    test::writeBytes(game, "MZ");
    std::optional<GameCommand> command = find("", bin("w"));
    ASSERT_TRUE(command);
    EXPECT_EQ(command->words, (std::vector<std::string>{wine.string(), game.string()}));
    EXPECT_TRUE(command->throughWine);
    // A native engine still comes first.
    const fs::path q2pro = program("n", "q2pro");
    EXPECT_EQ(find("", bin("w") + ":" + bin("n"))->words, std::vector<std::string>{q2pro.string()});
}

TEST_F(GameProgramTest, ANamedProgramIsACommandInPathOrAFullPath) {
    const fs::path mine = program("m", "my engine");
    program("a", "yquake2");
    // The name given wins over yquake2, though that engine's folder comes earlier in the list.
    EXPECT_EQ(find("my engine", bin("a") + ":" + bin("m"))->words,
              std::vector<std::string>{mine.string()});
    // A full path is used as it is, so an empty list does no harm.
    EXPECT_EQ(find(mine.string(), "")->words, std::vector<std::string>{mine.string()});
    // These fail in four ways: an unknown command, a full path to nothing, a full path to a
    // folder, and a relative path, which is refused although "my engine" is in the list.
    for (const std::string& missing : {std::string("nothing"), (root() / "none").string(), bin("m"),
                                       std::string("./my engine")}) {
        try {
            find(missing, bin("a") + ":" + bin("m"));
            ADD_FAILURE() << missing << " was accepted";
        } catch (const AppError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot find the game program '" + missing +
                                                     "' (a command in PATH or a full path)");
        }
    }
}

// A launcher starts from another folder than the one the program was named in: a relative name or
// PATH entry is found from the current folder and kept as the path from the root.
TEST_F(GameProgramTest, ARelativeNameOrPathEntryIsKeptAsAPathFromTheRoot) {
    const fs::path probe = program("r", "probe");
    const fs::path yquake2 = program("a", "yquake2");
    const fs::path before = fs::current_path();
    fs::current_path(root());
    struct Case {
        std::string named;
        std::string pathList;
        fs::path found;
    };
    const Case cases[] = {
        {"bin/r/probe", "", probe},     {"./bin/r/probe", "", root() / "." / "bin" / "r" / "probe"},
        {"probe", "bin/r", probe},      {"", "bin/a", yquake2},
        {"", "nowhere:bin/a", yquake2},
    };
    for (const Case& c : cases) {
        const std::optional<GameCommand> command = find(c.named, c.pathList);
        ASSERT_TRUE(command) << c.named << " in " << c.pathList;
        ASSERT_EQ(command->words.size(), 1u);
        EXPECT_TRUE(fs::path(command->words[0]).is_absolute()) << command->words[0];
        EXPECT_EQ(command->words[0], c.found.string()) << c.named << " in " << c.pathList;
    }
    fs::current_path(before);
}

// A desktop looks the program up before it expands "%%": a program whose path holds a "%" is
// started through env, which takes the path as an argument; one that env cannot take is refused.
TEST_F(GameProgramTest, AProgramWithAPercentSignIsStartedThroughEnvOrRefused) {
    const fs::path env = program("tools", "env");
    const fs::path percent = program("100%", "probe");
    EXPECT_EQ(find(percent.string(), bin("tools"))->words,
              (std::vector<std::string>{env.string(), percent.string()}));
    // The chosen engine's program, found in PATH without being named, goes the same way.
    const fs::path preferred = program("100%", "q2pro");
    EXPECT_EQ(findGameCommand(programHostLayout(), "", bin("100%") + ":" + bin("tools"),
                              "c:\\quake2\\quake2.exe", "q2pro")
                  ->words,
              (std::vector<std::string>{env.string(), preferred.string()}));
    const fs::path equals = program("a%=b", "probe");
    for (const auto& [named, pathList] :
         {std::pair{equals.string(), bin("tools")}, std::pair{percent.string(), bin("none")}}) {
        try {
            find(named, pathList);
            ADD_FAILURE() << named << " was accepted";
        } catch (const AppError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "The game program " + named +
                          " holds a \"%\" in its path, which no launcher can start: move it or "
                          "name it through a link without one");
        }
    }
}

// A launcher's file is UTF-8 and holds no control character; a program whose name it cannot hold
// is refused, not written.
TEST_F(GameProgramTest, AProgramTheLauncherCannotNameIsRefused) {
    const fs::path lineBreak = program("odd", "line\nbreak");
    program("not utf-8 \xE9", "probe"); // found through PATH, in the host's bytes
    for (const auto& [named, pathList] : {std::pair{lineBreak.string(), std::string()},
                                          std::pair{std::string("probe"), bin("not utf-8 \xE9")}}) {
        try {
            find(named, pathList);
            ADD_FAILURE() << named << " was accepted";
        } catch (const AppError& error) {
            EXPECT_NE(std::string(error.what()).find("which no launcher can start"),
                      std::string::npos)
                << error.what();
        }
    }
}

} // namespace
} // namespace setwright
