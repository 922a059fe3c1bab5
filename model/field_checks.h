#pragma once
// The checks that run when the player leaves one of the 34 checked choice boxes.
#include "model/gamma_store.h"
#include "model/option_values.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace setwright {

enum class CheckKind { TextRange, IntegerRange, NumberRange, ExactSet };

struct FieldCheck {
    std::string_view field;
    CheckKind kind;
    std::string_view lower; // TextRange bounds, or IntegerRange/NumberRange bounds as text
    std::string_view upper;
    std::vector<std::string_view> allowed; // ExactSet
    std::string_view reset;
};

inline constexpr std::string_view kInvalidValueMessage = "You must enter a valid value";

const std::vector<FieldCheck>& fieldChecks();
// nullptr for fields without a check (text fields, tick boxes, ComboBox20, ComboBox25).
const FieldCheck* findFieldCheck(std::string_view field);

// Whether the text passes the row. Throws AppError with the conversion message when an integer or
// number row cannot read the text.
bool passesCheck(const FieldCheck& check, const std::string& text, char decimalSeparator);

// What the row accepts, for a message: "a whole number from 1 to 200", "one of gl_linear, ...";
// a number's bounds written with the decimal separator the player types.
std::string acceptedValues(const FieldCheck& check, char decimalSeparator);

enum class LeaveOutcome { NoCheck, Passed, Reset };

// The whole "field left" sequence: test; on failure call showInvalidValue (which shows
// kInvalidValueMessage and returns when the player closed it), then set the reset value; for
// ComboBox7 store the box's text in the slot of the selected colour (RadioButton1..3).
// A conversion error propagates as AppError and leaves the field and the gamma store unchanged.
LeaveOutcome runLeaveCheck(std::string_view field, OptionWriter& values, GammaStore& gamma,
                           char decimalSeparator, const std::function<void()>& showInvalidValue);

} // namespace setwright
