// The alias blocks exec'd the way the game's engine runs a config file: a small console that
// follows what the engine does with a line, an alias, a "$name" and a key binding.
#include "generators/generators.h"
#include "model/ascii_text.h"
#include "model/option_values.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace setwright {
namespace {

// Changes only the ASCII letters, so the result doesn't depend on the locale and bytes above 0x7F
// pass through.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// Text goes from execFile or a key through run, which cuts it into commands, to command, which
// expands, splits and carries out each one. An alias sends its body back through run, so the calls
// nest and an alias must not lead back to itself. Whatever can't be carried out is added to
// problems and the run goes on, which lets a test compare the full list in the order it arose.
class GameConsole {
public:
    // Settings the game defines, by name with regard to letter case.
    std::map<std::string, std::string> settings = {{"fov", "90"},          {"crosshair", "0"},
                                                   {"hand", "0"},          {"cl_pitchspeed", "150"},
                                                   {"cl_testlights", "0"}, {"msg", "1"}};
    std::vector<std::string> problems;
    std::vector<std::string> waves;
    // Holds just the first word after echo: "echo Salute prepared" is kept as "Salute".
    std::vector<std::string> echoes;

    void execFile(std::string_view text) {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            // The last line counts even when no line break follows it.
            if (end == std::string_view::npos) {
                end = text.size();
            }
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            run(line);
            start = end + 1;
        }
    }

    // The key's binding runs on a press; a "+" binding runs its "-" twin on the release.
    void press(const std::string& key) {
        const auto bound = binds_.find(key);
        if (bound == binds_.end()) {
            problems.push_back("unbound key " + key);
            return;
        }
        // Copied because the commands may bind the same key anew, as hand switching and the
        // gestures do. The release below has to belong to the binding that was pressed.
        const std::string binding = bound->second;
        run(binding);
        if (!binding.empty() && binding.front() == '+') {
            run("-" + binding.substr(1));
        }
    }

