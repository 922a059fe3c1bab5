#pragma once
// The option values as the main window's widgets hold them: the generators and the field checks
// read and write the fields through this, so the widgets stay the only copy of the values.
#include "model/option_values.h"

#include <QPointer>
#include <QWidget>
#include <map>
#include <string>
#include <string_view>

namespace setwright::ui {

class WidgetOptions final : public OptionWriter {
public:
    // Registers a field under its control name: a QComboBox or QLineEdit (text) or a
    // QAbstractButton (checked state).
    void add(std::string_view name, QWidget* widget);

    std::string text(std::string_view field) const override;
    bool isChecked(std::string_view field) const override;
    void setText(std::string_view field, const std::string& text) override;

    // nullptr for names that are no field.
    QWidget* widget(std::string_view field) const;

private:
    QWidget* require(std::string_view field) const;

    std::map<std::string, QPointer<QWidget>, std::less<>> widgets_;
};

} // namespace setwright::ui
