/*
 * Drives StoredState through first starts, normal starts, failed starts and partial uninstalls
 * against a registry under a temporary home, with fakes for the folder question, the player and
 * the message box. The fakes of one ProgramRun append to a shared EventLog, so a test can check
 * both what happened and in which order. The fixture looks at the registry through a fresh
 * HiveRegistry on the same layout, so its answers do not rest on the run's own objects. A second
 * ProgramRun within a test stands for the next start of the program.
 */
#include "actions/app/program_layout.h"
#include "actions/stored_state.h"
#include "model/app_error.h"
#include "platform/hive_registry.h"
#include "tests/support/error_message.h"
#include "tests/support/lnkinfo.h"
#include "tests/support/temp_home.h"

#include <functional>
#include <gtest/gtest.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;
using test::runLnkinfo;

// Everything the fakes see, in order.
using EventLog = std::vector<std::string>;

// Answers at once with a preset text and records the question, so a log without "ask" shows that
// the start did not put it to the player.
class FakePrompt : public InstallFolderPrompt {
public:
    explicit FakePrompt(EventLog& log) : log_(log) {}
    std::string answer = std::string(defaultInstallFolder); // what Cancel gives
    std::string askInstallFolder() override {
        log_.push_back("ask");
        return answer;
    }

private:
    EventLog& log_;
};

// A player that can open any file that exists on the host, as the real one opens clips.
class FakePlayer : public AnimationPlayer {
public:
    FakePlayer(EventLog& log, HostLayout layout) : log_(log), layout_(std::move(layout)) {}
    void setClipPath(const std::string& path) override {
        // This test comes before the logging, so setting the clip already held, in any letter
        // case, or clearing a player that is empty leaves no event and does not stop playback.
        if (sameIgnoringCase(path, clip_) || (path.empty() && clip_.empty()))
            return;
        log_.push_back("clip " + path);
        // The old clip is given up before the new one is checked, so a failed open leaves the
        // player stopped and empty.
        playing_ = false;
        clip_.clear();
        // The path is a program path such as c:\games\Tobrix\Q2SKULL.avi, so hostPath must turn it
        // into the host's file before the disk is asked.
        if (path.empty() || !fs::is_regular_file(hostPath(layout_, path)))
            throw AppError("Cannot open AVI");
        clip_ = path;
    }
    const std::string& clipPath() const override { return clip_; }
    void play() override {
        // An empty player throws before anything is logged, so this failure leaves no trace in the
        // event log.
        if (clip_.empty())
            throw AppError("Cannot open AVI");
        // Playing a clip that already plays succeeds without a second "play" event.
        if (!playing_)
            log_.push_back("play");
        playing_ = true;
    }
    bool playing() const { return playing_; }

private:
    static bool sameIgnoringCase(const std::string& a, const std::string& b) {
        // The sizes must be compared first: std::equal with three iterators reads as many
        // characters of b as a has. The casts below keep bytes above 0x7F within the range
        // std::tolower accepts.
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    }
    EventLog& log_;
    HostLayout layout_;
    std::string clip_;
    bool playing_ = false;
};

class FakeMessages : public PlainMessages {
public:
    explicit FakeMessages(EventLog& log) : log_(log) {}
    void showPlainMessage(const std::string& text) override { log_.push_back("message " + text); }

private:
    EventLog& log_;
};

// One run of the program: what the main window owns.
struct ProgramRun {
    explicit ProgramRun(const HostLayout& layout)
        : registry(layout), stored(registry), shellLink(registry, layout), prompt(log),
          player(log, layout), messages(log) {}

    std::string startUp() {
        return test::messageOf([&] { stored.startUp(shellLink, prompt, player); });
    }
    std::string uninstall() {
        return test::messageOf([&] { stored.partialUninstall(messages); });
    }

    // The order of these members matters. They are built from top to bottom, so the registry
    // exists before stored and shellLink receive it, and the log outlives the fakes that refer to
    // it.
    EventLog log;
    HiveRegistry registry;
    StoredState stored;
    PBShellLink shellLink;
    FakePrompt prompt;
    FakePlayer player;
    FakeMessages messages;
};

