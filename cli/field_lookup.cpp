/*
 * Turns a name typed on the command line into a field of the option catalogue. The 3dfx, console
 * and start-up tables are flattened once into a list of readable names with their fields, which
 * lookup, suggestions and completion all share. lookUpField tries the control name, then the
 * readable names without regard to letter case, and gathers close matches only for the error text.
 */
#include "cli/field_lookup.h"

#include "cli/usage_error.h"
#include "generators/console_settings.h"
#include "generators/startup_argument_names.h"
#include "generators/three_dfx_settings.h"
#include "model/ascii_text.h"

#include <algorithm>
#include <set>

namespace setwright::cli {

namespace {

// One readable name and the control name it stands for. Both are views, so the text they point to
// must outlive the list.
struct NamedField {
    std::string_view name;
    std::string_view field;
};

// The order here is the order in which readableNames, the suggestions and the completion list give
// the names. A field can appear several times, and one name can belong to several fields.
std::vector<NamedField> readableNameTable() {
    std::vector<NamedField> table;
    for (const ThreeDfxSetting& setting : kThreeDfxSettings) {
        // A gamma line's slot depends on the colour selected, not on one field.
        if (!setting.field.empty())
            table.push_back({setting.variable, setting.field});
    }
    for (const ConsoleSetting& setting : kConsoleSettings) {
        // The game's spelling first: the one offered among close matches.
        if (!setting.gameName.empty())
            table.push_back({setting.gameName, setting.field});
        table.push_back({setting.programName, setting.field});
    }
    for (const StartupArgument& argument : kStartupArguments)
        table.push_back({argument.argument, argument.field});
    return table;
}

const std::vector<NamedField>& readableNameList() {
    static const std::vector<NamedField> table = readableNameTable();
    return table;
}

std::string lowered(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = asciiLower(c);
    return result;
}

// Fewest single-letter insertions, deletions and replacements that turn one text into the other,
// worked out with one row of the table instead of the full grid. "fob" and "fov" are 1 apart.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Holds the previous row's value one column to the left, which row[j - 1] no longer has
        // once it is overwritten.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // Drops a letter of a, adds a letter of b, or pairs the two letters, which costs
            // nothing when they are equal.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// "fov (ComboBox11)"; a control name stands alone.
std::string described(std::string_view name, std::string_view field) {
    return name == field ? std::string(field) : std::string(name) + " (" + std::string(field) + ")";
}

// Names that look like the one given: the same but for letter case, one inside the other, or a
// few letters apart.
std::vector<std::string> closeMatches(const std::string& name) {
    const std::string wanted = lowered(name);
    std::vector<std::string> matches;
    // Keys join the lowered name and the field with a tab, so a name shared by two fields still
    // gives two entries.
    std::set<std::string> seen;
    auto consider = [&](std::string_view candidate, std::string_view field) {
        const std::string have = lowered(candidate);
        // Short input gets stricter limits, or nearly everything would match. "fv" is not inside
        // "fov" but is 1 edit away, so it passes; "myfov" passes because it contains "fov". A
        // single letter can pass only by edit distance, and an empty name matches nothing.
        const bool close =
            !wanted.empty() && ((wanted.size() >= 2 && have.find(wanted) != std::string::npos) ||
                                (wanted.size() >= 3 && wanted.find(have) != std::string::npos) ||
                                editDistance(have, wanted) <= (wanted.size() >= 3 ? 2U : 1U));
        // One entry per name whatever its letter case ("Fov" and "fov").
        if (close && seen.insert(have + '\t' + std::string(field)).second)
            matches.push_back(described(candidate, field));
    };
    for (const FieldDefinition& field : optionCatalogue())
        consider(field.name, field.name);
    for (const NamedField& named : readableNameList())
        consider(named.name, named.field);
    // The cut follows table order, not closeness, so control names, considered first, are the last
    // to be lost.
    constexpr std::size_t kShown = 12;
    if (matches.size() > kShown)
        matches.resize(kShown);
    return matches;
}

std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

std::vector<std::string_view> readableNames(std::string_view field) {
    std::vector<std::string_view> names;
    for (const NamedField& named : readableNameList()) {
        // A setting spelled the same in both forms is listed once; spellings that differ only in
        // letter case both stay.
        if (named.field == field &&
            std::find(names.begin(), names.end(), named.name) == names.end())
            names.push_back(named.name);
    }
    return names;
}

const FieldDefinition& lookUpField(const std::string& name) {
    if (const FieldDefinition* field = findField(name))
        return *field;
    const std::string wanted = lowered(name);
    std::vector<std::string_view> fields;
    // Counts distinct fields, not hits: "Fov" and "fov" both match a typed "FOV" but lead to one
    // field, so the name is not ambiguous.
    for (const NamedField& named : readableNameList()) {
        if (lowered(named.name) == wanted &&
            std::find(fields.begin(), fields.end(), named.field) == fields.end())
            fields.push_back(named.field);
    }
    // Relies on every field in the setting tables being a control name that findField knows.
    if (fields.size() == 1)
        return *findField(fields.front());
    // The message offers control names, since typing one of them is tried first and settles the
    // choice.
    if (fields.size() > 1) {
        std::vector<std::string> choices;
        choices.reserve(fields.size());
        for (std::string_view field : fields)
            choices.emplace_back(field);
        throw UsageError("field name '" + name + "' is ambiguous; it names " + listed(choices) +
                         " (see 'setwright-cli fields')");
    }
    const std::vector<std::string> matches = closeMatches(name);
    if (matches.empty())
        throw UsageError("unknown field '" + name + "'");
    throw UsageError("unknown field '" + name + "'; close matches: " + listed(matches));
}

std::vector<std::string_view> allFieldNames() {
    std::vector<std::string_view> names;
    for (const FieldDefinition& field : optionCatalogue())
        names.push_back(field.name);
    // Duplicates are compared with letter case, so both spellings of a console setting are offered
    // for completion.
    for (const NamedField& named : readableNameList()) {
        if (std::find(names.begin(), names.end(), named.name) == names.end())
            names.push_back(named.name);
    }
    return names;
}

} // namespace setwright::cli
