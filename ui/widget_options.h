#pragma once
// The option values as the main window's widgets hold them: the generators and the field checks
// read and write the fields through this, so the widgets stay the only copy of the values.
#include "model/option_values.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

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

    // Called with a field's name when it is asked for before it was added: the window builds the
    // page that holds the field (pages are built on first need), which adds it.
    using MissingField = std::function<void(std::string_view field)>;
    void onMissingField(MissingField build) { buildMissing_ = std::move(build); }

private:
    QWidget* require(std::string_view field) const;

    MissingField buildMissing_;
    std::map<std::string, QPointer<QWidget>, std::less<>> widgets_;
};

} // namespace setwright::ui
