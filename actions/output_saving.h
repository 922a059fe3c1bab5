#pragma once
// Saving a block (the 3dfx lines, the console settings, the alias text) into the file the player
// names: the one saving of the window's save buttons and the command line's "-o FILE".
//
// The file is replaced whole: the content goes to a temporary file in the same folder which is
// then renamed over the old one, so a failed save leaves the old file as it was. An existing file
// keeps its permissions, and a symbolic link is written through (the file it points to is
// replaced; the link stays). A file that holds lines of the player's own may instead keep them
// (a merge): its exact bytes go first to a backup beside it (backupName), then the program's old
// lines are replaced by the block (mergedFileText).
//
// Refused before anything is written, with "Cannot create file <name>: <reason>": a name Windows
// refuses (refusedName: CON, aux.cfg, q?.cfg, a<b>.cfg, ...) and a file that is there but is no
// regular file (a FIFO, a device). Other errors: "Cannot create file <name>" when the file
// cannot be made, "Stream write error" when writing stops part-way; "Cannot read file <name>"
// (with the reason) when a merge cannot read the old file or it is no text file, "Cannot create
// file <name>.bak" when the backup cannot be written. In every case the old file stays whole. A
// file picked on the host ends each message with its host path (ShownName's detail).
#include "actions/merge_question.h"
#include "actions/named_file.h"
#include "model/game_engine.h"
#include "reader/saved_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace setwright {

struct HostLayout;

// A list buffer as it is saved: every item followed by CR LF; no items give "".
std::string listFileText(const std::vector<std::string>& items);

// Saves text, a block of that kind, into the file. Returns false when the question cancelled
// the save (nothing was written). Without a kind (text that is no block, such as the command
// line's list of fields) the file is replaced without a question. Throws AppError as above.
bool saveBlock(const HostLayout& layout, const NamedFile& file, std::optional<SavedFileKind> kind,
               std::string_view text, MergeQuestion& question);

// A console or alias file named on the command line without a folder, for an engine that reads
// those files first from a folder of its own (engineConfigFolder): the same name in that folder,
// the folder made when missing. Nothing for any other name, kind or engine.
std::optional<NamedFile> inEngineFolder(const HostLayout& layout, const NamedFile& typed,
                                        std::optional<GameEngine> engine,
                                        std::optional<SavedFileKind> kind);

// The backup's name: the file's name with ".bak" added ("autoexec.bat.bak").
std::string backupName(std::string_view name);

// The folder a save dialog opens in: for an engine with a folder of its own that it reads
// first (engineConfigFolder), that folder, made when missing; otherwise the game folder (the text
// of Edit5) on this host, with inBaseq2 its baseq2 where that exists.
std::filesystem::path saveDialogFolder(const HostLayout& layout, std::string_view gameFolder,
                                       bool inBaseq2,
                                       std::optional<GameEngine> engine = std::nullopt);

} // namespace setwright
