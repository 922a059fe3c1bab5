// "fields": every field with its control name, page, caption, what it writes, default, choices
// and check, as a table for reading or as tab-separated values for scripts.
#include "cli/commands.h"
#include "cli/field_lookup.h"
#include "generators/alias_block_table.h"
#include "generators/console_settings.h"
#include "generators/engine_profiles.h"
#include "generators/startup_argument_names.h"
#include "generators/three_dfx_settings.h"
#include "model/field_captions.h"
#include "model/field_checks.h"
#include "model/field_names.h"
#include "model/option_catalogue.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace setwright::cli {

namespace {

// Both the header and the row built for each field must fill this many cells in the same order. A
// new column needs the number raised and a cell added in both places: std::array takes a short
// initialiser without complaint and leaves the remaining cells empty.
constexpr std::size_t kColumns = 8;
using Row = std::array<std::string, kColumns>;

std::string joined(const std::vector<std::string_view>& parts, std::string_view separator) {
    std::string text;
    for (std::string_view part : parts) {
        if (!text.empty())
            text += separator;
        text += part;
    }
    return text;
}

// " (yamagi gl1_dynamic, q2pro none)": the engines that call a setting otherwise or lack it.
std::string engineNames(std::string_view gameName,
                        std::string_view (*nameIn)(const EngineProfile&, std::string_view)) {
    std::string text;
    for (const GameEngineName& engine : kGameEngines) {
        // nameIn answers in three ways: the same name (the engine has nothing special, so it is
        // passed over), another name, or an empty one, shown as "none".
        const std::string_view name = nameIn(engineProfile(engine.engine), gameName);
        if (name == gameName)
            continue;
        // The first engine that differs opens the bracket and later ones add a comma. The closing
        // bracket depends on the same text, so a setting named alike everywhere adds nothing at
        // all.
        text += text.empty() ? " (" : ", ";
        text += std::string(engine.key) + ' ' + std::string(name.empty() ? "none" : name);
    }
    return text.empty() ? text : text + ')';
}

// Row i of kConsoleSettings and entry i of profile.settings must describe the same setting, as the
// index alone links them. A name not found comes back unchanged, which engineNames reads as "no
// difference".
std::string_view consoleNameIn(const EngineProfile& profile, std::string_view gameName) {
    for (std::size_t i = 0; i < kConsoleSettings.size(); ++i)
        if (kConsoleSettings[i].gameName == gameName)
            return profile.settings[i].name;
    return gameName;
}

// Goes by name, not by position: an argument without a row in startupNames keeps its game name,
// and a row with an empty engineName is shown as "none".
std::string_view startupNameIn(const EngineProfile& profile, std::string_view gameName) {
    for (const EngineStartupName& name : profile.startupNames)
        if (name.gameName == gameName)
            return name.engineName;
    return gameName;
}

// What the field ends up as in the files or shortcuts the program writes.
std::string writes(const FieldDefinition& field) {
    // The tables are tried in a fixed order and the first match returns, so a field found in two
    // of them is described by the earlier one.
    for (const ThreeDfxSetting& setting : kThreeDfxSettings) {
        if (setting.field == field.name)
            return "3dfx " + std::string(setting.variable);
    }
    // One field stands for three variables, so it is described here by name instead of through a
    // table row.
    if (field.name == field::gamma)
        return "3dfx SST_RGAMMA, SST_GGAMMA or SST_BGAMMA";
    // Decided by kind alone: a radio button with another purpose would need its own case above
    // this one.
    if (field.kind == FieldKind::RadioButton)
        return "selects the gamma colour";
    for (const ConsoleSetting& setting : kConsoleSettings) {
        if (setting.field != field.name)
            continue;
        // With both spellings and engine differences the cell reads "console Gl_dynamic/gl_dynamic
        // (yamagi gl1_dynamic, q2pro none)". A setting with an empty gameName stops after the
        // program's spelling, having no game name to look up in the profiles.
        std::string text = "console " + std::string(setting.programName);
        if (!setting.gameName.empty())
            text +=
                "/" + std::string(setting.gameName) + engineNames(setting.gameName, consoleNameIn);
        return text;
    }
    for (const StartupArgument& argument : kStartupArguments) {
        if (argument.field == field.name)
            return "argument " + std::string(argument.written) +
                   engineNames(argument.argument, startupNameIn);
    }
    for (const AliasBlock& block : aliasBlocks()) {
        // A block can be reached through two fields: its tick box, and the field holding its key,
        // which is described by the caption of that tick box.
        if (block.tickBox == field.name)
            return "alias block";
        if (block.keyField == field.name)
            return "alias key of " + std::string(trimmedFieldCaption(block.tickBox));
    }
    return "-";
}

std::string_view kindName(FieldKind kind) {
    switch (kind) {
    case FieldKind::ChoiceBox:
        return "choice";
    case FieldKind::TextField:
        return "text";
    case FieldKind::TickBox:
        return "tick";
    case FieldKind::RadioButton:
        return "radio";
    }
    // Reached just for a value outside the enumeration. Without a default label, compilers can
    // warn here when a kind is added.
    return {};
}

std::string shownDefault(const FieldDefinition& field) {
    if (field.kind == FieldKind::TickBox)
        return "unticked";
    if (field.kind == FieldKind::RadioButton)
        return "not selected";
    const std::string_view text = field.defaultText;
    // Blanks at the ends would be lost to the eye among padded columns, so such a default is
    // quoted. The empty test must come first, since front() and back() are undefined on an empty
    // view.
    const bool blankAtEnd = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    return blankAtEnd ? '"' + std::string(text) + '"' : std::string(text);
}

// Two independent parts, joined by "; " when both exist: a number range 0 to 10 with reset 5 and a
// typing limit of 3 gives "number 0..10, else 5; types up to 3". A field with neither gives "-".
std::string shownCheck(const FieldDefinition& field) {
    std::string text;
    if (const FieldCheck* check = findFieldCheck(field.name)) {
        const std::string range = std::string(check->lower) + ".." + std::string(check->upper);
        switch (check->kind) {
        case CheckKind::TextRange:
            // The remark matters to the reader: compared as text, "9" sorts after "10" and so lies
            // above that upper bound.
            text = "text " + range + " (compared as text)";
            break;
        case CheckKind::IntegerRange:
            text = "whole number " + range;
            break;
        case CheckKind::NumberRange:
            text = "number " + range;
            break;
        case CheckKind::ExactSet:
            text = "one of the choices";
            break;
        }
        text += ", else " + std::string(check->reset);
    }
    if (field.typingLimit > 0) {
        if (!text.empty())
            text += "; ";
        text += "types up to " + std::to_string(field.typingLimit);
    }
    return text.empty() ? "-" : text;
}

std::vector<Row> fieldRows() {
    std::vector<Row> rows;
    // The header is an ordinary row, so aligned counts its words when it measures the columns.
    rows.push_back({"NAME", "KIND", "PAGE", "CAPTION", "WRITES", "DEFAULT", "CHOICES", "CHECK"});
    for (const FieldDefinition& field : optionCatalogue()) {
        const std::string choices = field.choices.empty() ? "-" : joined(field.choices, ",");
        rows.push_back({std::string(field.name), std::string(kindName(field.kind)),
                        std::string(pageCaption(field.page)),
                        std::string(trimmedFieldCaption(field.name)), writes(field),
                        shownDefault(field), choices, shownCheck(field)});
    }
    return rows;
}

std::string tabSeparated(const std::vector<Row>& rows) {
    std::string text;
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < kColumns; ++i) {
            text += row[i];
            // Cells go out without quoting or escaping, so a cell must hold no tab or line break
            // if scripts are to split the lines correctly.
            text += i + 1 < kColumns ? '\t' : '\n';
        }
    }
    return text;
}

// Columns padded to their widest entry; the last one runs on.
std::string aligned(const std::vector<Row>& rows) {
    // The braces set the widths to zero, which std::max below needs as its starting point.
    std::array<std::size_t, kColumns> widths{};
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < kColumns; ++i)
            widths[i] = std::max(widths[i], row[i].size());
    }
    std::string text;
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < kColumns; ++i) {
            line += row[i];
            // The width is the largest size among these same rows, so the unsigned subtraction
            // cannot wrap. With a widest cell of 10, a cell of 4 gets 8 blanks and the next column
            // starts at 12. The last column gets none, which keeps blanks off the line ends.
            if (i + 1 < kColumns)
                line += std::string(widths[i] - row[i].size() + 2, ' ');
        }
        text += line + '\n';
    }
    return text;
}

} // namespace

int runFieldsCommand(CliContext& context) {
    const std::vector<Row> rows = fieldRows();
    // Testing one spelling is enough: the command-line parser has already joined "--format tsv"
    // into "--format=tsv".
    emitOutput(context, context.hasFlag("--format=tsv") ? tabSeparated(rows) : aligned(rows));
    return 0;
}

} // namespace setwright::cli
