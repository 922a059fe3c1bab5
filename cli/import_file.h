#pragma once
// "--import FILE": a saved autoexec.bat, config.cfg or alias.cfg read back into the fields.
#include "model/gamma_store.h"
#include "model/option_values.h"

#include <ostream>
#include <string>

namespace setwright {
struct HostLayout;
} // namespace setwright

namespace setwright::cli {

// Reads the file and applies its values as "--set" would, one by one. Lines it cannot place are
// written to err as warnings, with their line numbers; so are values the checks did not take. An
// alias file's own aliases replace ownAliases when it has any. Returns whether any check failed or
// could not read its text. Throws AppError, having set nothing, when the file cannot be read, is
// not text or is none of the three kinds. A drive path such as c:\quake2\config.cfg (or
// \config.cfg, on c:) is ansiPath read through the host's drive; anything else names a host file as
// it was typed.
bool importFile(const HostLayout& layout, const std::string& ansiPath, const std::string& typedPath,
                OptionValues& options, GammaStore& gamma, std::string& ownAliases,
                char decimalSeparator, std::ostream& err);

} // namespace setwright::cli
