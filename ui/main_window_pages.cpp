/*
 * Turns the layout of the main window into plain data. The small helpers each make one ControlRow
 * of a given kind, the page functions gather those rows into a PageTable, and mainWindowPages()
 * puts the five tables in order and keeps them for the life of the program. Captions come partly
 * from the model, looked up through fieldCaption() and pageCaption(), and partly from literals
 * written here. Rows hold string views, not copies, so every text put into them must live as long
 * as the tables do. No widget is made and nothing is scaled here.
 */
#include "ui/main_window_pages.h"

#include "model/field_captions.h"

namespace setwright::ui {
namespace {

using enum ControlKind;
using enum TextColour;

// One helper per kind keeps every row of the tables below on one line.
ControlRow choice(std::string_view name, int l, int t, int w, int h, std::string_view hint,
                  int tab) {
    // The values fill ControlRow by position, so a member added to or moved within that struct
    // must be followed in each helper and in the one row written out in braces on the console
    // page. The compiler does not notice two swapped numbers or two swapped texts. The caption is
    // empty because the words beside a choice box are a label row of their own.
    return {name, ChoiceBox, l, t, w, h, {}, hint, WindowText, 0, tab};
}
// Differs from choice() only in the kind. A text field has no caption either, so its words need a
// separate label() row, and a field without a hint passes an empty text.
ControlRow field(std::string_view name, int l, int t, int w, int h, std::string_view hint,
                 int tab) {
    return {name, TextField, l, t, w, h, {}, hint, WindowText, 0, tab};
}
// Caption and hint are both string views standing side by side, so a call with the two swapped
// still compiles and shows the hint on the button. The font size stays 0, unlike the labels and
// ticks, which name their own.
ControlRow button(std::string_view name, int l, int t, int w, int h, std::string_view caption,
                  std::string_view hint, int tab) {
    return {name, Button, l, t, w, h, caption, hint, WindowText, 0, tab};
}
// Takes the colour and font size from the caller, and draws with its own background unless the
// last argument says otherwise. A label is tied to its control only by the name passed to
// fieldCaption(): Label8 shows the caption of ComboBox7, so the numbers in the names need not
// match.
ControlRow label(std::string_view name, int l, int t, int w, int h, std::string_view caption,
                 std::string_view hint, TextColour colour, int px, bool transparent = false) {
    // The -1 must be written out, although it is the member's default, because the transparent
    // flag comes after the tab place in ControlRow and can only be reached by position.
    return {name, Label, l, t, w, h, caption, hint, colour, px, -1, transparent};
}
ControlRow radio(std::string_view name, int l, int t, int w, int h, std::string_view caption,
                 int px, int tab) {
    // The empty braces stand for the hint: radio buttons made here have none. The caption belongs
    // to the control itself, so no label row goes with it.
    return {name, RadioButton, l, t, w, h, caption, {}, Yellow, px, tab};
}
// Has no argument for transparency, so a tick box drawn over the backdrop cannot be made with it.
// CheckBox21 on the console page is spelled out in braces for that reason.
ControlRow tick(std::string_view name, int l, int t, int w, int h, std::string_view caption,
                std::string_view hint, int px, int tab) {
    return {name, TickBox, l, t, w, h, caption, hint, Yellow, px, tab};
}
ControlRow tickRight(std::string_view name, int l, int t, int w, int h, std::string_view caption,
                     int px, int tab) {
    // The false is the transparent flag, written only so that the true after it lands on
    // boxAtRight. Leaving out the false would make the box transparent and put it back on the
    // left.
    return {name, TickBox, l, t, w, h, caption, {}, Yellow, px, tab, false, true};
}
// A line of the credits block on the About page.
ControlRow credit(std::string_view name, int l, int t, std::string_view text, TextColour colour,
                  bool transparent) {
    // Width is fixed at 0, so these rows give a position and a height but no usable width, and
    // code that places them cannot take the width from here. The height of 16 and font size of 15
    // are the same for each credit.
    return {name, Label, l, t, 0, 16, text, {}, colour, 15, -1, transparent};
}

// Shared by the "Game program" label and its text field, so both show the same words. The two
// literals are joined into one, which is why the first ends in a space. The view points at static
// storage and can be kept in the rows.
constexpr std::string_view kGameProgramHint =
    "The program that starts the game on this computer (a command in PATH or a full path), used by "
    "the Linux launchers written beside the shortcuts";

// clang-format off
PageTable threeDfxPage() {
    // Rows run from top to bottom, while the tab numbers go down the left column first (0 to 5),
    // then the right side (6 to 11), and end on the button (12). Row order and tab order are
    // therefore separate, and a new control needs a tab number that fits the second. In the right
    // column the label stands before its box: Label8 starts at 441 and is 131 wide, so it ends at
    // 572, 13 pixels short of ComboBox7 at 585.
    return {"TabSheet1", pageCaption(OptionPage::ThreeDfx), "Panel1", "Image1", {
        choice("ComboBox1", 16, 87, 41, 24, "", 0),
        choice("ComboBox7", 585, 87, 48, 24, "1.00=default for all colors", 6),
        label("Label1", 73, 96, 76, 16, fieldCaption("ComboBox1"), "For a m3d is 57mhz the maximum unless you have a fan blowing on it. A Pure3d would be better to overclock , because of its faster edo.", Yellow, 15, true),
        label("Label8", 441, 96, 131, 16, fieldCaption("ComboBox7"), "Set the brightnes of the game", Yellow, 15),
        radio("RadioButton1", 480, 128, 50, 17, fieldCaption("RadioButton1"), 15, 7),
        radio("RadioButton2", 528, 128, 65, 17, fieldCaption("RadioButton2"), 15, 8),
        radio("RadioButton3", 585, 128, 49, 17, fieldCaption("RadioButton3"), 15, 9),
        choice("ComboBox2", 16, 150, 41, 24, "0=default", 1),
        label("Label3", 73, 160, 78, 16, fieldCaption("ComboBox2"), "faster pci read", Yellow, 15),
        choice("ComboBox3", 16, 213, 41, 24, "0=default", 2),
        label("Label2", 73, 224, 93, 16, fieldCaption("ComboBox3"), "Faster edo-ram access", Yellow, 15, true),
        button("Button1", 256, 256, 153, 25, "Make the 3dfx-ini", "", 12),
        choice("ComboBox5", 16, 274, 41, 24, "0=default", 3),
        label("Label6", 73, 286, 99, 16, fieldCaption("ComboBox5"), "If you want to use gamma correction on high refresh rates(above 75hz) then enable this", Yellow, 15),
        choice("ComboBox6", 16, 338, 41, 24, "60hz=default", 4),
        choice("ComboBox8", 585, 338, 40, 24, "1=default", 10),
        label("Label9", 464, 344, 108, 16, fieldCaption("ComboBox8"), "Spinning 3dfx logo at startup", Yellow, 15),
        label("Label7", 73, 350, 113, 16, fieldCaption("ComboBox6"), "Refresh rate of the 3dfx card", Yellow, 15),
        choice("ComboBox4", 16, 401, 41, 24, "1=default", 5),
        choice("ComboBox9", 585, 401, 40, 24, "1=default", 11),
        label("Label4", 73, 409, 189, 16, fieldCaption("ComboBox4"), "Turns off syncing to the monitors vertical refresh rate so the screen gets refreshed before its fully written on the monitor", Yellow, 15),
        label("Label10", 400, 410, 166, 16, fieldCaption("ComboBox9"), "Somewhat the same effect as with sync to monitor refresh", Yellow, 15),
    }};
}

// The fullest page, where left, middle and right columns share the same heights, so moving a row
// means checking its neighbours on both sides. In the middle, Edit14 ends at 256 + 217 = 473,
// Button7 covers 477 to 501, and the right-hand ticks begin at 507.
PageTable commandLinePage() {
    // Tab places 0 to 27 are each used once; a control put in between means renumbering those
    // after it. The caption of Button7 is the single byte 0x85, which is not valid UTF-8 by
    // itself, so captions have to be decoded as single-byte text. Names such as gamemap and edit9
    // are in lower case, and the row and its fieldCaption() lookup use the same spelling.
    return {"TabSheet2", pageCaption(OptionPage::CommandLine), "Panel2", "Image2", {
        tick("CheckBox5", 10, 73, 79, 21, fieldCaption("CheckBox5"), "", 12, 0),
        tickRight("CheckBox6", 507, 89, 129, 17, fieldCaption("CheckBox6"), 13, 9),
        tick("CheckBox4", 10, 106, 119, 21, fieldCaption("CheckBox4"), "Quake2 will run fullscreen", 12, 1),
        tickRight("CheckBox7", 507, 118, 129, 17, fieldCaption("CheckBox7"), 13, 10),
        choice("ComboBox33", 10, 140, 31, 24, "", 2),
        tickRight("CheckBox8", 507, 147, 129, 17, fieldCaption("CheckBox8"), 13, 11),
        label("Label50", 49, 150, 60, 16, fieldCaption("ComboBox33"), "Resolution in software mode , 0:320*240,1:400*300,2:512*384.....", Yellow, 12),
        choice("ComboBox34", 10, 173, 31, 24, "3=default", 3),
        tickRight("CheckBox9", 507, 175, 129, 17, fieldCaption("CheckBox9"), 13, 12),
        label("Label53", 49, 181, 78, 16, fieldCaption("ComboBox34"), "Which Gl-resolution 1=400*300 2=512*384 3=640*480", Yellow, 12),
        tickRight("CheckBox10", 507, 204, 129, 17, fieldCaption("CheckBox10"), 13, 13),
        choice("ComboBox35", 10, 206, 31, 24, "0=default", 4),
        label("Label54", 49, 215, 86, 16, fieldCaption("ComboBox35"), "Set up dedicated server", Yellow, 12),
        tickRight("CheckBox11", 507, 233, 129, 17, fieldCaption("CheckBox11"), 13, 14),
        choice("ComboBox36", 10, 240, 31, 24, "0=default", 5),
        label("Label55", 49, 247, 93, 16, fieldCaption("ComboBox36"), "Deathmatch ", Yellow, 12),
        button("Button2", 256, 256, 153, 25, "Make startup icon", "", 8),
        tickRight("CheckBox12", 507, 262, 129, 17, fieldCaption("CheckBox12"), 13, 15),
        field("Edit6", 8, 273, 41, 24, "", 21),
        label("Label57", 56, 281, 66, 16, fieldCaption("Edit6"), "", Yellow, 13),
        tickRight("CheckBox13", 507, 291, 129, 17, fieldCaption("CheckBox13"), 13, 16),
        // The game program of the launchers beside the shortcuts, below the button that writes them.
        label("Label66", 256, 296, 80, 16, "Game program", kGameProgramHint, Yellow, 12, true),
        field("Edit7", 8, 307, 41, 24, "", 22),
        label("Label58", 56, 314, 57, 16, fieldCaption("Edit7"), "", Yellow, 13),
        field("Edit14", 256, 314, 217, 24, kGameProgramHint, 26),
        button("Button7", 477, 314, 24, 24, "\x85", "Choose the game program", 27),
        tickRight("CheckBox14", 507, 319, 129, 17, fieldCaption("CheckBox14"), 13, 17),
        field("Edit8", 8, 340, 41, 24, "", 23),
        label("Label60", 56, 346, 54, 16, fieldCaption("Edit8"), "", Yellow, 13),
        tickRight("CheckBox16", 507, 348, 129, 17, fieldCaption("CheckBox16"), 13, 18),
        field("Edit4", 10, 373, 159, 24, "Full path required", 6),
        tickRight("CheckBox17", 507, 377, 129, 17, fieldCaption("CheckBox17"), 13, 19),
        label("Label51", 177, 380, 95, 16, fieldCaption("Edit4"), "Which cd-player has the quake2 cd ", Yellow, 12, true),
        field("Edit5", 10, 407, 159, 24, "Full path required", 7),
        choice("ComboBox20", 536, 408, 97, 24, "", 20),
        label("Label52", 177, 415, 113, 16, fieldCaption("Edit5"), "Where quake2 is installed", Yellow, 12),
        label("Label56", 464, 416, 62, 16, fieldCaption("ComboBox20"), "", Yellow, 13),
        field("gamemap", 8, 440, 161, 24, "", 25),
        label("Label59", 177, 447, 88, 16, fieldCaption("gamemap"), "Use this when your setting up a dedicated or listen server", Yellow, 12),
        field("edit9", 456, 448, 177, 24, "", 24),
        label("Label61", 384, 456, 62, 16, fieldCaption("edit9"), "", Yellow, 13, true),
    }};
}

// Left-column boxes take tab places 0 to 9 and right-column boxes 10 to 21. The button has 23 and
// the tick box under it 24; 22 is not used, so these numbers give an order and must not be taken
// as an index without gaps.
PageTable consolePage() {
    // The right-column boxes vary in width but share one right edge at 631: ComboBox19 is 591 + 40
    // and ComboBox22 is 575 + 56. Changing a width there means changing the left position by the
    // same amount. A label may come before its box in the list, as Label25 does for ComboBox24, so
    // neighbouring rows are not always a pair.
    return {"TabSheet3", pageCaption(OptionPage::Console), "Panel3", "Image3", {
        choice("ComboBox19", 591, 73, 40, 24, "0=default", 10),
        label("Label20", 530, 74, 54, 16, fieldCaption("ComboBox19"), "the same as Mlook", Yellow, 15),
        choice("ComboBox32", 9, 98, 40, 24, "0=default", 0),
        label("Label25", 530, 103, 52, 16, fieldCaption("ComboBox24"), "Will make you invisible to stroggs", Yellow, 15),
        choice("ComboBox24", 592, 106, 39, 24, "0=default", 11),
        label("Label45", 57, 109, 71, 16, fieldCaption("ComboBox32"), "Enabling dynamic lightning", Yellow, 15, true),
        choice("ComboBox21", 9, 136, 40, 24, "0=default", 1),
        label("Label23", 522, 138, 46, 16, fieldCaption("ComboBox22"), "Look up/down speed", Yellow, 15),
        choice("ComboBox22", 575, 140, 56, 24, "0.022=default", 12),
        label("Label22", 59, 148, 60, 16, fieldCaption("ComboBox21"), "Effects the blurryness of the textures ", Yellow, 15),
        label("Label24", 522, 170, 42, 16, fieldCaption("ComboBox23"), "Look left/right speed", Yellow, 15),
        choice("ComboBox23", 575, 172, 56, 24, "0.022=default", 13),
        choice("ComboBox18", 9, 175, 40, 24, "0=default", 2),
        label("Label19", 57, 186, 42, 16, fieldCaption("ComboBox18"), "Will smoothen out your movements with a mouse", Yellow, 15),
        label("Label31", 508, 207, 62, 16, fieldCaption("ComboBox30"), "Set max. fps during gameplay", Yellow, 15),
        choice("ComboBox30", 580, 207, 51, 24, "1000=default", 14),
        choice("ComboBox17", 9, 213, 40, 24, "0=default", 3),
        label("Label18", 57, 224, 50, 16, fieldCaption("ComboBox17"), "Something with the z-buffer, in any case will speed things up a little", Yellow, 15),
        choice("ComboBox26", 591, 241, 40, 24, "0=default", 15),
        label("Label27", 498, 244, 86, 16, fieldCaption("ComboBox26"), "Warning of low fps", Yellow, 15),
        choice("ComboBox15", 9, 252, 40, 24, "0=default", 4),
        button("Button3", 256, 256, 153, 25, "Make quake2 autoexec", "", 23),
        label("Label15", 57, 263, 63, 16, fieldCaption("ComboBox15"), "Effects the blurryness of the sky-textures", Yellow, 15),
        choice("ComboBox10", 591, 274, 40, 24, "0=default", 16),
        label("Label5", 500, 277, 78, 16, fieldCaption("ComboBox10"), "Aiming crosshair", Yellow, 15),
        choice("ComboBox12", 9, 290, 40, 24, "0=default", 5),
        // Drawn over the backdrop like the captions around it, and reached after the button above.
        {"CheckBox21", TickBox, 260, 292, 145, 21, "Game spelling", "Write the settings under the names the game reads, so that the game takes them", Yellow, 15, 24, true, false},
        label("Label12", 57, 301, 75, 16, fieldCaption("ComboBox12"), "Will give a bowl of light around projectiles", Yellow, 15),
        label("Label26", 498, 313, 88, 16, fieldCaption("ComboBox25"), "Dropdown speed of console", Yellow, 15),
        choice("ComboBox25", 592, 313, 39, 24, "3=default", 17),
        choice("ComboBox13", 9, 329, 40, 24, "1=default", 6),
        label("Label13", 57, 340, 80, 16, fieldCaption("ComboBox13"), "Will erase the haze when in the water or picked up the Quad..", Yellow, 15),
        label("Label29", 498, 346, 86, 16, fieldCaption("ComboBox28"), "Work's only in software mode,disabled will stop the waving of the water", Yellow, 15),
        choice("ComboBox28", 591, 346, 40, 24, "1=default", 18),
        choice("ComboBox14", 9, 367, 40, 24, "0=default", 7),
        label("Label14", 57, 378, 80, 16, fieldCaption("ComboBox14"), "Effects the blurryness of the player-textures ", Yellow, 15),
        choice("ComboBox11", 584, 380, 47, 24, "90=default", 19),
        label("Label11", 497, 383, 84, 16, fieldCaption("ComboBox11"), "Can change your field of vision (like wide screen tv :)", Yellow, 15),
        choice("ComboBox29", 9, 405, 39, 24, "0 is default", 8),
        choice("ComboBox31", 591, 412, 40, 24, "0=default", 20),
        label("Label30", 60, 417, 110, 16, fieldCaption("ComboBox29"), "No shadows...", Yellow, 15),
        label("Label32", 490, 417, 91, 16, fieldCaption("ComboBox31"), "Allow download of maps,models etc.", Yellow, 15),
        choice("ComboBox16", 9, 444, 192, 24, "Gl_linear_mipmap_nearest=default", 9),
        choice("ComboBox27", 592, 445, 39, 24, "", 21),
        label("Label28", 482, 453, 102, 16, fieldCaption("ComboBox27"), "Mouse sensitivity to movement", Yellow, 15),
        label("Label17", 208, 455, 94, 16, fieldCaption("ComboBox16"), "Choose the quality of filtering (from glquake to dos-quake quality)", Yellow, 15, true),
    }};
}

// Each tick box is followed in the tab order by the text field that goes with it, for example
// CheckBox1 at 0 and Edit1 at 1.
PageTable aliasPage() {
    // Button5 has tab place 6 and Button4 has 7, so the right-hand button is reached before the
    // middle one. The controls on the right end at 631, as with Edit13 at 574 + 57.
    return {"TabSheet4", pageCaption(OptionPage::Alias), "Panel4", "Image4", {
        tick("CheckBox1", 6, 100, 119, 21, fieldCaption("CheckBox1"), "Enable the rocket jump alias", 12, 0),
        field("Edit1", 6, 139, 50, 24, "Choose a key for binding rocket jump", 1),
        label("Label47", 61, 150, 73, 16, fieldCaption("Edit1"), "", Yellow, 12),
        tick("CheckBox2", 6, 177, 135, 21, fieldCaption("CheckBox2"), "Enable the hand-switching alias", 12, 2),
        field("Edit2", 6, 216, 50, 24, "Choose a key for binding the hand-switching", 3),
        label("Label48", 69, 226, 79, 16, fieldCaption("Edit2"), "", Yellow, 12),
        tick("CheckBox3", 6, 255, 119, 21, fieldCaption("CheckBox3"), "Enable cl-testlights will give you an search light", 12, 4),
        button("Button4", 256, 256, 153, 25, "Save your alias", "Press this for saving your alias", 7),
        button("Button5", 492, 256, 139, 25, "Create your own alias", "", 6),
        field("Edit3", 6, 293, 50, 24, "Choose a key for binding the search light", 5),
        label("Label49", 69, 299, 74, 16, fieldCaption("Edit3"), "", Yellow, 12),
        tick("CheckBox15", 6, 332, 113, 17, fieldCaption("CheckBox15"), "", 13, 8),
        tickRight("CheckBox20", 558, 332, 73, 17, fieldCaption("CheckBox20"), 13, 14),
        field("Edit10", 6, 371, 57, 24, "", 9),
        field("Edit13", 574, 371, 57, 24, "", 15),
        label("Label62", 77, 379, 110, 16, fieldCaption("Edit10"), "", Yellow, 12),
        label("Label65", 485, 379, 82, 16, fieldCaption("Edit13"), "", Yellow, 12),
        tick("CheckBox18", 6, 409, 121, 17, fieldCaption("CheckBox18"), "", 13, 10),
        tickRight("CheckBox19", 494, 409, 137, 17, fieldCaption("CheckBox19"), 13, 12),
        field("Edit11", 6, 448, 57, 24, "", 11),
        field("edit12", 574, 448, 57, 24, "", 13),
        label("Label64", 421, 451, 138, 16, fieldCaption("edit12"), "", Yellow, 12),
        label("Label63", 69, 459, 126, 16, fieldCaption("Edit11"), "", Yellow, 12),
    }};
}

// The only page whose caption is a literal here instead of coming from pageCaption(), and the only
// one without choices or fields for the player to fill in.
PageTable aboutPage() {
    // Running sentences are split by hand over several rows, such as Label38 to Label40, so a
    // change of wording may have to be spread over all of them. The version stands in both Label34
    // and Label21, and the two must be changed together. Button6 is the only control with a tab
    // place, hence its 0.
    return {"TabSheet5", "About", "Panel5", "Image5", {
        credit("Label33", 9, 96, "Program:", Red, false),
        credit("Label34", 112, 96, "Setwright for Quake II, version 1.0", Yellow, false),
        credit("Label35", 9, 128, "Made by", Red, true),
        credit("Label36", 9, 156, "The Setwright developers", Yellow, false),
        credit("Label46", 9, 185, "Version", Red, true),
        credit("Label21", 9, 213, "1.0", Yellow, false),
        credit("Label37", 9, 242, "What it makes", Red, true),
        credit("Label38", 9, 270, "3dfx settings (autoexec.bat), console settings (config.cfg),", Yellow, true),
        credit("Label39", 9, 299, "key aliases (alias.cfg) and desktop shortcuts that start the", Yellow, true),
        credit("Label40", 9, 327, "game, a dedicated server or a listen server.", Yellow, true),
        credit("Label41", 9, 356, "Thanks", Red, true),
        credit("Label42", 9, 384, "To the Quake II community: the players, server admins and", Yellow, true),
        credit("Label43", 9, 413, "mod makers who keep the game alive and share their", Yellow, true),
        credit("Label44", 9, 441, "settings, tips and aliases with everyone.", Yellow, true),
        button("Button6", 472, 440, 161, 25, "Partial Uninstall", "This will remove values that were added in the win95 registry by Tobrix,you must remove the install dir manually", 0),
    }};
}
// clang-format on

} // namespace

// Hands out a reference to one shared, constant list, so callers can keep it, and pointers to its
// rows, without copying.
const std::vector<PageTable>& mainWindowPages() {
    // Built on the first call and only once, even if several threads arrive together. Building it
    // then, not at program start, means the caption lookups run when the pages are first asked
    // for. The order of the calls is the order of the tabs.
    static const std::vector<PageTable> pages = {threeDfxPage(), commandLinePage(), consolePage(),
                                                 aliasPage(), aboutPage()};
    return pages;
}

} // namespace setwright::ui
