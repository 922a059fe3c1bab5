/*
 * Holds one profile per engine and turns it into console lines, alias lines and startup shortcuts.
 * The setting tables are built at compile time and run parallel to kConsoleSettings, so index i
 * means the same row in both. The profiles are made together on the first call of engineProfile,
 * and the writers below read them through references. The console writer replaces its buffer while
 * the alias writer appends to its own. Shortcuts start from commands already planned under the
 * game's names, which are then renamed, dropped or given a raw value.
 */
#include "generators/engine_profiles.h"

#include "generators/startup_argument_names.h"
#include "generators/startup_arguments.h"
#include "model/field_names.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <utility>

namespace setwright {

namespace {

// A row the engine treats otherwise than the game: under its own name, or not at all.
struct SettingDifference {
    std::string_view gameName; // the row's, as kConsoleSettings has it
    EngineSetting setting;
};

// The name stays filled in, so makeEngineConsoleBlock still writes the line, and ignoredSettings
// lists it as well.
constexpr SettingDifference unread(std::string_view gameName) {
    return {gameName, {gameName, SettingReach::NeverRead}};
}
// Without an engineName the game's name is kept: sw_waterwarp stays sw_waterwarp, while gl_dynamic
// with "gl1_dynamic" is written and listed as gl1_dynamic.
constexpr SettingDifference otherRenderer(std::string_view gameName, std::string_view renderer,
                                          std::string_view engineName = {}) {
    return {gameName,
            {engineName.empty() ? gameName : engineName, SettingReach::OtherRenderer, renderer}};
}
// The empty engine name is what keeps the line out of the console block; gameName then serves just
// to find the row.
constexpr SettingDifference absent(std::string_view gameName) {
    return {gameName, {{}, SettingReach::Absent}};
}

// One setting per row of kConsoleSettings: the game's name taking effect (notarget, no setting at
// all), but where the differences say otherwise. A name no row has stops the build.
constexpr std::array<EngineSetting, kConsoleSettings.size()>
settingsWith(std::initializer_list<SettingDifference> differences) {
    std::array<EngineSetting, kConsoleSettings.size()> settings{};
    for (std::size_t i = 0; i < kConsoleSettings.size(); ++i) {
        const std::string_view name = kConsoleSettings[i].gameName;
        settings[i] = name.empty() ? EngineSetting{{}, SettingReach::NotASetting}
                                   : EngineSetting{name, SettingReach::TakesEffect};
    }
    for (const SettingDifference& difference : differences) {
        const auto row = std::find_if(
            kConsoleSettings.begin(), kConsoleSettings.end(),
            [&difference](const ConsoleSetting& s) { return s.gameName == difference.gameName; });
        // The empty name needs its own test, because the notarget row has an empty gameName and
        // would match it. Reaching the throw while a constexpr table is evaluated is a compile
        // error.
        if (difference.gameName.empty() || row == kConsoleSettings.end())
            throw std::logic_error("no console setting of that name");
        // The position in kConsoleSettings decides the slot, so differences may be listed in any
        // order; if two name the same row, the later one wins.
        settings[static_cast<std::size_t>(row - kConsoleSettings.begin())] = difference.setting;
    }
    return settings;
}

constexpr auto kIdSettings = settingsWith({
    unread("gl_playermip"),
    unread("scr_showturtle"),
    otherRenderer("sw_waterwarp", "software"),
});

// The gl1_ names are the GL1 renderer's (the engine renames the old gl_ ones for it).
constexpr auto kYamagiSettings = settingsWith({
    otherRenderer("gl_dynamic", "GL1", "gl1_dynamic"),
    otherRenderer("gl_ztrick", "GL1", "gl1_ztrick"),
    absent("gl_skymip"),
    otherRenderer("gl_flashblend", "GL1", "gl1_flashblend"),
    absent("gl_playermip"),
    otherRenderer("gl_saturatelighting", "GL1", "gl1_saturatelighting"),
    otherRenderer("gl_picmip", "GL1", "gl1_picmip"),
    unread("scr_showturtle"),
    otherRenderer("sw_waterwarp", "software"),
});

// Gives the list gl_ztrick gl_skymip gl_flashblend gl_playermip gl_saturatelighting scr_showturtle
// sw_waterwarp; of these, scr_showturtle alone still gets a set line.
constexpr auto kQ2proSettings = settingsWith({
    absent("gl_ztrick"),
    absent("gl_skymip"),
    absent("gl_flashblend"),
    absent("gl_playermip"),
    absent("gl_saturatelighting"),
    unread("scr_showturtle"),
    absent("sw_waterwarp"),
});

using alias_line::fixed;
using alias_line::kEmptyLine;

// The engine's own line in place of the block's line `of` (a fixed one), which it cannot run.
struct LineInstead {
    // Compared byte for byte with the line's head. If the block's text in aliasBlocks changes and
    // this does not, the block's own line is silently kept.
    std::string_view of;
    AliasLine line;
};

// The block's lines as the game spelling writes them, after a comment of the engine's; with the
// engine's own line in place of one where it has one.
std::vector<AliasLine> commentedGameBlock(std::string_view comment, std::string_view tickBox,
                                          std::optional<LineInstead> instead = {}) {
    // AliasLine holds views, so the comment and any replacement text must outlive the profile; the
    // callers here pass string literals. A tickBox that no block has leaves the comment as the
    // sole line.
    std::vector<AliasLine> lines = {fixed(comment)};
    for (const AliasBlock& block : aliasBlocks())
        if (block.tickBox == tickBox)
            for (const AliasLine& line : block.linesFor(ConsoleSpelling::Game))
                lines.push_back(instead && !line.withKey && line.head == instead->of ? instead->line
                                                                                     : line);
    return lines;
}

// The members are given by position, so their order must follow EngineProfile. The empty alias
// block list means that each ticked block is written in plain game spelling.
EngineProfile idProfile() {
    return {
        GameEngine::Id321,
        kIdSettings,
        "not read by id 3.21 with its OpenGL renderer",
        {"// gl_saturatelighting takes effect in single player only, sw_waterwarp with the "
         "software renderer only"},
        {},
        {{"wavonly", "s_wavonly"}},
        ValueQuoting::OwnQuotes,
        false,
        {},
    };
}

// An empty engineName drops the whole command: "+set wavonly" disappears from the shortcut, while
// "+set gl_mode" goes out as "+set r_mode".
EngineProfile yamagiProfile() {
    return {
        GameEngine::Yamagi,
        kYamagiSettings,
        "not read by Yamagi Quake II with its default GL3 renderer",
        {"// the gl1_ settings take effect with the GL1 renderer only, sw_waterwarp with the "
         "software renderer only",
         "// cl_maxfps is the packet rate here, at most 250; the frame rate cap is vid_maxfps"},
        // Yamagi has no msg: connected, the line would go to the server as chat.
        {{"CheckBox18",
          commentedGameBlock("// Yamagi Quake II has no msg command: the quick weapon leaves the "
                             "message level as it is",
                             "CheckBox18",
                             LineInstead{R"(alias "qw" "msg 3;qw1;qw2;msg 1;echo quick weapon")",
                                         fixed(R"(alias "qw" "qw1;qw2;echo quick weapon")")})}},
        {{"wavonly", ""}, {"gl_mode", "r_mode"}},
        ValueQuoting::OwnQuotes,
        true,
        "yquake2",
    };
}

// The CheckBox3 block has no keyed line, so whatever its key field holds is left out of the
// output. The CheckBox1 block keeps its game lines and gains a comment in front.
EngineProfile q2proProfile() {
    return {
        GameEngine::Q2pro,
        kQ2proSettings,
        "not read by Q2PRO",
        {"// cl_maxfps is the packet rate here, from 10 to 125"},
        {{"CheckBox1",
          commentedGameBlock("// online, Q2PRO protects cl_pitchspeed, which this jump changes",
                             "CheckBox1")},
         // Only Q2PRO's debug builds have cl_testlights: the block would bind a dead key.
         {"CheckBox3",
          {
              fixed("// no flashlight: Q2PRO has cl_testlights in its debug builds only"),
              kEmptyLine,
              kEmptyLine,
          }}},
        {{"wavonly", ""}, {"gl_mode", ""}, {"cddir", ""}},
        ValueQuoting::Raw,
        false,
        "q2pro",
    };
}

// The field whose text a start-up setting carries as it stands ("edit9" for hostname); empty
// for the pieces whose value the program sets.
std::string_view fieldOfSetting(std::string_view setting) {
    // Limited to the six fields whose text is passed on: "maxclients" gives field::maxClients,
    // whereas "dedicated" is in kStartupArguments but gives an empty view, so its planned value is
    // left alone.
    for (const std::string_view field : {field::cdFolder, field::gameFolder, field::maxClients,
                                         field::timeLimit, field::fragLimit, field::hostName})
        for (const StartupArgument& argument : kStartupArguments)
            if (argument.field == field && argument.argument == setting)
                return field;
    return {};
}

} // namespace

const EngineProfile& engineProfile(GameEngine engine) {
    // Built once and kept until the program ends, so returned references, and the views
    // ignoredSettings takes from them, stay valid after the call.
    static const std::array<EngineProfile, 3> profiles = {idProfile(), yamagiProfile(),
                                                          q2proProfile()};
    for (const EngineProfile& profile : profiles)
        if (profile.engine == engine)
            return profile;
    // An engine value without a profile of its own gets the first one, id 3.21.
    return profiles.front();
}

std::vector<std::string_view> ignoredSettings(GameEngine engine) {
    const EngineProfile& profile = engineProfile(engine);
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < kConsoleSettings.size(); ++i) {
        const EngineSetting& setting = profile.settings[i];
        // An absent setting has an empty engine name, so the game's name must stand in. For Yamagi
        // the list therefore mixes both: gl1_dynamic gl1_ztrick gl_skymip and so on.
        if (setting.reach == SettingReach::Absent)
            names.push_back(kConsoleSettings[i].gameName);
        else if (setting.reach == SettingReach::NeverRead ||
                 setting.reach == SettingReach::OtherRenderer)
            names.push_back(setting.name);
    }
    return names;
}

