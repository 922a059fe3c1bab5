#pragma once
// Every message box, the input box and the save dialogs go through this interface, so that tests
// answer them and the real program shows Qt's dialogs (QtDialogs).
#include "actions/merge_question.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace setwright::ui {

inline const QString kApplicationTitle = QStringLiteral("Setwright for Quake II");

struct SaveRequest {
    QString title;         // "Save your 3dfx-options"
    QString defaultSuffix; // "bat", appended when the player types no extension
    QString fileName;      // "autoexec" at first, then the last chosen full path
    QString filter;        // "bat|*.bat" (label|pattern)
    QString initialFolder; // host folder the dialog opens in
};

struct OpenRequest {
    QString title;         // "Read settings files"
    QString filter;        // "cfg|*.cfg|bat|*.bat" (label|pattern)
    QString initialFolder; // host folder the dialog opens in
    bool oneFile = false;  // one file only (the game program), not several at once
};

// What to do with a chosen file that holds lines of the player's own: the saving's own answer.
using SaveChoice = setwright::SaveChoice;

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Caption the application title, no icon, one OK button.
    virtual void showPlainMessage(QWidget* parent, const QString& text) = 0;
    // The error display: caption the application title, error icon, one OK button. The text
    // already carries its display full stop.
    virtual void showError(QWidget* parent, const QString& text) = 0;
    // A report that may run to many lines: a window captioned the application title with the text
    // in a read-only scrolling area and a Close button, never taller than the screen.
    virtual void showReport(QWidget* parent, const QString& text) = 0;
    // The first-start input box; Cancel, Esc or closing give defaultText.
    virtual QString askText(QWidget* parent, const QString& caption, const QString& prompt,
                            const QString& defaultText, int maxLength) = 0;
    // The save dialog, with the replace question. Empty when the player cancels.
    virtual std::optional<QString> askSaveFileName(QWidget* parent, const SaveRequest& request) = 0;
    // Asked after the save dialog when the chosen file (fileName as the player sees it) holds
    // lines of the player's own.
    virtual SaveChoice askMergeOrReplace(QWidget* parent, const QString& fileName) = 0;
    // The open dialog for existing files, several at once unless the request asks for one. Empty
    // when the player cancels.
    virtual QStringList askOpenFileNames(QWidget* parent, const OpenRequest& request) = 0;
};

} // namespace setwright::ui
