// The checks that run when the player leaves a checked choice box: which box was left, running
// its check, and the click that a check's message held up.
#include "model/field_checks.h"
#include "ui/main_window.h"
#include "ui/text_codec.h"

#include <QAbstractButton>
#include <QLocale>
#include <QTimer>

namespace setwright::ui {

void TForm1::ComboBoxExit(std::string_view box) {
    bool interrupted = false; // a message or an error box was shown
    run([&] {
        const QString point = QLocale::system().decimalPoint();
        const std::string separator = toAnsi(point.left(1));
        try {
            runLeaveCheck(box, options_, gamma_, separator.empty() ? '.' : separator.front(), [&] {
                interrupted = true;
                dialogs_.showPlainMessage(this, fromAnsi(kInvalidValueMessage));
            });
        } catch (...) {
            interrupted = true;
            throw;
        }
    });
    if (interrupted && lastFocusInReason_ == Qt::MouseFocusReason)
        // The mouse press that moved the focus comes after this; a press held up by a message box
        // would never see its release, so the press becomes a click once the message is closed.
        replayClick_ = qobject_cast<QAbstractButton*>(lastFocus_.data());
}

std::string_view TForm1::checkedBoxOf(QWidget* w) const {
    for (; w && w != this; w = w->parentWidget()) {
        auto found = checkedBoxes_.find(w);
        if (found != checkedBoxes_.end())
            return found->second;
    }
    return {};
}

void TForm1::onFocusChanged(QWidget*, QWidget* now) {
    // Only a move inside this window counts: the box's own drop-down list, a message box or
    // another window is no leaving, and coming back to the same box runs nothing.
    if (!now || now->window() != this)
        return;
    QWidget* previous = lastFocus_.data();
    lastFocus_ = now;
    replayClick_ = nullptr;
    const std::string_view left = checkedBoxOf(previous);
    if (left.empty() || left == checkedBoxOf(now))
        return;
    ComboBoxExit(left);
}

bool TForm1::replayHeldClick(QObject* pressed) {
    if (!replayClick_ || pressed != replayClick_.data())
        return false;
    QPointer<QAbstractButton> button = replayClick_;
    replayClick_ = nullptr;
    QTimer::singleShot(0, this, [button] {
        if (button && button->isEnabled() && button->isVisible())
            button->click();
    });
    return true;
}

} // namespace setwright::ui
