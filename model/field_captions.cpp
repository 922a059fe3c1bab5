/*
 * Maps option pages and field names to their captions. The field captions sit in one constant
 * table that is searched from the top, and the trimmed lookup builds on the plain one. Each result
 * is a view of a string literal or an empty view, so it stays valid for the whole run and the
 * caller frees nothing. A field without a row gives the empty view, not an error.
 */
#include "model/field_captions.h"

#include <array>

namespace setwright {

namespace {

// Field names are matched byte for byte and their letter case is mixed ("Edit8" but "edit9"), so a
// row must spell its field exactly as callers do.
struct FieldCaption {
    std::string_view field;
    std::string_view caption;
};

// clang-format off
constexpr std::array kFieldCaptions = {
    // "3dfx"
    FieldCaption{"ComboBox1", "Clock setting"},
    FieldCaption{"ComboBox2", "Fast pci read"},
    FieldCaption{"ComboBox3", "Fast edo acces"},
    FieldCaption{"ComboBox5", "Use 24-bit Video"},
    FieldCaption{"ComboBox6", "Screen refresh rate"},
    FieldCaption{"ComboBox4", "Syncing to monitor's refresh rate"},
    FieldCaption{"ComboBox7", "Set gamma correction"},
    FieldCaption{"RadioButton1", "Red"},
    FieldCaption{"RadioButton2", "Green"},
    FieldCaption{"RadioButton3", "Blue"},
    FieldCaption{"ComboBox8", "No splash screen "},
    FieldCaption{"ComboBox9", " swap back/frontbuffer asap"},
    // "quake2 command line options"
    FieldCaption{"CheckBox5", "Wavonly"},
    FieldCaption{"CheckBox4", "Fullscreen"},
    FieldCaption{"ComboBox33", "Sw_mode"},
    FieldCaption{"ComboBox34", "Set GL mode"},
    FieldCaption{"ComboBox35", "Set Dedicated"},
    FieldCaption{"ComboBox36", "Set deathmatch"},
    FieldCaption{"Edit6", "Max clients"},
    FieldCaption{"Edit7", "Time limit"},
    FieldCaption{"Edit8", "Frag limit"},
    FieldCaption{"Edit4", "Set Cd directory"},
    FieldCaption{"Edit5", "Set game directory"},
    FieldCaption{"gamemap", "Set game map"},
    FieldCaption{"CheckBox6", "Falling damage"},
    FieldCaption{"CheckBox7", "Weapons stay"},
    FieldCaption{"CheckBox8", "Instant powerups"},
    FieldCaption{"CheckBox9", "Allow powerups"},
    FieldCaption{"CheckBox10", "Allow health"},
    FieldCaption{"CheckBox11", "Allow armor"},
    FieldCaption{"CheckBox12", "Spawn farthest"},
    FieldCaption{"CheckBox13", "Same map"},
    FieldCaption{"CheckBox14", "Force respawn"},
    FieldCaption{"CheckBox16", "Allow exit"},
    FieldCaption{"CheckBox17", "Infinite ammo"},
    FieldCaption{"ComboBox20", "Teamplay"},
    FieldCaption{"edit9", "Hostname"},
    // "quake2 console options"
    FieldCaption{"ComboBox32", "Gl_dynamic"},
    FieldCaption{"ComboBox21", "Gl_picmip"},
    FieldCaption{"ComboBox18", "M_filter"},
    FieldCaption{"ComboBox17", "Gl_ztrick"},
    FieldCaption{"ComboBox15", "Gl_skymip"},
    FieldCaption{"ComboBox12", "Gl_flasblend"},
    FieldCaption{"ComboBox13", "Gl_polyblend"},
    FieldCaption{"ComboBox14", "Gl_playermip"},
    FieldCaption{"ComboBox29", "Gl_saturatelighting"},
    FieldCaption{"ComboBox16", "Gl_texturemode"},
    FieldCaption{"ComboBox19", "Freelook"},
    FieldCaption{"ComboBox24", "Notarget"},
    FieldCaption{"ComboBox22", "M_pitch"},
    FieldCaption{"ComboBox23", "M_yaw"},
    FieldCaption{"ComboBox30", "Cl_maxfps"},
    FieldCaption{"ComboBox26", "Scr_showturtle"},
    FieldCaption{"ComboBox10", "Set crosshair"},
    FieldCaption{"ComboBox25", "Scr_conspeed"},
    FieldCaption{"ComboBox28", "Sw_waterwarp"},
    FieldCaption{"ComboBox11", "Field of Vision"},
    FieldCaption{"ComboBox31", "Allowdownload"},
    FieldCaption{"ComboBox27", "Mouse sensitivity"},
    // "Alias enhancements"
    FieldCaption{"CheckBox1", "RL-jump"},
    FieldCaption{"Edit1", "Key for jump"},
    FieldCaption{"CheckBox2", "Hand-switching"},
    FieldCaption{"Edit2", "key for switch"},
    FieldCaption{"CheckBox3", "CL_testlights"},
    FieldCaption{"Edit3", "key for lights"},
    FieldCaption{"CheckBox15", "Sniper view"},
    FieldCaption{"Edit10", "key for sniper view"},
    FieldCaption{"CheckBox18", "Quick weapon"},
    FieldCaption{"Edit11", "key for quick weapon"},
    FieldCaption{"CheckBox19", "Wide angle view"},
    FieldCaption{"edit12", "key for wide angle view"},
    FieldCaption{"CheckBox20", "Waves"},
    FieldCaption{"Edit13", "key for waves"},
};
// clang-format on

} // namespace

// The switch has no default, so a compiler that warns about unhandled enum values can point to a
// page added without a caption.
std::string_view pageCaption(OptionPage page) {
    switch (page) {
    case OptionPage::ThreeDfx:
        return "3dfx";
    case OptionPage::CommandLine:
        return "quake2 command line options";
    case OptionPage::Console:
        return "quake2 console options";
    case OptionPage::Alias:
        return "Alias enhancements";
    }
    // Reached only by a value that matches no case; without it, control would run off the end of
    // the function.
    return {};
}

// The first row with the name wins, so a duplicate further down would never be found. "edit9"
// gives "Hostname", while "Edit9" gives an empty view. Outer blanks of the caption are kept.
std::string_view fieldCaption(std::string_view field) {
    for (const FieldCaption& row : kFieldCaptions) {
        if (row.field == field)
            return row.caption;
    }
    return {};
}

// Moves only the ends of its own view, so nothing is copied and the table keeps its blanks. "No
// splash screen " loses the last one; blanks between words stay.
std::string_view trimmedFieldCaption(std::string_view field) {
    std::string_view caption = fieldCaption(field);
    // The empty test has to come first, because front() on an empty view is undefined, and a field
    // without a caption arrives here as one.
    while (!caption.empty() && caption.front() == ' ')
        caption.remove_prefix(1);
    while (!caption.empty() && caption.back() == ' ')
        caption.remove_suffix(1);
    return caption;
}

} // namespace setwright
