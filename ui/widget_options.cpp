/*
 * Maps field names to widgets and goes to the live widget on each read or write. The accessors
 * pass through require, which turns a null from widget into an AppError, and then choose by
 * qobject_cast. A mere read can therefore run the page builder and grow the map.
 */
#include "ui/widget_options.h"

#include "model/app_error.h"
#include "ui/text_codec.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace setwright::ui {

void WidgetOptions::add(std::string_view name, QWidget* widget) {
    widgets_.insert_or_assign(std::string(name), QPointer<QWidget>(widget));
}

QWidget* WidgetOptions::widget(std::string_view field) const {
    auto found = widgets_.find(field);
    if (found == widgets_.end() && buildMissing_) {
        buildMissing_(field);
        // The builder registers fields through add, so the earlier end() result is stale and the
        // name is looked up again.
        found = widgets_.find(field);
    }
    // QPointer becomes null once its widget is destroyed, so a registered name can also give
    // nullptr; its entry remains, and the builder is not run again.
    return found == widgets_.end() ? nullptr : found->second.data();
}

QWidget* WidgetOptions::require(std::string_view field) const {
    QWidget* w = widget(field);
    if (!w)
        throw AppError("Unknown field " + std::string(field));
    return w;
}

std::string WidgetOptions::text(std::string_view field) const {
    QWidget* w = require(field);
    if (auto* box = qobject_cast<QComboBox*>(w))
        return toAnsi(box->currentText());
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return toAnsi(edit->text());
    throw AppError("The field " + std::string(field) + " holds no text");
}

bool WidgetOptions::isChecked(std::string_view field) const {
    if (auto* button = qobject_cast<QAbstractButton*>(require(field)))
        return button->isChecked();
    throw AppError("The field " + std::string(field) + " is no tick box or radio button");
}

void WidgetOptions::setText(std::string_view field, const std::string& text) {
    QWidget* w = require(field);
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        box->setEditText(fromAnsi(text));
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(fromAnsi(text));
        return;
    }
    throw AppError("The field " + std::string(field) + " holds no text");
}

} // namespace setwright::ui