    // Pressed down and held: only the "+" half runs; let go: the "-" half.
    void hold(const std::string& key) { run(binds_.at(key)); }
    // Looks the binding up again and swaps its first character for "-", so "+zoom" runs "-zoom".
    // The key has to be bound to a "+" command.
    void release(const std::string& key) { run("-" + binds_.at(key).substr(1)); }

private:
    // A text cut into commands at every ";" outside quotes; a command whose quotes don't close is
    // discarded, as the engine discards the line.
    void run(std::string_view text) {
        bool quoted = false;
        std::size_t start = 0;
        // Runs one step past the end so that the last command is handed over without a closing
        // ";". The end is tested before the character is read.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] == '"') {
                quoted = !quoted;
            }
            if (i == text.size() || (!quoted && text[i] == ';')) {
                command(text.substr(start, i - start));
                start = i + 1;
            }
        }
    }

    void command(std::string_view raw) {
        // Has to come before the expansion, so that a discarded command reports nothing about its
        // "$" names. An open quote also hides each later ";", so the rest of the line is dropped
        // with it.
        if (std::count(raw.begin(), raw.end(), '"') % 2 != 0) {
            problems.push_back("unmatched quote, discarded: " + std::string(raw));
            return;
        }
        // Expanding before the split means that a value with a blank in it turns into several
        // words, unless it is quoted.
        const std::string expanded = expand(raw);
        std::vector<std::string> words;
        std::size_t i = 0;
        while (i < expanded.size()) {
            if (expanded[i] == ' ' || expanded[i] == '\t') {
                ++i;
            } else if (expanded.compare(i, 2, "//") == 0) {
                break;
            } else if (expanded[i] == '"') {
                // The even count above doesn't rule this out: a quote inside an unquoted word, or
                // one that came in with a setting's value, can leave another without its partner.
                const std::size_t close = expanded.find('"', i + 1);
                if (close == std::string::npos) {
                    problems.push_back("unmatched quote, discarded: " + std::string(raw));
                    return;
                }
                words.push_back(expanded.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                // An unquoted word ends only at a blank, so a quote in the middle of it becomes
                // part of the word.
                const std::size_t end = expanded.find_first_of(" \t", i);
                words.push_back(expanded.substr(i, end == std::string::npos ? end : end - i));
                i = end == std::string::npos ? expanded.size() : end;
            }
        }
        // Reached by empty lines, comments and the gap after a trailing ";", none of which is a
        // problem.
        if (words.empty()) {
            return;
        }
        const std::string name = lower(words[0]);
        // Only the third word is stored, so a body of several words has to be quoted. With fewer
        // than three words the branch isn't taken, and the line ends up as an unknown command
        // unless an alias or setting has that name.
        if (name == "alias" && words.size() >= 3) {
            aliases_[lower(words[1])] = words[2];
        } else if (name == "bind" && words.size() >= 3) {
            binds_[words[1]] = words[2];
        } else if (name == "set" && words.size() >= 3) {
            // Creates the setting when there is none, which is how rj_hand comes to exist before
            // "$rj_hand" is read.
            settings[words[1]] = words[2];
        } else if (name == "wave" && words.size() == 2) {
            waves.push_back(words[1]);
        } else if (name == "echo") {
            echoes.push_back(words.size() > 1 ? words[1] : "");
        } else if (kCommands.contains(name)) {
            // Commands whose effect these checks don't follow.
        } else if (const auto alias = aliases_.find(name); alias != aliases_.end()) {
            // Aliases come before settings, so an alias hides a setting of the same name.
            run(alias->second);
        } else if (const auto setting = settings.find(words[0]); setting != settings.end()) {
            // A setting's name without a value changes nothing and is no problem either.
            if (words.size() > 1) {
                setting->second = words[1];
            }
        } else {
            problems.push_back("unknown command " + words[0]);
        }
    }

    // "$name" outside quotes becomes the setting's value; a name no setting has is a problem.
    std::string expand(std::string_view raw) {
        std::string out;
        bool quoted = false;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '"') {
                quoted = !quoted;
            }
            // Text in quotes is copied as it is, so "$hand" in an alias body is read when the
            // alias runs and not when the file is loaded. That is what lets an alias save the
            // value of the moment.
            if (quoted || raw[i] != '$') {
                out.push_back(raw[i]);
                continue;
            }
            // The name ends at a blank or a quote; a ";" outside quotes can't occur here because
            // run has already cut there. With rj_hand at 0, "set hand $rj_hand" becomes "set hand
            // 0".
            std::size_t end = raw.find_first_of(" \t\"", i + 1);
            end = end == std::string_view::npos ? raw.size() : end;
            const std::string name(raw.substr(i + 1, end - i - 1));
            const auto setting = settings.find(name);
            if (setting == settings.end()) {
                // Nothing is put in place of the unknown name, so the command goes on with a word
                // missing.
                problems.push_back("no setting $" + name);
            } else {
                out += setting->second;
            }
            // One short of the end, because the loop adds one before it reads the next character.
            i = end - 1;
        }
        return out;
    }

    // Accepted without any effect. The names have to be lower case, as the command's name is
    // lowered before the search.
    inline static const std::set<std::string> kCommands = {"wait",      "use",       "centerview",
                                                           "+lookdown", "-lookdown", "+moveup",
                                                           "-moveup",   "+attack",   "-attack"};
    // Stored under lower-case names, while binds_ keeps each key as written, so a test has to
    // press a key in the spelling it was bound with.
    std::map<std::string, std::string> aliases_;
    std::map<std::string, std::string> binds_;
};

struct Block {
    const char* tickBox;
    const char* keyField;
    const char* key;
};

// The tests pick blocks by index, such as 3 for the zoom and 6 for the gestures, so the order
// matters. The keys all differ because the blocks are also loaded together, where a shared key
// would keep only its last binding.
const std::vector<Block> kBlocks = {{"CheckBox1", "Edit1", "x"},   {"CheckBox2", "Edit2", "h"},
                                    {"CheckBox3", "Edit3", "f"},   {"CheckBox15", "Edit10", "z"},
                                    {"CheckBox18", "Edit11", "q"}, {"CheckBox19", "edit12", "w"},
                                    {"CheckBox20", "Edit13", "g"}};

// Starts from fresh options and a fresh buffer each time, so the text begins with the buffer's
// initial empty line and two calls don't affect each other.
std::string aliasFile(const std::vector<Block>& ticked, ConsoleSpelling spelling) {
    OptionValues options;
    for (const Block& block : ticked) {
        options.setChecked(block.tickBox, true);
        options.setText(block.keyField, block.key);
    }
    OutputBuffers buffers;
    makeAliasBlocks(options, buffers, spelling);
    return buffers.aliasText();
}

