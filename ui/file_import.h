#pragma once
// Reading saved files (autoexec.bat, config.cfg, alias.cfg) back into the main window: Ctrl+O
// opens them through the open dialog, and files dropped onto the window are read the same way.
// After each file a message says what was set and lists what was skipped; own aliases go to the
// custom-alias window's text.
#include "model/gamma_store.h"
#include "ui/dialogs.h"

#include <QObject>
#include <QStringList>
#include <functional>

namespace setwright {
struct HostLayout;
} // namespace setwright

namespace setwright::ui {

class TForm3;
class WidgetOptions;

class FileImport : public QObject {
    Q_OBJECT

public:
    // Hooks Ctrl+O and dropping files onto the window; the window owns this object.
    FileImport(QWidget& window, WidgetOptions& options, Dialogs& dialogs, GammaStore& gamma,
               const HostLayout& layout);

    // Where the own aliases of an imported file go (the custom-alias window, built if need be).
    void setCustomAliasWindow(std::function<TForm3*()> window);

    // Ctrl+O: the open dialog, starting in the game directory (Edit5) like the save dialogs.
    void openFiles();
    // Reads the files (host paths) in order; each one's outcome is shown before the next.
    void importFiles(const QStringList& hostPaths);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void importFile(const QString& hostPath);

    QWidget& window_;
    WidgetOptions& options_;
    Dialogs& dialogs_;
    GammaStore& gamma_;
    const HostLayout& layout_;
    std::function<TForm3*()> customAlias_;
};

} // namespace setwright::ui
