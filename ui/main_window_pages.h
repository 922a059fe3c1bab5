#pragma once
// The main window's five pages as data: one row per control, with its place and size in layout
// pixels (120 pixels per inch), caption, hint, font and place in the page's tab order. The window
// builds its widgets from these rows.
#include <string_view>
#include <vector>

namespace setwright::ui {

enum class ControlKind { ChoiceBox, TextField, TickBox, RadioButton, Label, Button };
enum class TextColour { WindowText, Yellow, Red };

struct ControlRow {
    std::string_view name;
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
    std::string_view caption;
    std::string_view hint;
    TextColour colour = TextColour::WindowText;
    int fontPixels = 0;       // 0: the window font
    int tab = -1;             // place in the page's tab order; -1 for labels
    bool transparent = false; // drawn over the page's backdrop, without a background of its own
    bool boxAtRight = false;
};

struct PageTable {
    std::string_view tabSheet; // "TabSheet1"
    std::string_view caption;  // "3dfx"
    std::string_view panel;    // "Panel1"
    std::string_view image;    // "Image1"
    std::vector<ControlRow> rows;
};

// The five pages in tab order, left to right.
const std::vector<PageTable>& mainWindowPages();

// The window's layout numbers.
inline constexpr int kClientWidth = 649;
inline constexpr int kClientHeight = 510;
inline constexpr int kTabHeight = 20;
inline constexpr int kPageWidth = 641;
inline constexpr int kPageHeight = 480;
inline constexpr int kWindowFontPixels = 13;
inline constexpr int kAnimationLeft = 284;
inline constexpr int kAnimationTop = 190;
inline constexpr int kAnimationWidth = 100;
inline constexpr int kAnimationHeight = 75;

} // namespace setwright::ui