// KeyOnly means the program key exists without its settings section, and a start from there still
// asks for the folder. Configured depends on the section alone, not on which values it holds.
enum class State { Absent, KeyOnly, Configured };

class StoredStateTest : public test::TempHome {
protected:
    State state() {
        HiveRegistry registry(programHostLayout());
        if (!registry.keyExists("tobrix"))
            return State::Absent;
        return registry.keyExists("tobrix\\tobrix") ? State::Configured : State::KeyOnly;
    }
    // Looks only in the settings section tobrix\tobrix and gives nullopt when the value is not
    // there. Values of the outer key, such as GameEngine, are not found this way.
    std::optional<std::string> value(const std::string& name) {
        HiveRegistry registry(programHostLayout());
        auto v = registry.readValue("tobrix\\tobrix", name);
        return v ? std::optional<std::string>(v->data) : std::nullopt;
    }
    fs::path ownShortcut() const { return desktop() / "Tobrix.lnk"; }
};

TEST_F(StoredStateTest, FirstStartStoresBothPathsAndWritesTheOwnShortcut) {
    EXPECT_EQ(state(), State::Absent);
    ProgramRun run(programHostLayout());
    EXPECT_EQ(run.startUp(), test::kNoError);
    // The prompt's default answer becomes the folder part of the clip path, and the whole event
    // list is compared, so an extra question or a second clip change would fail here too.
    EXPECT_EQ(run.log, (EventLog{"ask", "clip c:\\games\\Tobrix\\Q2SKULL.avi", "play"}));
    EXPECT_EQ(state(), State::Configured);
    EXPECT_EQ(value("filename"), "c:\\games\\Tobrix\\Q2SKULL.avi");
    EXPECT_EQ(value("fileico"), "c:\\games\\Tobrix\\q2ico.ico");
    EXPECT_EQ(run.stored.installFolder(), "c:\\games\\Tobrix\\");
    EXPECT_TRUE(run.player.playing());
    ASSERT_TRUE(run.stored.heldStore() && run.stored.heldStore()->holdsKey());

    test::LnkInfo info = runLnkinfo(ownShortcut());
    ASSERT_EQ(info.exitCode, 0) << info.output;
    EXPECT_EQ(info.fields["Local path"], "c:\\games\\Tobrix\\Tobrix.exe");
    EXPECT_EQ(info.fields["Working directory"], "c:\\games\\Tobrix\\");
    EXPECT_EQ(info.fields["Icon location"], "c:\\games\\Tobrix\\q2ico.ico");
    EXPECT_FALSE(info.has("Command line arguments"));

    // The next start is a normal one: no question, the stored clip plays.
    fs::remove(ownShortcut());
    // The shortcut was deleted just above, so its absence after this run shows that a normal start
    // does not write it.
    ProgramRun next(programHostLayout());
    EXPECT_EQ(next.startUp(), test::kNoError);
    EXPECT_EQ(next.log, (EventLog{"clip c:\\games\\Tobrix\\Q2SKULL.avi", "play"}));
    EXPECT_FALSE(fs::exists(ownShortcut()));
}

// The answer is joined to the file name as typed, with no backslash added: c:\games\x gives
// c:\games\xQ2SKULL.avi, which does not exist. The clip is tried before the settings section is
// made, so only the program key is left behind and the next start is a first start again.
TEST_F(StoredStateTest, AClipThatCannotBeOpenedStopsTheFirstStartBeforeAnythingIsStored) {
    ProgramRun run(programHostLayout());
    run.prompt.answer = "c:\\games\\x";
    EXPECT_EQ(run.startUp(), "Cannot open AVI");
    EXPECT_EQ(run.log, (EventLog{"ask", "clip c:\\games\\xQ2SKULL.avi"}));
    EXPECT_EQ(state(), State::KeyOnly);
    EXPECT_FALSE(fs::exists(ownShortcut()));
    // The answered folder stays in memory although no value was stored from it.
    EXPECT_EQ(run.stored.installFolder(), "c:\\games\\x");

    ProgramRun next(programHostLayout()); // asks again
    EXPECT_EQ(next.startUp(), test::kNoError);
    EXPECT_EQ(next.log.front(), "ask");
    EXPECT_EQ(state(), State::Configured);
}

