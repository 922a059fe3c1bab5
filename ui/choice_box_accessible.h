#pragma once
// How a screen reader sees the main window's choice boxes: by their caption (the accessible name
// the page gives them), with the shown text as their value. Qt's own interface for a combo box
// announces an editable box's text as its name on Linux, so every box would be heard as its value.
namespace setwright::ui {

// Makes Qt ask this program first for the interface of a choice box; once per program.
void useChoiceBoxAccessibility();

} // namespace setwright::ui