TEST(AliasGameSpelling, EveryLineOfEveryBlockRunsAndEveryKeyWorks) {
    GameConsole game;
    game.execFile(aliasFile(kBlocks, ConsoleSpelling::Game));
    for (const Block& block : kBlocks) {
        game.press(block.key);
    }
    // Compared with an empty list and not just tested for emptiness, so that a failure prints the
    // problems themselves.
    EXPECT_EQ(game.problems, std::vector<std::string>{});
}

TEST(AliasGameSpelling, TheProgramSpellingLosesTheGesturesAndRunsUndefinedAliases) {
    GameConsole game;
    game.execFile(aliasFile({kBlocks[3], kBlocks[6]}, ConsoleSpelling::Program));
    game.press("z");
    // The first four arise while the file is loaded and the last two from the key: pressing runs
    // hand2 and releasing runs hand0, which nothing defines when the hand switching block isn't
    // ticked.
    EXPECT_EQ(game.problems, (std::vector<std::string>{
                                 "unmatched quote, discarded: alias \"gesture1\" bind g wave\"",
                                 "unmatched quote, discarded: alias \"gesture2\" bind g wave 1\"",
                                 "unmatched quote, discarded: alias \"gesture3\" bind g wave 2\"",
                                 "unmatched quote, discarded: alias \"gesture4\" bind g wave 3\"",
                                 "unknown command hand2", "unknown command hand0"}));
}

TEST(AliasGameSpelling, GesturesPlayFlipoffSaluteTauntAndWaveInTurn) {
    GameConsole game;
    game.execFile(aliasFile({kBlocks[6]}, ConsoleSpelling::Game));
    // One press more than there are gestures, to see the key come round to the first again.
    for (int i = 0; i < 5; ++i) {
        game.press("g");
    }
    EXPECT_EQ(game.problems, std::vector<std::string>{});
    EXPECT_EQ(game.waves, (std::vector<std::string>{"0", "1", "2", "3", "0"}));
    EXPECT_EQ(game.echoes,
              (std::vector<std::string>{"flipoff", "Salute", "Taunt", "Wave", "flipoff"}));
}

TEST(AliasGameSpelling, ZoomAndWideAngleGiveThePlayersOwnValuesBack) {
    GameConsole game;
    game.execFile(aliasFile({kBlocks[3], kBlocks[5]}, ConsoleSpelling::Game));
    // Set after the file is loaded, and unlike the console's starting values. Values saved at load
    // time, or a fixed 90 on release, would fail the checks below.
    game.settings["fov"] = "110";
    game.settings["crosshair"] = "3";
    game.settings["hand"] = "1";

    // Holding and releasing are separate steps here because press runs both halves and would leave
    // no chance to look at the settings in between.
    game.hold("z");
    EXPECT_EQ(game.settings["fov"], "20");
    EXPECT_EQ(game.settings["crosshair"], "1");
    EXPECT_EQ(game.settings["hand"], "2");
    game.release("z");
    EXPECT_EQ(game.settings["fov"], "110");
    EXPECT_EQ(game.settings["crosshair"], "3");
    EXPECT_EQ(game.settings["hand"], "1");

    // Starts from the values the zoom gave back, so fov has to go from 110 to 140 and return to
    // 110.
    game.hold("w");
    EXPECT_EQ(game.settings["fov"], "140");
    game.release("w");
    EXPECT_EQ(game.settings["fov"], "110");
    EXPECT_EQ(game.problems, std::vector<std::string>{});
}

TEST(AliasGameSpelling, TheFlashlightSaysItWorksInSinglePlayerOnly) {
    const std::string text = aliasFile({kBlocks[2]}, ConsoleSpelling::Game);
    // The whole text is compared, which fixes the place of the remark: after the initial empty
    // line and ahead of the bind line.
    EXPECT_EQ(text, "\r\n// the flashlight works in single player only\r\nbind f +flashlight\r\n"
                    "alias \"+flashlight\" \"cl_testlights 1\"\r\n"
                    "alias \"-flashlight\" \"cl_testlights 0\"\r\n\r\n\r\n");
}

TEST(AliasGameSpelling, BlocksThatWorkAsTheyStandAreWrittenAlike) {
    // Rocket jump, hand switching and quick weapon, each written alone in both spellings and
    // compared byte for byte.
    for (const Block& block : {kBlocks[0], kBlocks[1], kBlocks[4]}) {
        EXPECT_EQ(aliasFile({block}, ConsoleSpelling::Game),
                  aliasFile({block}, ConsoleSpelling::Program))
            << block.tickBox;
    }
}

} // namespace
} // namespace setwright
