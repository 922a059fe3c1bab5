#pragma once
// How generators and checks reach the option values: a read-only view, and a writable one for
// the field checks. The window implements these over its widgets; OptionValues keeps the values
// in memory for the command line and the tests.
#include <map>
#include <string>
#include <string_view>

namespace setwright {

class OptionReader {
public:
    virtual ~OptionReader() = default;
    // Current text of a choice box or text field (Windows-1252 bytes).
    virtual std::string text(std::string_view field) const = 0;
    // Checked state of a tick box or radio button.
    virtual bool isChecked(std::string_view field) const = 0;
};

class OptionWriter : public OptionReader {
public:
    virtual void setText(std::string_view field, const std::string& text) = 0;
};

// In-memory values, starting from the catalogue's defaults. Unknown names throw AppError.
class OptionValues final : public OptionWriter {
public:
    OptionValues();
    std::string text(std::string_view field) const override;
    bool isChecked(std::string_view field) const override;
    void setText(std::string_view field, const std::string& text) override;
    // Ticks or unticks a tick box; selecting a radio button clears the other two.
    void setChecked(std::string_view field, bool checked);

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, bool, std::less<>> checks_;
};

} // namespace setwright
