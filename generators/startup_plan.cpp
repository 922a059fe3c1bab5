#include "generators/generators.h"
#include "model/text_order.h"

#include <array>
#include <string_view>

namespace setwright {

namespace {

struct FlagChange {
    std::string_view tickBox;
    std::int32_t change;
};

// The game's dmflags bits: the "allow" boxes clear the bit that forbids the thing, the others
// set their own bit.
constexpr std::array<FlagChange, 11> kFlagChanges = {{
    {"CheckBox6", -8},     // falling damage
    {"CheckBox7", 4},      // weapons stay
    {"CheckBox8", 16},     // instant power-ups
    {"CheckBox9", -2},     // allow power-ups
    {"CheckBox10", -1},    // allow health
    {"CheckBox11", -2048}, // allow armour
    {"CheckBox12", 512},   // spawn farthest
    {"CheckBox13", 32},    // same map
    {"CheckBox14", 1024},  // force respawn
    {"CheckBox16", 4096},  // allow exit
    {"CheckBox17", 8192},  // infinite ammunition
}};

// The pieces shared by both argument strings; an empty piece keeps its separating blanks.
struct ArgumentPieces {
    std::array<std::string, 8> common; // sound .. game folder
    bool dedicated = false;
    bool deathmatch = false;
};

ArgumentPieces workOutPieces(const OptionReader& options) {
    ArgumentPieces p;
    p.common[0] = options.isChecked("CheckBox5") ? "+set wavonly 1" : "";
    p.common[1] =
        options.isChecked("CheckBox4") ? "+set vid_fullscreen 1" : "+set vid_fullscreen 0";
    // Any software mode switches the renderer to mode 0, whatever the box says.
    p.common[2] = sortsAfter(options.text("ComboBox33"), "0") ? "+set sw_mode 0" : "";
    const std::string glMode = options.text("ComboBox34");
    p.common[3] = (glMode == "1" || glMode == "2" || glMode == "3") ? "+set gl_mode " + glMode : "";
    p.dedicated = options.text("ComboBox35") == "1";
    p.common[4] = p.dedicated ? "+set dedicated 1" : "";
    p.deathmatch = options.text("ComboBox36") == "1";
    p.common[5] = p.deathmatch ? "+set deathmatch 1" : "";
    p.common[6] = "+set cddir " + options.text("Edit4");
    p.common[7] = "+set basedir " + options.text("Edit5");
    return p;
}

std::string shortArguments(const ArgumentPieces& p) {
    std::string args;
    for (const std::string& piece : p.common) {
        args += piece;
        args += ' ';
    }
    return args; // the flags piece stays empty for the plain start
}

std::string fullArguments(const ArgumentPieces& p, const OptionReader& options,
                          std::int32_t flags) {
    std::string args = shortArguments(p);
    args += "+dmflags " + std::to_string(flags);
    args += " +set maxclients " + options.text("Edit6");
    args += " +set timelimit " + options.text("Edit7");
    args += " +set fraglimit " + options.text("Edit8");
    args += " +gamemap " + options.text("gamemap");
    args += " +set hostname " + options.text("edit9");
    return args;
}

} // namespace

std::int32_t deathmatchFlags(const OptionReader& options) {
    std::int32_t flags = 0;
    const std::string teamPlay = options.text("ComboBox20");
    // No armour, no falling damage, no power-ups, no health; plus teams by skin or by model.
    if (teamPlay == "Disabled") {
        flags = 2059;
    } else if (teamPlay == "By skin") {
        flags = 2123;
    } else if (teamPlay == "By model") {
        flags = 2187;
    }
    for (const FlagChange& change : kFlagChanges) {
        if (options.isChecked(change.tickBox)) {
            flags += change.change;
        }
    }
    return flags;
}

std::vector<PlannedShortcut> planStartupShortcuts(const OptionReader& options) {
    const ArgumentPieces pieces = workOutPieces(options);
    const std::int32_t flags = deathmatchFlags(options);
    std::vector<PlannedShortcut> plan;
    if (flags > 0) {
        if (pieces.dedicated) {
            plan.push_back({ShortcutKind::DedicatedServer, fullArguments(pieces, options, flags)});
        } else {
            plan.push_back({ShortcutKind::PlainStart, shortArguments(pieces)});
        }
    }
    if (pieces.deathmatch) {
        plan.push_back({ShortcutKind::ListenServer, fullArguments(pieces, options, flags)});
    }
    return plan;
}

} // namespace setwright
