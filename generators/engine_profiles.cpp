#include "generators/engine_profiles.h"

#include "generators/startup_argument_names.h"
#include "generators/startup_arguments.h"
#include "model/field_names.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace setwright {

namespace {

constexpr EngineSetting same(std::string_view name) {
    return {name, SettingReach::TakesEffect};
}
constexpr EngineSetting unread(std::string_view name) {
    return {name, SettingReach::NeverRead};
}
constexpr EngineSetting otherRenderer(std::string_view name, std::string_view renderer) {
    return {name, SettingReach::OtherRenderer, renderer};
}
constexpr EngineSetting kAbsent = {{}, SettingReach::Absent};
constexpr EngineSetting kNotarget = {{}, SettingReach::NotASetting};

using alias_line::fixed;
using alias_line::kEmptyLine;

// The engine's own line in place of the block's line `of` (a fixed one), which it cannot run.
struct LineInstead {
    std::string_view of;
    AliasLine line;
};

// The block's lines as the game spelling writes them, after a comment of the engine's; with the
// engine's own line in place of one where it has one.
std::vector<AliasLine> commentedGameBlock(std::string_view comment, std::string_view tickBox,
                                          std::optional<LineInstead> instead = {}) {
    std::vector<AliasLine> lines = {fixed(comment)};
    for (const AliasBlock& block : aliasBlocks())
        if (block.tickBox == tickBox)
            for (const AliasLine& line : block.linesFor(ConsoleSpelling::Game))
                lines.push_back(instead && !line.withKey && line.head == instead->of ? instead->line
                                                                                     : line);
    return lines;
}

// Rows in the order of kConsoleSettings: gl_dynamic, gl_ztrick, gl_skymip, gl_flashblend,
// gl_polyblend, gl_playermip, gl_saturatelighting, gl_picmip, gl_texturemode, fov,
// allow_download, m_filter, cl_maxfps, crosshair, freelook, m_pitch, m_yaw, notarget,
// scr_conspeed, scr_showturtle, sensitivity, sw_waterwarp.
EngineProfile idProfile() {
    return {
        GameEngine::Id321,
        {{same("gl_dynamic"),
          same("gl_ztrick"),
          same("gl_skymip"),
          same("gl_flashblend"),
          same("gl_polyblend"),
          unread("gl_playermip"),
          same("gl_saturatelighting"),
          same("gl_picmip"),
          same("gl_texturemode"),
          same("fov"),
          same("allow_download"),
          same("m_filter"),
          same("cl_maxfps"),
          same("crosshair"),
          same("freelook"),
          same("m_pitch"),
          same("m_yaw"),
          kNotarget,
          same("scr_conspeed"),
          unread("scr_showturtle"),
          same("sensitivity"),
          otherRenderer("sw_waterwarp", "software")}},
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

EngineProfile yamagiProfile() {
    return {
        GameEngine::Yamagi,
        // The gl1_ names are the GL1 renderer's (the engine renames the old gl_ ones for it).
        {{otherRenderer("gl1_dynamic", "GL1"),
          otherRenderer("gl1_ztrick", "GL1"),
          kAbsent,
          otherRenderer("gl1_flashblend", "GL1"),
          same("gl_polyblend"),
          kAbsent,
          otherRenderer("gl1_saturatelighting", "GL1"),
          otherRenderer("gl1_picmip", "GL1"),
          same("gl_texturemode"),
          same("fov"),
          same("allow_download"),
          same("m_filter"),
          same("cl_maxfps"),
          same("crosshair"),
          same("freelook"),
          same("m_pitch"),
          same("m_yaw"),
          kNotarget,
          same("scr_conspeed"),
          unread("scr_showturtle"),
          same("sensitivity"),
          otherRenderer("sw_waterwarp", "software")}},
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

EngineProfile q2proProfile() {
    return {
        GameEngine::Q2pro,
        {{same("gl_dynamic"),
          kAbsent,
          kAbsent,
          kAbsent,
          same("gl_polyblend"),
          kAbsent,
          kAbsent,
          same("gl_picmip"),
          same("gl_texturemode"),
          same("fov"),
          same("allow_download"),
          same("m_filter"),
          same("cl_maxfps"),
          same("crosshair"),
          same("freelook"),
          same("m_pitch"),
          same("m_yaw"),
          kNotarget,
          same("scr_conspeed"),
          unread("scr_showturtle"),
          same("sensitivity"),
          kAbsent}},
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

std::string lineOf(const AliasLine& line, const std::string& key) {
    std::string text(line.head);
    if (line.withKey) {
        text += key;
        text += line.tail;
    }
    return text;
}

// The plan's arguments cut back into the commands they were made of: "+set" takes the next two,
// "+gamemap" and "+dmflags" the next one.
std::vector<StartupCommand> commandsOf(const std::vector<std::string>& arguments) {
    std::vector<StartupCommand> commands;
    for (std::size_t i = 0; i < arguments.size();) {
        const std::size_t count = arguments[i] == "+set" ? 3 : 2;
        const std::size_t end = std::min(arguments.size(), i + count);
        commands.emplace_back(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                              arguments.begin() + static_cast<std::ptrdiff_t>(end));
        i = end;
    }
    return commands;
}

// The field whose text a start-up setting carries as it stands ("edit9" for hostname); empty
// for the pieces whose value the program sets.
std::string_view fieldOfSetting(std::string_view setting) {
    for (const std::string_view field : {field::cdFolder, field::gameFolder, field::maxClients,
                                         field::timeLimit, field::fragLimit, field::hostName})
        for (const StartupArgument& argument : kStartupArguments)
            if (argument.field == field && argument.argument == setting)
                return field;
    return {};
}

} // namespace

const EngineProfile& engineProfile(GameEngine engine) {
    static const std::array<EngineProfile, 3> profiles = {idProfile(), yamagiProfile(),
                                                          q2proProfile()};
    for (const EngineProfile& profile : profiles)
        if (profile.engine == engine)
            return profile;
    return profiles.front();
}

std::vector<std::string_view> ignoredSettings(GameEngine engine) {
    const EngineProfile& profile = engineProfile(engine);
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < kConsoleSettings.size(); ++i) {
        const EngineSetting& setting = profile.settings[i];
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

std::string ignoredSettingsText(GameEngine engine) {
    std::string line(engineProfile(engine).ignoredHeading);
    line += ':';
    for (std::string_view name : ignoredSettings(engine)) {
        line += ' ';
        line += name;
    }
    return line;
}

void makeEngineConsoleBlock(const OptionReader& options, OutputBuffers& buffers,
                            GameEngine engine) {
    const EngineProfile& profile = engineProfile(engine);
    buffers.clearConsole();
    for (std::size_t i = 0; i < kConsoleSettings.size(); ++i) {
        const ConsoleSetting& row = kConsoleSettings[i];
        const EngineSetting& setting = profile.settings[i];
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
        const std::vector<AliasLine>* lines = &block.linesFor(ConsoleSpelling::Game);
        for (const EngineAliasBlock& own : profile.aliasBlocks)
            if (own.tickBox == block.tickBox)
                lines = &own.lines;
        const std::string key = options.text(block.keyField).substr(0, kAliasKeyLength);
        for (const AliasLine& line : *lines)
            buffers.appendAlias(lineOf(line, key));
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
    std::vector<PlannedShortcut> plan = planStartupShortcuts(options);
    for (PlannedShortcut& shortcut : plan) {
        std::vector<StartupCommand> commands;
        for (StartupCommand& command : commandsOf(shortcut.engineArguments)) {
            if (command.front() == "+set" && command.size() == 3) {
                std::string& name = command[1];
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
                if (profile.missingFoldersStopIt && folder && !folderExists(options.text(field)))
                    continue;
                // The field's text as an engine that takes its arguments raw needs it.
                if (profile.quoting == ValueQuoting::Raw && !field.empty())
                    command[2] = engineRawValueArgument(field, name, options.text(field));
            }
            commands.push_back(std::move(command));
        }
        shortcut.arguments = windowsCommandLine(commands);
        shortcut.engineArguments = engineArguments(commands);
        shortcut.rawValues = profile.quoting == ValueQuoting::Raw;
    }
    return plan;
}

} // namespace setwright
