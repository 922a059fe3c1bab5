#pragma once
// The custom-alias window: the player types console lines; "Ok" adds them to the alias buffer
// as one piece and hides the window. Shown beside the main window, without a modal loop.
#include "generators/output_buffers.h"

#include <QWidget>
#include <string>

class QFrame;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace setwright::ui {

class TForm3 : public QWidget {
    Q_OBJECT

public:
    explicit TForm3(OutputBuffers& buffers, QWidget* parent = nullptr);

    // Makes the window visible, centred on the screen the first time. While it is visible this
    // does nothing: it is not raised and its text stays as it is.
    void showCustomAlias();

    // The typed text in the program's byte form: lines joined by CR LF.
    std::string typedText() const;
    // Replaces the text area's text (lines joined by CR LF), as read back from an alias file.
    void setTypedText(const std::string& text);

    QFrame* Panel1;
    QLabel* Image1;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;

    void Button1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    OutputBuffers& buffers_;
    bool placed_ = false;
};

} // namespace setwright::ui