std::string ignoredSettingsLine(GameEngine engine) {
    return "// " + ignoredSettingsText(engine);
}

// For id 3.21 this gives "not read by id 3.21 with its OpenGL renderer: gl_playermip
// scr_showturtle sw_waterwarp". With nothing to list, the text would end at the colon.
std::string ignoredSettingsText(GameEngine engine) {
    std::string line(engineProfile(engine).ignoredHeading);
    line += ':';
    for (std::string_view name : ignoredSettings(engine)) {
        line += ' ';
        line += name;
    }
    return line;
}

// For Q2PRO, 6 of the 22 rows are absent, which leaves 16 lines with the notarget comment among
// them; the exec line, one note and the ignored list bring the block to 19.
void makeEngineConsoleBlock(const OptionReader& options, OutputBuffers& buffers,
                            GameEngine engine) {
    const EngineProfile& profile = engineProfile(engine);
    buffers.clearConsole();
    for (std::size_t i = 0; i < kConsoleSettings.size(); ++i) {
        const ConsoleSetting& row = kConsoleSettings[i];
        const EngineSetting& setting = profile.settings[i];
        // Has to be tested before the name: a row that is no setting has an empty name just like
        // an absent one, and would lose its comment line.
        if (setting.reach == SettingReach::NotASetting) {
            buffers.appendConsole(std::string(row.gameComment));
        } else if (!setting.name.empty()) {
            // Lowercase "set": the one spelling every engine knows (Q2PRO matches commands with
            // regard to letter case).
            buffers.appendConsole("set " + std::string(setting.name) + ' ' +
                                  options.text(row.field));
        }
    }
    buffers.appendConsole(std::string(kConsoleBlockEnd));
    for (std::string_view note : profile.notes)
        buffers.appendConsole(std::string(note));
    buffers.appendConsole(ignoredSettingsLine(engine));
}

