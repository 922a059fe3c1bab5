#include "generators/generators.h"

#include <array>
#include <string_view>

namespace setwright {

namespace {

struct ConsoleSetting {
    std::string_view prefix; // the game's console command, spelled as the game file expects it
    std::string_view field;
};

// Letter case and the "saturatelightning" spelling are part of the file's expected content.
constexpr std::array<ConsoleSetting, 22> kConsoleSettings = {{
    {"SET Gl_dynamic ", "ComboBox32"},
    {"SET Gl_ztrick ", "ComboBox17"},
    {"SET Gl_skymip ", "ComboBox15"},
    {"SET Gl_flashblend ", "ComboBox12"},
    {"SET Gl_Polyblend ", "ComboBox13"},
    {"SET Gl_playermip ", "ComboBox14"},
    {"SET Gl_saturatelightning ", "ComboBox29"},
    {"SET Gl_picmip ", "ComboBox21"},
    {"SET GL_texturemode ", "ComboBox16"},
    {"SET Fov ", "ComboBox11"},
    {"SET Allowdownload ", "ComboBox31"},
    {"SET m_filter ", "ComboBox18"},
    {"SET Cl_maxfps ", "ComboBox30"},
    {"SET Crosshair ", "ComboBox10"},
    {"SET Freelook ", "ComboBox19"},
    {"SET M_pitch ", "ComboBox22"},
    {"SET M_yaw ", "ComboBox23"},
    {"SET Notarget ", "ComboBox24"},
    {"SET Scr_conspeed ", "ComboBox25"},
    {"SET Scr_showturtle ", "ComboBox26"},
    {"SET Sensitivity ", "ComboBox27"},
    {"SET Sw_waterwarp ", "ComboBox28"},
}};

} // namespace

void makeConsoleBlock(const OptionReader& options, OutputBuffers& buffers) {
    buffers.clearConsole();
    for (const ConsoleSetting& setting : kConsoleSettings) {
        buffers.appendConsole(std::string(setting.prefix) + options.text(setting.field));
    }
    buffers.appendConsole("exec alias.cfg");
}

} // namespace setwright
