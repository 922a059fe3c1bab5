/*
 * Passes finished bytes to saveBlock after settling which file is meant. The question about
 * merging is answered in advance from the merge flag, so saving does not stop to ask.
 */
#include "cli/output_file.h"

#include "actions/output_saving.h"
#include "cli/locale_arguments.h"

namespace setwright::cli {
namespace {

// "--merge" is the command line's answer to the window's merge question.
class MergeOption final : public MergeQuestion {
public:
    explicit MergeOption(bool merge) : merge_(merge) {}
    SaveChoice mergeOrReplace(const std::string&, bool) override {
        return merge_ ? SaveChoice::Merge : SaveChoice::Replace;
    }

private:
    bool merge_;
};

} // namespace

void writeOutputFile(const HostLayout& layout, const OutputFile& file,
                     std::optional<GameEngine> engine, std::string_view bytes,
                     std::optional<SavedFileKind> kind, bool merge) {
    MergeOption answer(merge);
    const NamedFile typed{file.ansi, pathAsTyped(file.typed), file.typed};
    // An empty result means no engine folder applies, and the file stays where the player named
    // it.
    const std::optional<NamedFile> inFolder = inEngineFolder(layout, typed, engine, kind);
    saveBlock(layout, inFolder ? *inFolder : typed, kind, bytes, answer);
}

} // namespace setwright::cli