void makeEngineAliasBlocks(const OptionReader& options, OutputBuffers& buffers, GameEngine engine) {
    const EngineProfile& profile = engineProfile(engine);
    for (const AliasBlock& block : aliasBlocks()) {
        if (!options.isChecked(block.tickBox))
            continue;
        // A pointer, so that the engine's own block can take over below without copying. Both
        // lists belong to static tables or the profile and outlive the loop.
        const std::vector<AliasLine>* lines = &block.linesFor(ConsoleSpelling::Game);
        // An own block replaces the game lines completely rather than adding to them, which is why
        // commentedGameBlock copies the lines it wants to keep.
        for (const EngineAliasBlock& own : profile.aliasBlocks)
            if (own.tickBox == block.tickBox)
                lines = &own.lines;
        // A longer key is cut, so "BACKSPACE" becomes "BACKSP"; an empty field gives an empty key
        // and the lines are still written.
        const std::string key = options.text(block.keyField).substr(0, kAliasKeyLength);
        for (const AliasLine& line : *lines)
            buffers.appendAlias(line.textWith(key));
    }
}

void makeConsoleBlockFor(const OptionReader& options, OutputBuffers& buffers,
                         std::optional<GameEngine> engine) {
    if (engine)
        makeEngineConsoleBlock(options, buffers, *engine);
    else
        makeConsoleBlock(options, buffers, ConsoleSpelling::Program);
}

