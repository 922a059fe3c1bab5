#pragma once
// Every field of the four option pages: name, kind, page, default, offered choices, typing limit.
// The window builds its fields from this table; the CLI and tests start from its defaults.
#include <string_view>
#include <vector>

namespace setwright {

enum class FieldKind { ChoiceBox, TextField, TickBox, RadioButton };
enum class OptionPage { ThreeDfx, CommandLine, Console, Alias };

struct FieldDefinition {
    std::string_view name; // control name, e.g. "ComboBox1", "edit9", "gamemap"
    FieldKind kind;
    OptionPage page;
    std::string_view defaultText; // empty for tick boxes and radio buttons (they start unchecked)
    std::vector<std::string_view> choices; // in the order offered
    int typingLimit;                       // 0: no limit
};

const std::vector<FieldDefinition>& optionCatalogue();
// nullptr when no field has that name (names are matched exactly).
const FieldDefinition* findField(std::string_view name);

} // namespace setwright
