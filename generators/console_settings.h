#pragma once
// The console block's settings, one row each in the order the block writes them: the name the
// block has always written, the name the game itself reads, and the field whose text is the value.
// Anything that writes or reads these lines (the generator, a reader of saved files) uses this
// table.
#include "model/field_names.h"

#include <array>
#include <string>
#include <string_view>

namespace setwright {

// How the console block spells its lines.
enum class ConsoleSpelling {
    // "SET Gl_dynamic 1": the program's own spelling, kept byte for byte for those who rely on it.
    Program,
    // "set gl_dynamic 1": the names the game looks up (it matches setting names with regard to
    // letter case, so only these reach the game's settings).
    Game,
};

struct ConsoleSetting {
    std::string_view programName; // "Gl_dynamic"
    // "gl_dynamic"; empty where the game has no such setting.
    std::string_view gameName;
    std::string_view field; // "ComboBox32"
    // Where gameName is empty: the comment line that game spelling writes in the row's place.
    std::string_view gameComment = {};
};

// Letter case and the "saturatelightning" spelling of the program's names are part of the
// files' expected content; the game's names are those its engine defines.
inline constexpr std::array<ConsoleSetting, 22> kConsoleSettings = {{
    {"Gl_dynamic", "gl_dynamic", field::dynamicLights},
    {"Gl_ztrick", "gl_ztrick", field::zTrick},
    {"Gl_skymip", "gl_skymip", field::skyMip},
    {"Gl_flashblend", "gl_flashblend", field::flashBlend},
    {"Gl_Polyblend", "gl_polyblend", field::polyBlend},
    {"Gl_playermip", "gl_playermip", field::playerMip},
    {"Gl_saturatelightning", "gl_saturatelighting", field::saturateLighting},
    {"Gl_picmip", "gl_picmip", field::pictureMip},
    {"GL_texturemode", "gl_texturemode", field::textureMode},
    {"Fov", "fov", field::fieldOfView},
    {"Allowdownload", "allow_download", field::allowDownload},
    {"m_filter", "m_filter", field::mouseFilter},
    {"Cl_maxfps", "cl_maxfps", field::maxFramesPerSecond},
    {"Crosshair", "crosshair", field::crosshair},
    {"Freelook", "freelook", field::freeLook},
    {"M_pitch", "m_pitch", field::mousePitch},
    {"M_yaw", "m_yaw", field::mouseYaw},
    // A cheat command that toggles, not a setting: no line of a config file can set it.
    {"Notarget", "", field::noTarget,
     "// notarget is a cheat command, not a setting: type notarget in the console to toggle it"},
    {"Scr_conspeed", "scr_conspeed", field::consoleSpeed},
    {"Scr_showturtle", "scr_showturtle", field::showTurtle},
    {"Sensitivity", "sensitivity", field::sensitivity},
    {"Sw_waterwarp", "sw_waterwarp", field::waterWarp},
}};

// The block's last line, in either spelling.
inline constexpr std::string_view kConsoleBlockEnd = "exec alias.cfg";

// What comes before the value on the setting's line: "SET Gl_dynamic " or "set gl_dynamic ".
// Empty for a row that the spelling does not write as a setting (see gameComment).
std::string consoleLinePrefix(const ConsoleSetting& setting, ConsoleSpelling spelling);

} // namespace setwright
