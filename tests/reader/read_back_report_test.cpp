// The report of a file read back: fields by their captions, grouped and counted.
#include "model/gamma_store.h"
#include "model/option_values.h"
#include "reader/read_back_report.h"

#include <gtest/gtest.h>
#include <string>

namespace setwright {
namespace {

// Bytes go through the full path here: parsed, applied to a new OptionValues and GammaStore, then
// reported. No state carries over between calls. The path in the report is only a label, since the
// bytes come from memory. ownAliasesTaken goes straight to the report; nothing here copies aliases
// anywhere.
std::string reportOf(const std::string& bytes, bool ownAliasesTaken = false) {
    OptionValues options;
    GammaStore gamma;
    const SavedFileContent content = readSavedFile(bytes);
    // The callback ticks boxes in the same options object that the call fills, so texts and ticks
    // end up together.
    const ImportReport report =
        applySavedFile(content, options, gamma, '.', [&options](std::string_view field, bool on) {
            options.setChecked(field, on);
        });
    return readBackReport("c:\\quake2\\x", content, report, ownAliasesTaken);
}

// Whole reports are compared, so the order of the groups, the blank lines between them and the
// singular or plural of the counts are all fixed by these cases.
TEST(ReadBackReport, NamesFieldsByTheirCaptionsAndGroupsWhatHappened) {
    // In the first case three settings are read but "Set" counts 2, because the refused gamma
    // value 9 is counted under "Reset" instead. In the third, "wide" stays in its field and has a
    // group of its own. The last shows that "Set" is printed even at 0, while the other groups
    // appear only when they have something to list.
    const struct {
        // Line ends are CRLF in the first case and a bare LF in the others; line numbers in the
        // report count from 1 with both.
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"SET SST_GRXCLK=62\r\nSET SST_RGAMMA=9\r\nSET FX_GLIDE_NO_SPLASH=0\r\n",
         "Read c:\\quake2\\x (3dfx settings) into the page \"3dfx\".\n"
         "\nSet: 2 values\n"
         "  Clock setting: \"62\"\n"
         "  No splash screen: \"0\"\n"
         "\nReset: 1 value\n"
         "  line 2: Set gamma correction, Red: \"9\" was refused (You must enter a valid value), "
         "reset to \"1.00\"\n"},
        {"set fov 100\n",
         "Read c:\\quake2\\x (console settings) into the page \"quake2 console options\".\n"
         "\nSet: 1 value\n"
         "  Field of Vision: \"100\"\n"},
        {"set fov wide\nset sensitivity 3\nbind x +jump\nbind y +duck\n",
         "Read c:\\quake2\\x (console settings) into the page \"quake2 console options\".\n"
         "\nSet: 1 value\n"
         "  Mouse sensitivity: \"3\"\n"
         "\nKept as read, not a number: 1 value\n"
         "  line 1: Field of Vision: 'wide' is not a valid integer value.\n"
         "\nSkipped: 2 lines\n"
         "  line 3: bind x +jump\n"
         "  line 4: bind y +duck\n"},
        {"set fov 100;quit\n",
         "Read c:\\quake2\\x (console settings) into the page \"quake2 console options\".\n"
         "\nSet: 0 values\n"
         "\nSkipped: 1 line\n"
         "  line 1: set fov 100;quit (the value holds \";\", which would start another "
         "command)\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportOf(c.bytes), c.expected) << c.bytes;
}

TEST(ReadBackReport, AliasBlocksAreNamedByTheirTickBoxes) {
    const std::string report = reportOf("\r\nbind q +attack\r\n"
                                        "bind mwhl +flashlight\r\n"
                                        "alias \"+flashlight\" \"cl_testlights 1\"\r\n"
                                        "alias \"-flashlight\" \"cl_testlights 0\"\r\n\r\n\r\n",
                                        true);
    // The sentence about own aliases is expected because reportOf was given true.
    EXPECT_NE(report.find("into the page \"Alias enhancements\".\n\nBlocks ticked: CL_testlights.\n"
                          "Your own aliases are in \"Create your own alias\".\n"),
              std::string::npos)
        << report;
    // "mwhl" is the key of the bind line for +flashlight, reported under the caption of its field.
    EXPECT_NE(report.find("  key for lights: \"mwhl\"\n"), std::string::npos) << report;
    // Control names must not reach the player here, unlike in fieldOnItsPage, which prints them in
    // brackets.
    EXPECT_EQ(report.find("CheckBox"), std::string::npos) << report;
}

TEST(ReadBackReport, AFieldOnItsPageCarriesItsCaptionControlAndPage) {
    EXPECT_EQ(fieldOnItsPage("ComboBox11", SavedFileKind::Console),
              "Field of Vision (ComboBox11) on the page \"quake2 console options\"");
    // A gamma value has no caption of its own in one piece: the group's caption and the colour are
    // joined by a comma.
    EXPECT_EQ(fieldOnItsPage("SST_RGAMMA", SavedFileKind::ThreeDfx),
              "Set gamma correction, Red (SST_RGAMMA) on the page \"3dfx\"");
    EXPECT_EQ(fieldOnItsPage("ComboBox8", SavedFileKind::ThreeDfx),
              "No splash screen (ComboBox8) on the page \"3dfx\"");
}

} // namespace
} // namespace setwright
