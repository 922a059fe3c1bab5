#pragma once
// The question a save asks its front end before it writes into a file that is already there:
// the window asks the player, the command line answers with "--merge".
#include <string>

namespace setwright {

// What to do with a file that is already there.
enum class SaveChoice {
    Merge,   // keep the player's lines, replace only the program's (a backup is kept)
    Replace, // replace the whole file
    Cancel,  // write nothing
};

// The front end's answer to "merge or replace?".
class MergeQuestion {
public:
    virtual ~MergeQuestion() = default;
    // Asked before anything is written, when the file is there. shownName is the file as the
    // messages name it; holdsPlayerLines says whether it holds lines of the player's own for a
    // block of this kind (false also for a file that is no text).
    virtual SaveChoice mergeOrReplace(const std::string& shownName, bool holdsPlayerLines) = 0;
};

} // namespace setwright
