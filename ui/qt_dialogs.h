#pragma once
// The program's real message boxes, input box and save dialog, built from Qt's own dialogs.
// The save dialog is Qt's widget-based file dialog on every system, so that it behaves the same
// everywhere (default extension, replace question) and can be driven in tests.
#include "ui/dialogs.h"

#include <QStringList>

namespace setwright::ui {

class QtDialogs : public Dialogs {
public:
    void showPlainMessage(QWidget* parent, const QString& text) override;
    void showError(QWidget* parent, const QString& text) override;
    void showReport(QWidget* parent, const QString& text) override;
    QString askText(QWidget* parent, const QString& caption, const QString& prompt,
                    const QString& defaultText, int maxLength) override;
    std::optional<QString> askSaveFileName(QWidget* parent, const SaveRequest& request) override;
    SaveChoice askMergeOrReplace(QWidget* parent, const QString& fileName) override;
    QStringList askOpenFileNames(QWidget* parent, const OpenRequest& request) override;
};

// A filter in the "label|pattern|label|pattern" form as Qt name filters: "bat|*.bat" gives
// "bat (*.bat)"; several patterns of one entry ("*.cfg;*.txt") are kept together.
QStringList toQtNameFilters(const QString& filter);

} // namespace setwright::ui
