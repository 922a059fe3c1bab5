#pragma once
// Reading a saved autoexec.bat, config.cfg or alias.cfg back into the fields: the one import of
// the window (Ctrl+O, files dropped onto it) and the command line ("--import FILE").
#include "actions/named_file.h"
#include "model/gamma_store.h"
#include "model/option_values.h"
#include "reader/apply_saved_file.h"
#include "reader/saved_file.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace setwright {

struct HostLayout;

// What one import read and did.
struct ImportedFile {
    ShownName shown; // the file as the messages name it
    SavedFileContent content;
    ImportReport report;
};

// Reads the file (a regular file of at most kMaxSavedFileSize bytes), reads it as a saved file
// and applies its values as the player would have typed them (applySavedFile; setTick ticks a
// box). The player's own aliases are left to the caller (content.ownAliases). Throws AppError,
// having set nothing: "Cannot open file <name>" (with the reason for a name Windows refuses),
// "Cannot import <name>: not a regular file" / ": too large for a settings file" / ": <why it
// is no saved file>", "Cannot read file <name>"; a file picked on the host ends the message
// with its host path.
ImportedFile
importSavedFile(const HostLayout& layout, const NamedFile& file, OptionWriter& values,
                GammaStore& gamma, char decimalSeparator,
                const std::function<void(std::string_view field, bool checked)>& setTick);

// The window's report of an import (readBackReport); ownAliasesTaken: the own aliases went to
// the custom-alias window.
std::string importReport(const ImportedFile& imported, bool ownAliasesTaken);

// The command line's warnings: the lines skipped ("setwright-cli: warning: <name>:<line>:
// skipped: <text> (<reason>)"), then the values the checks did not take, each with the field's
// caption and page ("<name>:<line>: <field on its page>: "<text>" was refused (<message>: <what
// it accepts>), reset to "<value>"", or the conversion error), each line ending "\n".
std::string importWarnings(const ImportedFile& imported, char decimalSeparator);

// The folder an open dialog starts in: the game folder (the text of Edit5) on this host, or the
// nearest folder above it that exists; nothing when there is none.
std::optional<std::filesystem::path> openDialogFolder(const HostLayout& layout,
                                                      std::string_view gameFolder);

} // namespace setwright
