#include "generators/generators.h"
#include "model/option_values.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace setwright {
namespace {

struct FlagsCase {
    const char* teamPlay;
    std::vector<const char*> ticked;
    std::int32_t expected;
};

class DeathmatchFlags : public ::testing::TestWithParam<FlagsCase> {};

TEST_P(DeathmatchFlags, StartFromTeamPlayAndApplyEachTickedBox) {
    OptionValues options;
    options.setText("ComboBox20", GetParam().teamPlay);
    for (const char* box : GetParam().ticked) {
        options.setChecked(box, true);
    }
    EXPECT_EQ(deathmatchFlags(options), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeathmatchFlags,
    ::testing::Values(
        FlagsCase{"Disabled", {}, 2059}, FlagsCase{"By skin", {}, 2123},
        FlagsCase{"By model", {}, 2187}, FlagsCase{"disabled", {}, 0}, FlagsCase{"", {}, 0},
        FlagsCase{"Disabled ", {}, 0}, FlagsCase{"Disabled", {"CheckBox6"}, 2051},
        FlagsCase{"Disabled", {"CheckBox7"}, 2063}, FlagsCase{"Disabled", {"CheckBox8"}, 2075},
        FlagsCase{"Disabled", {"CheckBox9"}, 2057}, FlagsCase{"Disabled", {"CheckBox10"}, 2058},
        FlagsCase{"Disabled", {"CheckBox11"}, 11}, FlagsCase{"Disabled", {"CheckBox12"}, 2571},
        FlagsCase{"Disabled", {"CheckBox13"}, 2091}, FlagsCase{"Disabled", {"CheckBox14"}, 3083},
        FlagsCase{"Disabled", {"CheckBox16"}, 6155}, FlagsCase{"Disabled", {"CheckBox17"}, 10251},
        FlagsCase{"Disabled", {"CheckBox6", "CheckBox9", "CheckBox10", "CheckBox11"}, 0},
        FlagsCase{"By model", {"CheckBox7", "CheckBox10"}, 2190}, FlagsCase{"", {"CheckBox6"}, -8},
        FlagsCase{"", {"CheckBox6", "CheckBox9", "CheckBox10", "CheckBox11"}, -2059},
        FlagsCase{"By skin",
                  {"CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10", "CheckBox11",
                   "CheckBox12", "CheckBox13", "CheckBox14", "CheckBox16", "CheckBox17"},
                  13940},
        // Tick boxes of other pages play no part.
        FlagsCase{"Disabled",
                  {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox15",
                   "CheckBox18", "CheckBox19", "CheckBox20", "RadioButton2"},
                  2059}));

const std::string kDefaultShort = " +set vid_fullscreen 0  +set gl_mode 3   +set cddir "
                                  "d:\\install\\data +set basedir c:\\quake2 ";

struct PlanCase {
    const char* name;
    std::function<void(OptionValues&)> setUp;
    std::vector<PlannedShortcut> expected;
};

std::ostream& operator<<(std::ostream& os, const PlanCase& c) {
    return os << c.name;
}

class StartupPlan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(StartupPlan, ComposesTheShortcutsAndTheirArguments) {
    OptionValues options;
    GetParam().setUp(options);
    const std::vector<PlannedShortcut> plan = planStartupShortcuts(options);
    ASSERT_EQ(plan.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].kind, GetParam().expected[i].kind) << i;
        EXPECT_EQ(plan[i].arguments, GetParam().expected[i].arguments) << i;
    }
}

