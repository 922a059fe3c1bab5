#pragma once
// Every event handler runs through guarded(): an error that escapes the handler is shown by the
// error display and the program keeps running. No exception ever crosses Qt's event loop.
#include "model/app_error.h"
#include "ui/dialogs.h"
#include "ui/text_codec.h"

#include <exception>
#include <utility>

namespace setwright::ui {

template <class Handler>
void guarded(QWidget* parent, Dialogs& dialogs, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        try {
            dialogs.showError(parent, fromAnsi(withDisplayStop(e.what())));
        } catch (...) {
            // Showing the error failed too (out of memory); nothing more can be done here.
        }
    } catch (...) {
        try {
            dialogs.showError(parent, QStringLiteral("Unknown error."));
        } catch (...) {
        }
    }
}

} // namespace setwright::ui
