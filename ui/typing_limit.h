#pragma once
// The typing limit of a choice box or text field. Only the player's editing is held to it, so
// that the program's own longer texts show in full: a picked choice (ComboBox10 offers "0 " with
// a limit of 1), or a key read back from an alias file written by setwright-cli, where typing
// limits do not apply. Typed or pasted text that would go over the limit is cut to the
// characters that fit, as in a Windows edit control; when nothing of it fits the edit is refused.
#include <QLineEdit>
#include <QString>
#include <QValidator>

namespace setwright::ui {

class TypingLimit final : public QValidator {
public:
    // Owned by the edit.
    TypingLimit(int limit, QLineEdit* edit);

    State validate(QString& input, int& cursor) const override;

private:
    int limit_;
    const QLineEdit& edit_;
    QString before_;
};

} // namespace setwright::ui