using enum ShortcutKind;

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupPlan,
    ::testing::Values(
        PlanCase{"Defaults", [](OptionValues&) {}, {{PlainStart, kDefaultShort}}},
        PlanCase{
            "NoFlagsNoDeathmatch",
            [](OptionValues& o) {
                for (const char* box : {"CheckBox6", "CheckBox9", "CheckBox10", "CheckBox11"}) {
                    o.setChecked(box, true);
                }
            },
            {}},
        PlanCase{"NegativeFlagsListenServerOnly",
                 [](OptionValues& o) {
                     o.setText("ComboBox20", "");
                     o.setChecked("CheckBox6", true);
                     o.setText("ComboBox36", "1");
                 },
                 {{ListenServer,
                   " +set vid_fullscreen 0  +set gl_mode 3  +set deathmatch 1 +set cddir "
                   "d:\\install\\data +set basedir c:\\quake2 +dmflags -8 +set maxclients 12 +set "
                   "timelimit 20 +set fraglimit 100 +gamemap Base1 +set hostname Hostname"}}},
        PlanCase{"NegativeFlagsNothing",
                 [](OptionValues& o) {
                     o.setText("ComboBox20", "");
                     o.setChecked("CheckBox6", true);
                 },
                 {}},
        PlanCase{"SoftwareModeAndGlMode",
                 [](OptionValues& o) {
                     o.setText("ComboBox33", "1");
                     o.setText("ComboBox34", "2");
                 },
                 {{PlainStart, " +set vid_fullscreen 0 +set sw_mode 0 +set gl_mode 2   +set "
                               "cddir d:\\install\\data +set basedir c:\\quake2 "}}},
        PlanCase{"SoftwareModeByTextOrder",
                 [](OptionValues& o) {
                     o.setText("ComboBox33", "0 "); // sorts after "0"
                     o.setText("ComboBox34", "3 "); // not exactly "3"
                 },
                 {{PlainStart, " +set vid_fullscreen 0 +set sw_mode 0    +set cddir "
                               "d:\\install\\data +set basedir c:\\quake2 "}}},
        PlanCase{"NoSoftwareModeForTextsBeforeZero",
                 [](OptionValues& o) {
                     o.setText("ComboBox33", " 1");
                     o.setText("ComboBox34", "");
                 },
                 {{PlainStart, " +set vid_fullscreen 0     +set cddir d:\\install\\data +set "
                               "basedir c:\\quake2 "}}},
        PlanCase{"DedicatedAndDeathmatch",
                 [](OptionValues& o) {
                     o.setText("ComboBox35", "1");
                     o.setText("ComboBox36", "1");
                 },
                 {{DedicatedServer,
                   " +set vid_fullscreen 0  +set gl_mode 3 +set dedicated 1 +set deathmatch 1 "
                   "+set cddir d:\\install\\data +set basedir c:\\quake2 +dmflags 2059 +set "
                   "maxclients 12 +set timelimit 20 +set fraglimit 100 +gamemap Base1 +set "
                   "hostname Hostname"},
                  {ListenServer,
                   " +set vid_fullscreen 0  +set gl_mode 3 +set dedicated 1 +set deathmatch 1 "
                   "+set cddir d:\\install\\data +set basedir c:\\quake2 +dmflags 2059 +set "
                   "maxclients 12 +set timelimit 20 +set fraglimit 100 +gamemap Base1 +set "
                   "hostname Hostname"}}},
        PlanCase{"DedicatedOnly",
                 [](OptionValues& o) { o.setText("ComboBox35", "1"); },
                 {{DedicatedServer,
                   " +set vid_fullscreen 0  +set gl_mode 3 +set dedicated 1  +set cddir "
                   "d:\\install\\data +set basedir c:\\quake2 +dmflags 2059 +set maxclients 12 "
                   "+set timelimit 20 +set fraglimit 100 +gamemap Base1 +set hostname Hostname"}}},
        PlanCase{"DeathmatchOnly",
                 [](OptionValues& o) {
                     o.setText("ComboBox36", "1");
                     o.setText("ComboBox20", "By model");
                     o.setChecked("CheckBox7", true);
                     o.setChecked("CheckBox10", true);
                 },
                 {{PlainStart, " +set vid_fullscreen 0  +set gl_mode 3  +set deathmatch 1 +set "
                               "cddir d:\\install\\data +set basedir c:\\quake2 "},
                  {ListenServer,
                   " +set vid_fullscreen 0  +set gl_mode 3  +set deathmatch 1 +set cddir "
                   "d:\\install\\data +set basedir c:\\quake2 +dmflags 2190 +set maxclients 12 "
                   "+set timelimit 20 +set fraglimit 100 +gamemap Base1 +set hostname Hostname"}}},
        PlanCase{"FlagsOnlyExactlyOne",
                 [](OptionValues& o) {
                     o.setText("ComboBox35", " 1");
                     o.setText("ComboBox36", "1 ");
                     o.setChecked("CheckBox5", true);
                     o.setChecked("CheckBox4", true);
                 },
                 {{PlainStart, "+set wavonly 1 +set vid_fullscreen 1  +set gl_mode 3   +set "
                               "cddir d:\\install\\data +set basedir c:\\quake2 "}}},
        PlanCase{"TextsGoInUnchanged",
                 [](OptionValues& o) {
                     o.setText("ComboBox36", "1");
                     o.setText("Edit4", "");
                     o.setText("Edit5", "e:\\Program Files\\\"Q2\"");
                     o.setText("Edit6", "");
                     o.setText("Edit7", "0");
                     o.setText("Edit8", "\xE9");
                     o.setText("gamemap", "q2dm1 ");
                     o.setText("edit9", "");
                 },
                 {{PlainStart, " +set vid_fullscreen 0  +set gl_mode 3  +set deathmatch 1 +set "
                               "cddir  +set basedir e:\\Program Files\\\"Q2\" "},
                  {ListenServer,
                   " +set vid_fullscreen 0  +set gl_mode 3  +set deathmatch 1 +set cddir  +set "
                   "basedir e:\\Program Files\\\"Q2\" +dmflags 2059 +set maxclients  +set "
                   "timelimit 0 +set fraglimit \xE9 +gamemap q2dm1  +set hostname "}}}));

TEST(StartupPlan, DefaultShortArgumentsAreMadeOfTheListedRunsOfBlanks) {
    const std::string expected = std::string(" ") + "+set vid_fullscreen 0" + "  " +
                                 "+set gl_mode 3" + "   " + "+set cddir " + "d:\\install\\data" +
                                 " " + "+set basedir " + "c:\\quake2" + " ";
    EXPECT_EQ(expected, kDefaultShort);
    EXPECT_EQ(planStartupShortcuts(OptionValues{}),
              (std::vector<PlannedShortcut>{{ShortcutKind::PlainStart, expected}}));
}

TEST(StartupPlan, TheLongestOrdinaryFullArgumentStringHas259Characters) {
    OptionValues options;
    options.setChecked("CheckBox5", true);
    options.setChecked("CheckBox4", true);
    options.setText("ComboBox33", "1");
    options.setText("ComboBox35", "1");
    options.setText("ComboBox36", "1");
    const std::string expected =
        "+set wavonly 1 +set vid_fullscreen 1 +set sw_mode 0 +set gl_mode 3 +set dedicated 1 "
        "+set deathmatch 1 +set cddir d:\\install\\data +set basedir c:\\quake2 +dmflags 2059 "
        "+set maxclients 12 +set timelimit 20 +set fraglimit 100 +gamemap Base1 +set hostname "
        "Hostname";
    ASSERT_EQ(expected.size(), 259u);
    const auto plan = planStartupShortcuts(options);
    EXPECT_EQ(plan, (std::vector<PlannedShortcut>{{ShortcutKind::DedicatedServer, expected},
                                                  {ShortcutKind::ListenServer, expected}}));
}

} // namespace
} // namespace setwright