TEST_F(StoredStateTest, AMissingClipValueAtANormalStartIsReportedAndNothingIsWritten) {
    {
        HiveRegistry registry(programHostLayout());
        // Making the settings section is enough to turn the next start into a normal one. Only
        // fileico is set, so filename is the value that is missing.
        ASSERT_TRUE(registry.createKey("tobrix\\tobrix"));
        ASSERT_TRUE(registry.setStringValue("tobrix\\tobrix", "fileico", "c:\\i.ico"));
    }
    // The hive is compared byte for byte, which would show a change to any key and not just to the
    // program's own.
    const std::string before = test::readBytes(hive());
    ProgramRun run(programHostLayout());
    EXPECT_EQ(run.startUp(), "Cannot open AVI");
    EXPECT_EQ(run.log, EventLog{}); // no question; the empty path changes nothing
    EXPECT_EQ(test::readBytes(hive()), before);
    EXPECT_FALSE(fs::exists(ownShortcut()));
}

TEST_F(StoredStateTest, FailuresLateInTheFirstStartKeepWhatWasStored) {
    // The own shortcut cannot be written: both values are already stored, so the next start is a
    // normal one.
    test::writeBytes(root() / "blocked", "a file where the desktop should be");
    {
        HiveRegistry registry(programHostLayout());
        // With the Desktop folder pointing at a regular file, no shortcut can be created below it,
        // so the save fails after both values are stored.
        ASSERT_TRUE(
            registry.setStringValue(shellFoldersKey, "Desktop", (root() / "blocked").string()));
    }
    ProgramRun run(programHostLayout());
    EXPECT_EQ(run.startUp(), "Write error.");
    EXPECT_EQ(state(), State::Configured);
    EXPECT_EQ(value("fileico"), "c:\\games\\Tobrix\\q2ico.ico");
    EXPECT_TRUE(run.player.playing());

    ProgramRun next(programHostLayout());
    EXPECT_EQ(next.startUp(), test::kNoError);
    EXPECT_EQ(next.log, (EventLog{"clip c:\\games\\Tobrix\\Q2SKULL.avi", "play"}));
}

TEST_F(StoredStateTest, PartialUninstallRemovesTheKeyFromAnyState) {
    ProgramRun run(programHostLayout());
    EXPECT_EQ(run.uninstall(), test::kNoError); // absent: nothing to delete, same message
    EXPECT_EQ(run.log, (EventLog{"message Registry values are removed"}));

    EXPECT_EQ(run.startUp(), test::kNoError);
    ASSERT_EQ(state(), State::Configured);
    run.stored.storeGameEngine(GameEngine::Q2pro); // goes with the key
    // Drops the events of the start, so the list below holds just the messages of the two
    // uninstalls that follow.
    run.log.clear();
    EXPECT_EQ(run.uninstall(), test::kNoError);
    EXPECT_FALSE(run.registry.readValue("tobrix", "GameEngine"));
    EXPECT_EQ(run.uninstall(), test::kNoError);
    EXPECT_EQ(run.log, (EventLog{"message Registry values are removed",
                                 "message Registry values are removed"}));
    EXPECT_EQ(state(), State::Absent);
    EXPECT_FALSE(run.stored.heldStore());
    EXPECT_TRUE(run.player.playing()); // nothing else changes
    EXPECT_TRUE(fs::exists(ownShortcut()));
    // The deletion must stay within the program's key; the shell folders live in the same registry
    // and have to survive.
    EXPECT_TRUE(HiveRegistry(programHostLayout()).readValue(shellFoldersKey, "Desktop"));

    // The next start runs the first start again and replaces the own shortcut.
    fs::resize_file(ownShortcut(), 0);
    // The shortcut was cut to zero bytes just above, so a larger size after this run proves that
    // it was written anew.
    ProgramRun next(programHostLayout());
    EXPECT_EQ(next.startUp(), test::kNoError);
    EXPECT_EQ(next.log.front(), "ask");
    EXPECT_GT(fs::file_size(ownShortcut()), 0u);
}

