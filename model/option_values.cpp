/*
 * Keeps the option values in two maps, texts for choice boxes and text fields, checked states for
 * tick boxes and radio buttons. The constructor makes every entry from the catalogue; the other
 * methods only look entries up and read or overwrite them. A failed lookup therefore means an
 * unknown name or a field of the other kind.
 */
#include "model/option_values.h"

#include "model/app_error.h"
#include "model/field_names.h"
#include "model/option_catalogue.h"

#include <array>

namespace setwright {

namespace {

const FieldDefinition& requireField(std::string_view name) {
    const FieldDefinition* field = findField(name);
    if (field == nullptr) {
        throw AppError("Unknown field '" + std::string(name) + "'");
    }
    return *field;
}

bool hasText(const FieldDefinition& field) {
    return field.kind == FieldKind::ChoiceBox || field.kind == FieldKind::TextField;
}

constexpr std::array<std::string_view, 3> kRadioButtons = {field::gammaRed, field::gammaGreen,
                                                           field::gammaBlue};

} // namespace

OptionValues::OptionValues() {
    for (const FieldDefinition& field : optionCatalogue()) {
        if (hasText(field)) {
            texts_.emplace(std::string(field.name), std::string(field.defaultText));
        } else {
            checks_.emplace(std::string(field.name), false);
        }
    }
}

std::string OptionValues::text(std::string_view field) const {
    const auto it = texts_.find(field);
    if (it == texts_.end()) {
        // Throws first for a name the catalogue lacks, so the error below is left for tick boxes
        // and radio buttons.
        requireField(field);
        throw AppError("Field '" + std::string(field) + "' has no text");
    }
    return it->second;
}

bool OptionValues::isChecked(std::string_view field) const {
    const auto it = checks_.find(field);
    if (it == checks_.end()) {
        requireField(field);
        throw AppError("Field '" + std::string(field) + "' cannot be checked");
    }
    return it->second;
}

void OptionValues::setText(std::string_view field, const std::string& text) {
    const auto it = texts_.find(field);
    if (it == texts_.end()) {
        requireField(field);
        throw AppError("Field '" + std::string(field) + "' has no text");
    }
    it->second = text;
}

void OptionValues::setChecked(std::string_view field, bool checked) {
    const auto it = checks_.find(field);
    if (it == checks_.end()) {
        requireField(field);
        throw AppError("Field '" + std::string(field) + "' cannot be checked");
    }
    if (checked && requireField(field).kind == FieldKind::RadioButton) {
        // The gamma colour buttons are one group: selecting one clears the others.
        for (std::string_view radio : kRadioButtons) {
            // The lookup is not checked: the catalogue must list all three names as fields without
            // text.
            checks_.find(radio)->second = false;
        }
    }
    // Must follow the loop, which also clears the button being selected. Unchecking a radio button
    // skips the loop, so the group can end up with none selected.
    it->second = checked;
}

} // namespace setwright
