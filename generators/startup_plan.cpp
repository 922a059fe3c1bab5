#include "generators/generators.h"
#include "generators/startup_arguments.h"
#include "model/field_names.h"
#include "model/text_order.h"

#include <array>
#include <string_view>

namespace setwright {

namespace {

struct FlagBit {
    std::string_view tickBox;
    std::int32_t bit;
    bool sets; // false: the box clears the bit that forbids the thing
};

// The game's dmflags bits. A value is a set of bits, so clearing a bit that is not set changes
// nothing and the value never turns negative.
constexpr std::array<FlagBit, 11> kFlagBits = {{
    {field::fallingDamage, 8, false},
    {field::weaponsStay, 4, true},
    {field::instantPowerUps, 16, true},
    {field::allowPowerUps, 2, false},
    {field::allowHealth, 1, false},
    {field::allowArmour, 2048, false},
    {field::spawnFarthest, 512, true},
    {field::sameMap, 32, true},
    {field::forceRespawn, 1024, true},
    {field::allowExit, 4096, true},
    {field::infiniteAmmunition, 8192, true},
}};

StartupCommand setCommand(std::string_view setting, std::string value) {
    return {"+set", std::string(setting), std::move(value)};
}

StartupCommand setFieldCommand(const OptionReader& options, std::string_view setting,
                               std::string_view field) {
    return setCommand(setting, engineValueArgument(field, setting, options.text(field)));
}

// The commands shared by every shortcut; an empty one keeps its separating blanks.
struct CommonCommands {
    StartupCommand sound, screen, softwareMode, glMode, dedicated, deathmatch, cdFolder, gameFolder;
    bool dedicatedFlag = false;
    bool deathmatchFlag = false;
};

CommonCommands workOutCommands(const OptionReader& options) {
    CommonCommands c;
    if (options.isChecked(field::waveSoundOnly))
        c.sound = setCommand("wavonly", "1");
    c.screen = setCommand("vid_fullscreen", options.isChecked(field::fullScreen) ? "1" : "0");
    // Any software mode switches the renderer to mode 0, whatever the box says.
    if (sortsAfter(options.text(field::softwareMode), "0"))
        c.softwareMode = setCommand("sw_mode", "0");
    const std::string glMode = options.text(field::openGlMode);
    if (glMode == "1" || glMode == "2" || glMode == "3")
        c.glMode = setCommand("gl_mode", glMode);
    c.dedicatedFlag = options.text(field::dedicatedServer) == "1";
    if (c.dedicatedFlag)
        c.dedicated = setCommand("dedicated", "1");
    c.deathmatchFlag = options.text(field::deathmatch) == "1";
    if (c.deathmatchFlag)
        c.deathmatch = setCommand("deathmatch", "1");
    c.cdFolder = setFieldCommand(options, "cddir", field::cdFolder);
    c.gameFolder = setFieldCommand(options, "basedir", field::gameFolder);
    return c;
}

std::vector<StartupCommand> shortCommands(const CommonCommands& c,
                                          const StartupCommand& dedicated) {
    // The flags command stays empty for the plain start.
    return {c.sound,      c.screen,   c.softwareMode, c.glMode, dedicated,
            c.deathmatch, c.cdFolder, c.gameFolder,   {}};
}

// The server commands after the flags, worked out only for a plan with a server shortcut: the
// plain start carries none of these values.
struct ServerCommands {
    StartupCommand maxClients, timeLimit, fragLimit, map, hostName;
};

ServerCommands workOutServerCommands(const OptionReader& options) {
    return {setFieldCommand(options, "maxclients", field::maxClients),
            setFieldCommand(options, "timelimit", field::timeLimit),
            setFieldCommand(options, "fraglimit", field::fragLimit),
            {"+gamemap", engineMapArgument(field::gameMap, options.text(field::gameMap))},
            setFieldCommand(options, "hostname", field::hostName)};
}

std::vector<StartupCommand> fullCommands(const CommonCommands& c, const StartupCommand& dedicated,
                                         const ServerCommands& server, std::int32_t flags) {
    std::vector<StartupCommand> commands = shortCommands(c, dedicated);
    commands.back() = {"+dmflags", std::to_string(flags)};
    commands.insert(commands.end(), {server.maxClients, server.timeLimit, server.fragLimit,
                                     server.map, server.hostName});
    return commands;
}

} // namespace

std::int32_t deathmatchFlags(const OptionReader& options) {
    std::int32_t flags = 0;
    const std::string teamPlay = options.text(field::teamPlay);
    // No armour, no falling damage, no power-ups, no health; plus teams by skin or by model.
    if (teamPlay == "Disabled") {
        flags = 2059;
    } else if (teamPlay == "By skin") {
        flags = 2123;
    } else if (teamPlay == "By model") {
        flags = 2187;
    }
    for (const FlagBit& change : kFlagBits) {
        if (options.isChecked(change.tickBox)) {
            flags = change.sets ? (flags | change.bit) : (flags & ~change.bit);
        }
    }
    return flags;
}

std::vector<PlannedCommands> planStartupCommands(const OptionReader& options) {
    const CommonCommands common = workOutCommands(options);
    const std::int32_t flags = deathmatchFlags(options);
    ServerCommands server;
    if (common.dedicatedFlag || common.deathmatchFlag)
        server = workOutServerCommands(options); // before any entry: a refusal plans nothing
    std::vector<PlannedCommands> plan;
    // Flags of 0 are the game's normal rules, no reason to leave a shortcut out.
    if (common.dedicatedFlag) {
        plan.push_back(
            {ShortcutKind::DedicatedServer, fullCommands(common, common.dedicated, server, flags)});
    } else {
        plan.push_back({ShortcutKind::PlainStart, shortCommands(common, common.dedicated)});
    }
    // A listen server plays on the machine that serves: it is never a dedicated one.
    if (common.deathmatchFlag)
        plan.push_back({ShortcutKind::ListenServer, fullCommands(common, {}, server, flags)});
    return plan;
}

std::vector<PlannedShortcut> planStartupShortcuts(const OptionReader& options) {
    std::vector<PlannedShortcut> plan;
    for (const PlannedCommands& planned : planStartupCommands(options))
        plan.push_back({planned.kind, windowsCommandLine(planned.commands),
                        engineArguments(planned.commands)});
    return plan;
}

} // namespace setwright
