#pragma once
// What reading a file back did, in the player's words: fields named by their captions on the
// window, grouped into what was set, what was reset (to which value, and why), what was kept as
// read and what was skipped, each group counted.
#include "reader/apply_saved_file.h"
#include "reader/saved_file.h"

#include <string>
#include <string_view>

namespace setwright {

// shownPath: the file as the player named it. ownAliasesTaken: the lines outside the blocks went
// to the custom-alias window. Lines end with "\n"; texts are Windows-1252.
std::string readBackReport(std::string_view shownPath, const SavedFileContent& content,
                           const ImportReport& report, bool ownAliasesTaken);

// "Field of Vision" for "ComboBox11"; a 3dfx gamma line ("SST_RGAMMA") as
// "Set gamma correction, Red"; anything else as it is.
std::string readableFieldName(std::string_view field);

// A field read from a file of this kind, named as the report names it, with its control name
// (or 3dfx variable) in brackets and its page: Field of Vision (ComboBox11) on the page
// "quake2 console options".
std::string fieldOnItsPage(std::string_view field, SavedFileKind kind);

} // namespace setwright
