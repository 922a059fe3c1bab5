/*
 * Turns the outcome of reading a saved file into the text the player sees. readBackReport takes
 * the parsed content and the report of what the fields did with it, and writes a heading, then the
 * ticks of an alias file, then the values set, reset, kept and skipped; apart from the values set,
 * a group with nothing in it is left out. The report lists set fields by name only, so their
 * values are looked up in the content, and both arguments must come from the same reading. No
 * state is kept between calls.
 */
#include "reader/read_back_report.h"

#include "generators/three_dfx_settings.h"
#include "model/field_captions.h"
#include "model/field_names.h"

#include <algorithm>

namespace setwright {

namespace {

std::string_view kindName(SavedFileKind kind) {
    switch (kind) {
    case SavedFileKind::ThreeDfx:
        return "3dfx settings";
    case SavedFileKind::Console:
        return "console settings";
    case SavedFileKind::Alias:
        return "alias blocks";
    }
    // Reached only by a value outside the enumeration; without a default label, a compiler can
    // warn when a new kind is not handled.
    return {};
}

OptionPage pageOf(SavedFileKind kind) {
    switch (kind) {
    case SavedFileKind::ThreeDfx:
        return OptionPage::ThreeDfx;
    case SavedFileKind::Console:
        return OptionPage::Console;
    case SavedFileKind::Alias:
        break;
    }
    return OptionPage::Alias;
}

std::string counted(std::size_t n, std::string_view one, std::string_view many) {
    // Only exactly 1 takes the singular, so zero reads "0 values".
    return std::to_string(n) + ' ' + std::string(n == 1 ? one : many);
}

std::string gammaCaption(GammaColour colour) {
    switch (colour) {
    case GammaColour::Red:
        return std::string(fieldCaption(field::gammaRed));
    case GammaColour::Green:
        return std::string(fieldCaption(field::gammaGreen));
    case GammaColour::Blue:
        return std::string(fieldCaption(field::gammaBlue));
    }
    return {};
}

// The value the file gave for a field or gamma variable that was set (its last line wins).
std::string valueRead(const SavedFileContent& content, const std::string& name) {
    for (auto it = content.texts.rbegin(); it != content.texts.rend(); ++it) {
        if (it->field == name)
            return it->text;
    }
    for (auto it = content.gamma.rbegin(); it != content.gamma.rend(); ++it) {
        // A gamma entry holds its colour, not its variable, so the table translates it before the
        // names are compared. Rows without a colour never match.
        const auto setting =
            std::find_if(kThreeDfxSettings.begin(), kThreeDfxSettings.end(),
                         [&](const ThreeDfxSetting& s) { return s.gamma == it->colour; });
        if (setting != kThreeDfxSettings.end() && setting->variable == name)
            return it->text;
    }
    return {};
}

std::string quoted(std::string_view text) {
    // The quotes make an empty value or a trailing blank visible, as in "0 ". Quotes inside the
    // text are not escaped.
    return '"' + std::string(text) + '"';
}

} // namespace

std::string readableFieldName(std::string_view field) {
    const std::string_view caption = trimmedFieldCaption(field);
    if (!caption.empty())
        return std::string(caption);
    for (const ThreeDfxSetting& setting : kThreeDfxSettings) {
        // The colour is tested here because it is dereferenced below; a variable without one falls
        // through to its bare name.
        if (setting.variable == field && setting.gamma)
            return std::string(trimmedFieldCaption(field::gamma)) + ", " +
                   gammaCaption(*setting.gamma);
    }
    return std::string(field);
}

std::string fieldOnItsPage(std::string_view field, SavedFileKind kind) {
    std::string named = readableFieldName(field);
    // Without a caption the name is already the field itself, and brackets would only repeat it.
    if (named != field)
        named += " (" + std::string(field) + ')';
    return named + " on the page \"" + std::string(pageCaption(pageOf(kind))) + '"';
}

std::string readBackReport(std::string_view shownPath, const SavedFileContent& content,
                           const ImportReport& report, bool ownAliasesTaken) {
    std::string text = "Read " + std::string(shownPath) + " (" +
                       std::string(kindName(content.kind)) + ") into the page \"" +
                       std::string(pageCaption(pageOf(content.kind))) + "\".\n";

    if (content.kind == SavedFileKind::Alias) {
        std::string ticked;
        std::size_t count = 0;
        for (const FoundTick& tick : content.ticks) {
            if (!tick.checked)
                continue;
            // The count is raised after the test, so only the first name goes without a comma;
            // zero afterwards means "none".
            ticked += (count++ == 0 ? "" : ", ") + readableFieldName(tick.field);
        }
        text += "\nBlocks ticked: " + (count == 0 ? std::string("none") : ticked) + ".\n";
        if (ownAliasesTaken)
            text += "Your own aliases are in \"Create your own alias\".\n";
    }

    text += "\nSet: " + counted(report.set.size(), "value", "values") + '\n';
    for (const std::string& field : report.set)
        text += "  " + readableFieldName(field) + ": " + quoted(valueRead(content, field)) + '\n';

    std::size_t resets = 0;
    std::size_t kept = 0;
    // The condition picks which counter is raised. It tests whether a reset value is present, not
    // its text, so a reset to an empty value still counts as a reset.
    for (const ImportProblem& problem : report.problems)
        ++(problem.resetTo ? resets : kept);
    if (resets > 0) {
        text += "\nReset: " + counted(resets, "value", "values") + '\n';
        for (const ImportProblem& problem : report.problems) {
            if (!problem.resetTo)
                continue;
            text += "  line " + std::to_string(problem.line) + ": " +
                    readableFieldName(problem.field) + ": " + quoted(problem.text) +
                    " was refused (" + problem.message + "), reset to " + quoted(*problem.resetTo) +
                    '\n';
        }
    }
    if (kept > 0) {
        text += "\nKept as read, not a number: " + counted(kept, "value", "values") + '\n';
        for (const ImportProblem& problem : report.problems) {
            if (problem.resetTo)
                continue;
            text += "  line " + std::to_string(problem.line) + ": " +
                    readableFieldName(problem.field) + ": " + problem.message + '\n';
        }
    }
    if (!content.skipped.empty()) {
        text += "\nSkipped: " + counted(content.skipped.size(), "line", "lines") + '\n';
        for (const SkippedLine& line : content.skipped) {
            text += "  line " + std::to_string(line.line) + ": " + line.text;
            // Console lines that are not recognised are skipped without a reason, and then no
            // empty brackets are written.
            if (!line.reason.empty())
                text += " (" + line.reason + ")";
            text += '\n';
        }
    }
    return text;
}

} // namespace setwright
