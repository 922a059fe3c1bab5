/*
 * Supplies a constant table of console scripts for the game, one block for each of seven features
 * that the player binds to a key. A block opens with two names, a check box's and an edit's,
 * followed by its script lines; four of the blocks add a second list, the game spelling. The lines
 * come from two helpers: fixed takes finished text, while keyed takes the pieces before and after
 * the place of the key name, so the table itself holds no key. Every list ends with two empty
 * lines.
 */
#include "generators/alias_block_table.h"

namespace setwright {

namespace {

using alias_line::fixed;
using alias_line::kEmptyLine;
using alias_line::keyed;

} // namespace

// The game's console language, written exactly as players' configs have always had it
// (including the unbalanced quotes of the gesture lines, which the game discards). The game
// spelling of a block keeps its bindings and alias names and mends what the game cannot run:
// aliases no block defines, fixed values that overwrite the player's own, unclosed quotes.
const std::vector<AliasBlock>& aliasBlocks() {
    // Built once, on the first call, and shared by later ones. The pieces of a keyed line carry
    // their own blanks and quotes: with the key x, the first line reads bind x +rj, and without
    // the blank before +rj key and command would run together. Aliases call each other by name, so
    // a rename must reach every use. In CheckBox2 the first press runs hswitch1, which sets hand 0
    // and binds the key to hswitch2; the second press sets hand 1, and the third sets hand 2 and
    // binds the key to hswitch1 again.
    static const std::vector<AliasBlock> blocks = {
        {"CheckBox1",
         "Edit1",
         {
             keyed("bind ", " +rj"),
             fixed(R"(alias +rj "rj1;rj2")"),
             fixed(R"(alias rj1 "set rj_cl_pitchspeed $cl_pitchspeed;set cl_pitchspeed 100000;)"
                   R"(wait;+lookdown;wait;-lookdown;set cl_pitchspeed $rj_cl_pitchspeed")"),
             fixed(R"(alias rj2 "set rj_hand $hand;hand 2;+moveup;+attack;echo Rocket Jump")"),
             fixed(R"(alias -rj "-attack;-moveup;set hand $rj_hand;centerview")"),
             kEmptyLine,
             kEmptyLine,
         }},
        {"CheckBox2",
         "Edit2",
         {
             keyed("bind ", R"( "hswitch1")"),
             keyed(R"(alias hswitch1 "hand1; wait; bind )", R"( hswitch2;")"),
             keyed(R"(alias hswitch2 "hand2; wait; bind )", R"( hswitch3;")"),
             keyed(R"(alias hswitch3 "hand3; wait; bind )", R"( hswitch1;")"),
             fixed(R"(alias hand1 "hand 0")"),
             fixed(R"(alias hand2 "hand 1")"),
             fixed(R"(alias hand3 "hand 2")"),
             kEmptyLine,
             kEmptyLine,
         }},
        {"CheckBox3",
         "Edit3",
         {
             keyed("bind ", " +flashlight"),
             fixed(R"(alias "+flashlight" "cl_testlights 1")"),
             fixed(R"(alias "-flashlight" "cl_testlights 0")"),
             kEmptyLine,
             kEmptyLine,
         },
         {
             // The client resets cl_testlights outside single player.
             fixed("// the flashlight works in single player only"),
             keyed("bind ", " +flashlight"),
             fixed(R"(alias "+flashlight" "cl_testlights 1")"),
             fixed(R"(alias "-flashlight" "cl_testlights 0")"),
             kEmptyLine,
             kEmptyLine,
         }},
        {"CheckBox15",
         "Edit10",
         {
             keyed("bind ", " +zoom"),
             fixed(R"(alias "+zoom" "hand2; fov 20; crosshair 1")"),
             fixed(R"(alias "-zoom" "hand0; fov 90; crosshair 0")"),
             kEmptyLine,
             kEmptyLine,
         },
         {
             // The player's own values are kept while zoomed and given back, as +rj does.
             keyed("bind ", " +zoom"),
             fixed(R"(alias "+zoom" "set zoom_fov $fov;set zoom_crosshair $crosshair;)"
                   R"(set zoom_hand $hand;hand 2;fov 20;crosshair 1")"),
             fixed(R"(alias "-zoom" "fov $zoom_fov;crosshair $zoom_crosshair;hand $zoom_hand")"),
             kEmptyLine,
             kEmptyLine,
         }},
        {"CheckBox18",
         "Edit11",
         {
             keyed("bind ", " qw"),
             fixed(R"(alias "qw" "msg 3;qw1;qw2;msg 1;echo quick weapon")"),
             fixed(R"(alias "qw1" "wait;use blaster;wait;use grenades;wait;use shotgun;)"
                   R"(wait;use super shotgun;wait;use grenade launcher;wait;use machinegun;")"),
             fixed(R"(alias "qw2" "wait;use chaingun;wait;use rocket launcher;)"
                   R"(wait;use hyperblaster;wait;use railgun;wait;use bfg10k;")"),
             kEmptyLine,
             kEmptyLine,
         }},
        {"CheckBox19",
         "edit12",
         {
             keyed("bind ", " +wideangle"),
             fixed(R"(alias "+wideangle" "fov 140")"),
             fixed(R"(alias "-wideangle" "fov 90")"),
             kEmptyLine,
             kEmptyLine,
         },
         {
             keyed("bind ", " +wideangle"),
             fixed(R"(alias "+wideangle" "set wide_fov $fov;fov 140")"),
             fixed(R"(alias "-wideangle" "fov $wide_fov")"),
             kEmptyLine,
             kEmptyLine,
         }},
        {"CheckBox20",
         "Edit13",
         {
             keyed("bind ", " bind1"),
             keyed(R"(alias "gesture1" bind )", R"( wave")"),
             keyed(R"(alias "gesture2" bind )", R"( wave 1")"),
             keyed(R"(alias "gesture3" bind )", R"( wave 2")"),
             keyed(R"(alias "gesture4" bind )", R"( wave 3")"),
             kEmptyLine,
             keyed(R"(alias "bind1" "gesture1; echo flipoff prepared;bind )", R"( bind2")"),
             keyed(R"(alias "bind2" "gesture2; echo Salute prepared;bind )", R"( bind3")"),
             keyed(R"(alias "bind3" "gesture3; echo Taunt prepared;bind )", R"( bind4")"),
             keyed(R"(alias "bind4" "gesture4; echo Wave prepared;bind )", R"( bind1")"),
             kEmptyLine,
             kEmptyLine,
         },
         {
             // wave 0 to 3: flipoff, salute, taunt, wave, as the echo texts say.
             keyed("bind ", " bind1"),
             fixed(R"(alias "gesture1" "wave 0")"),
             fixed(R"(alias "gesture2" "wave 1")"),
             fixed(R"(alias "gesture3" "wave 2")"),
             fixed(R"(alias "gesture4" "wave 3")"),
             kEmptyLine,
             keyed(R"(alias "bind1" "gesture1; echo flipoff prepared;bind )", R"( bind2")"),
             keyed(R"(alias "bind2" "gesture2; echo Salute prepared;bind )", R"( bind3")"),
             keyed(R"(alias "bind3" "gesture3; echo Taunt prepared;bind )", R"( bind4")"),
             keyed(R"(alias "bind4" "gesture4; echo Wave prepared;bind )", R"( bind1")"),
             kEmptyLine,
             kEmptyLine,
         }},
    };
    // Hands out the static table itself, so references to its blocks outlive the call. When
    // editing a block that saves settings, keep each save ahead of the command that changes the
    // setting, and keep the saved name the same in both aliases. In the game spelling of +zoom, a
    // player with fov 100 gets zoom_fov 100 and then fov 20 on pressing the key, and -zoom sets
    // fov back to 100 on release.
    return blocks;
}

} // namespace setwright
