#pragma once
// The game's start-up arguments each field of the command-line page puts into a startup
// shortcut ("+set hostname", "+gamemap", the deathmatch flags' "+dmflags"). The command line
// names fields by them; the shortcut arguments themselves are built by startup_plan.cpp.
#include <array>
#include <string_view>

namespace setwright {

struct StartupArgument {
    std::string_view field;    // "edit9"
    std::string_view argument; // "hostname": the game setting, or "gamemap"/"dmflags"
    std::string_view written;  // "+set hostname"
};

// clang-format off
inline constexpr std::array<StartupArgument, 25> kStartupArguments = {{
    {"CheckBox5", "wavonly", "+set wavonly"},
    {"CheckBox4", "vid_fullscreen", "+set vid_fullscreen"},
    {"ComboBox33", "sw_mode", "+set sw_mode"},
    {"ComboBox34", "gl_mode", "+set gl_mode"},
    {"ComboBox35", "dedicated", "+set dedicated"},
    {"ComboBox36", "deathmatch", "+set deathmatch"},
    {"Edit4", "cddir", "+set cddir"},
    {"Edit5", "basedir", "+set basedir"},
    {"Edit6", "maxclients", "+set maxclients"},
    {"Edit7", "timelimit", "+set timelimit"},
    {"Edit8", "fraglimit", "+set fraglimit"},
    {"gamemap", "gamemap", "+gamemap"},
    {"edit9", "hostname", "+set hostname"},
    {"ComboBox20", "dmflags", "+dmflags"},
    {"CheckBox6", "dmflags", "+dmflags"},
    {"CheckBox7", "dmflags", "+dmflags"},
    {"CheckBox8", "dmflags", "+dmflags"},
    {"CheckBox9", "dmflags", "+dmflags"},
    {"CheckBox10", "dmflags", "+dmflags"},
    {"CheckBox11", "dmflags", "+dmflags"},
    {"CheckBox12", "dmflags", "+dmflags"},
    {"CheckBox13", "dmflags", "+dmflags"},
    {"CheckBox14", "dmflags", "+dmflags"},
    {"CheckBox16", "dmflags", "+dmflags"},
    {"CheckBox17", "dmflags", "+dmflags"},
}};
// clang-format on

} // namespace setwright