// Another running copy makes the key again just after this copy's delete has looked for it.
class KeyMadeAgainAfterDelete final : public Registry {
public:
    explicit KeyMadeAgainAfterDelete(Registry& inner) : inner_(inner) {}
    bool keyExists(std::string_view key) override { return inner_.keyExists(key); }
    bool createKey(std::string_view key) override { return inner_.createKey(key); }
    std::optional<RegistryValue> readValue(std::string_view key, std::string_view name) override {
        return inner_.readValue(key, name);
    }
    bool setValue(std::string_view key, std::string_view name,
                  const RegistryValue& value) override {
        return inner_.setValue(key, name, value);
    }
    KeyDeletion deleteKeyTree(std::string_view key) override {
        // The result is taken before the key comes back, so the caller hears what its own delete
        // met, while any later lookup finds the key present.
        const KeyDeletion result = inner_.deleteKeyTree(key);
        inner_.createKey(key);
        return result;
    }

private:
    Registry& inner_;
};

TEST_F(StoredStateTest, AKeyThatWasNotThereIsRemovedEvenWhenAnotherCopyMakesItAgain) {
    HiveRegistry hive(programHostLayout());
    KeyMadeAgainAfterDelete registry(hive);
    StoredState stored(registry);
    // The first delete finds no key and the wrapper then makes one; the second deletes a real key,
    // which comes back as well. Neither case counts as a failure, so both calls give nullopt.
    EXPECT_EQ(stored.removeProgramKey(), std::nullopt);
    EXPECT_EQ(stored.removeProgramKey(), std::nullopt); // deleted this time
}

// "Game spelling" and the game program: read one way after a start, after Partial Uninstall and on
// the command line, and stored at once through a store of their own.
TEST_F(StoredStateTest, TheStoredChoicesAreReadWithoutMakingTheKeyAgain) {
    ProgramRun run(programHostLayout());
    EXPECT_FALSE(run.stored.storedGameSpelling()); // nothing stored, nothing opened
    EXPECT_EQ(run.stored.storedGameProgram(), "");
    EXPECT_EQ(state(), State::Absent);

    run.stored.storeGameSpelling(true);
    run.stored.storeGameProgram("/usr/games/quake2");
    EXPECT_EQ(state(), State::KeyOnly); // the values of the program key make no settings section
    // The key already exists here but has no settings section, so this is still a first start, and
    // it must keep the two choices stored before it.
    ASSERT_EQ(run.startUp(), test::kNoError);
    EXPECT_TRUE(run.stored.storedGameSpelling());
    EXPECT_EQ(run.stored.storedGameProgram(), "/usr/games/quake2");

    // A new run reads them through a store of its own once the key is there.
    ProgramRun next(programHostLayout());
    EXPECT_TRUE(next.stored.storedGameSpelling());
    EXPECT_EQ(next.stored.storedGameProgram(), "/usr/games/quake2");
    EXPECT_FALSE(next.stored.heldStore());

    ASSERT_EQ(run.uninstall(), test::kNoError);
    EXPECT_FALSE(run.stored.storedGameSpelling());
    EXPECT_EQ(run.stored.storedGameProgram(), "");
    EXPECT_EQ(state(), State::Absent); // looking did not make it again

    run.stored.storeGameProgram("q2pro"); // after Partial Uninstall the key comes back
    EXPECT_EQ(state(), State::KeyOnly);
    EXPECT_EQ(run.stored.storedGameProgram(), "q2pro");
    // Storing leaves a store held by the run, unlike the mere reading that next did above.
    ASSERT_TRUE(run.stored.heldStore());
}

} // namespace
} // namespace setwright
