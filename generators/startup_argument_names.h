#pragma once
// The game's start-up arguments each field of the command-line page puts into a startup
// shortcut ("+set hostname", "+gamemap", the deathmatch flags' "+dmflags"). The command line
// names fields by them; the shortcut arguments themselves are built by startup_plan.cpp.
#include "model/field_names.h"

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
    {field::waveSoundOnly, "wavonly", "+set wavonly"},
    {field::fullScreen, "vid_fullscreen", "+set vid_fullscreen"},
    {field::softwareMode, "sw_mode", "+set sw_mode"},
    {field::openGlMode, "gl_mode", "+set gl_mode"},
    {field::dedicatedServer, "dedicated", "+set dedicated"},
    {field::deathmatch, "deathmatch", "+set deathmatch"},
    {field::cdFolder, "cddir", "+set cddir"},
    {field::gameFolder, "basedir", "+set basedir"},
    {field::maxClients, "maxclients", "+set maxclients"},
    {field::timeLimit, "timelimit", "+set timelimit"},
    {field::fragLimit, "fraglimit", "+set fraglimit"},
    {field::gameMap, "gamemap", "+gamemap"},
    {field::hostName, "hostname", "+set hostname"},
    {field::teamPlay, "dmflags", "+dmflags"},
    {field::fallingDamage, "dmflags", "+dmflags"},
    {field::weaponsStay, "dmflags", "+dmflags"},
    {field::instantPowerUps, "dmflags", "+dmflags"},
    {field::allowPowerUps, "dmflags", "+dmflags"},
    {field::allowHealth, "dmflags", "+dmflags"},
    {field::allowArmour, "dmflags", "+dmflags"},
    {field::spawnFarthest, "dmflags", "+dmflags"},
    {field::sameMap, "dmflags", "+dmflags"},
    {field::forceRespawn, "dmflags", "+dmflags"},
    {field::allowExit, "dmflags", "+dmflags"},
    {field::infiniteAmmunition, "dmflags", "+dmflags"},
}};
// clang-format on

} // namespace setwright
