#include "ui/typing_limit.h"

#include <algorithm>

namespace setwright::ui {

TypingLimit::TypingLimit(int limit, QLineEdit* edit)
    : QValidator(edit), limit_(limit), edit_(*edit), before_(edit->text()) {
    // The text before an edit, to tell the inserted characters from those that were there.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
}

QValidator::State TypingLimit::validate(QString& input, int& cursor) const {
    if (input.size() <= limit_)
        return Acceptable;
    // The program's own texts (a picked choice, a default, a reset, a value read back) come with
    // an empty undo history; they stay whole, and the player's next edit is held to the limit.
    if (!edit_.isUndoAvailable())
        return Intermediate;
    // The player's edit put the inserted characters just before the cursor; what follows the
    // cursor and what came before the insertion were there already.
    const qsizetype after = input.size() - cursor;
    qsizetype kept = 0;
    const qsizetype keptLimit = std::min<qsizetype>(cursor, before_.size() - after);
    while (kept < keptLimit && input[kept] == before_[kept])
        ++kept;
    if (keptLimit < 0 || kept + after >= limit_)
        return Invalid;
    cursor = limit_ - static_cast<int>(after);
    input = input.left(cursor) + input.right(after);
    return Acceptable;
}

} // namespace setwright::ui