void makeAliasBlocksFor(const OptionReader& options, OutputBuffers& buffers,
                        std::optional<GameEngine> engine) {
    if (engine)
        makeEngineAliasBlocks(options, buffers, *engine);
    else
        makeAliasBlocks(options, buffers, ConsoleSpelling::Program);
}

std::vector<PlannedShortcut> planEngineStartupShortcuts(const OptionReader& options,
                                                        GameEngine engine,
                                                        const FolderExists& folderExists) {
    const EngineProfile& profile = engineProfile(engine);
    std::vector<PlannedShortcut> plan;
    // Taken by non-const reference because the commands are edited in place and moved into the new
    // list; the planned commands are a temporary that nothing else uses.
    for (PlannedCommands& planned : planStartupCommands(options)) {
        std::vector<StartupCommand> commands;
        for (StartupCommand& command : planned.commands) {
            if (command.empty())
                continue; // the engine's command line leaves no run of blanks for it
            // Other commands, such as "+gamemap", pass through as planned.
            if (command.front() == "+set" && command.size() == 3) {
                std::string& name = command[1];
                // Must come before the renaming: name refers to command[1] itself, and
                // fieldOfSetting knows the game's names, not the engine's.
                const std::string_view field = fieldOfSetting(name);
                const auto renamed = std::find_if(
                    profile.startupNames.begin(), profile.startupNames.end(),
                    [&name](const EngineStartupName& n) { return n.gameName == name; });
                if (renamed != profile.startupNames.end()) {
                    if (renamed->engineName.empty())
                        continue;
                    name = renamed->engineName;
                }
                const bool folder = field == field::cdFolder || field == field::gameFolder;
                // Asks about the field's own text, since command[2] may already carry quotes that
                // are no part of the folder's name. The command is dropped whole, so the engine
                // falls back on having no such argument.
                if (profile.missingFoldersStopIt && folder && !folderExists(options.text(field)))
                    continue;
                // The field's text as an engine that takes its arguments raw needs it.
                if (profile.quoting == ValueQuoting::Raw && !field.empty())
                    command[2] = engineRawValueArgument(field, name, options.text(field));
            }
            commands.push_back(std::move(command));
        }
        // Both forms come from the same commands and so agree in order and content. A raw host
        // name My Q2 Server stays unquoted in engineArguments and becomes "My Q2 Server" on the
        // Windows line; one with its own quotes becomes "\"My Q2 Server\"" there.
        plan.push_back({planned.kind, windowsCommandLine(commands), engineArguments(commands),
                        profile.quoting == ValueQuoting::Raw});
    }
    return plan;
}

} // namespace setwright
